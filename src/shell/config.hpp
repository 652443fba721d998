#pragma once

#include "engine/config.hpp"
#include "shell/edition.hpp"

namespace shell {

/// The engine configuration of an edition.
engine::Config make_config(Edition edition);

}  // namespace shell
