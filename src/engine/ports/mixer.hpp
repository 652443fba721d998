#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/time.hpp"

namespace engine {

using SoundId = std::uint32_t;

/// Makes sounds heard. The engine keeps track of which channel is busy, so a mixer never reports back.
/// Channels count from 1; channel 0 means all of them, or for `set_volume` the master volume.
class Mixer {
public:
    static constexpr int channel_count = 32;

    struct Loaded {
        SoundId id = 0;
        Duration length{};
    };

    virtual ~Mixer() = default;

    /// An ".ogg" or ".caf" file; nothing when it cannot be read.
    virtual std::optional<Loaded> load(const std::filesystem::path& file) = 0;
    virtual void unload(SoundId sound) = 0;

    /// Replaces what the channel plays. `loops` counts the repeats; -1 is for ever.
    virtual void play(SoundId sound, int channel, int loops) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void stop(int channel) = 0;
    virtual void fade_out(int channel, Duration time) = 0;
    virtual void set_volume(int channel, double volume) = 0;
    /// Silences everything while the app is in the background, leaving each channel's own state alone.
    virtual void set_suspended(bool suspended) = 0;
};

}  // namespace engine
