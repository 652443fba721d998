#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// A span of time, or a moment counted from the start of the run. `200ms` and `2s` convert to it.
using Duration = std::chrono::duration<double, std::milli>;

/// Wall-clock time in whole seconds since the epoch.
using EpochSeconds = std::int64_t;

}  // namespace engine
