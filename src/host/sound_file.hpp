#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/time.hpp"

namespace host {

struct Samples {
    int rate = 0;
    int channels = 0;
    std::vector<float> values;  ///< the channels interleaved
};

/// From the header of an ".ogg" or ".caf" file; nothing when it cannot be read.
std::optional<engine::Duration> sound_length(const std::filesystem::path& file);
std::optional<Samples> decode_sound(const std::filesystem::path& file);

}  // namespace host
