#pragma once

#include "engine/core/json_fwd.hpp"

namespace lib_ads {

/// The ad settings document that serves until one has been downloaded: the house ad first, then admob.
engine::Json built_in_settings();

}  // namespace lib_ads
