#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/time.hpp"

namespace host {

/// From the header of an ".ogg" or ".caf" file; nothing when it cannot be read.
std::optional<engine::Duration> sound_length(const std::filesystem::path& file);
/// The whole sound in one channel, at `rate` samples a second. Empty when it cannot be read.
std::vector<std::int16_t> decode_sound(const std::filesystem::path& file, int rate);

}  // namespace host
