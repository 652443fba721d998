#pragma once

#include "engine/config.hpp"
#include "shell/edition.hpp"

namespace shell {

/// From this many pixels per content unit on, the "-hd" pictures are used.
inline constexpr double hd_threshold = 1.75;

/// The engine configuration of an edition.
engine::Config make_config(Edition edition);

}  // namespace shell
