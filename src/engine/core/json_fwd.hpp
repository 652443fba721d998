#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// For headers that only pass JSON by reference; the full type is slow to compile.
using Json = nlohmann::json;

}  // namespace engine
