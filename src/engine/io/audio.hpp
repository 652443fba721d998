#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/core/turns.hpp"
#include "engine/io/files.hpp"
#include "engine/ports/mixer.hpp"

namespace engine {

struct LoadedSound;
/// A sound in memory, released when no copy of this is left and no channel plays it. Null plays nothing.
using Sound = std::shared_ptr<const LoadedSound>;

struct PlayOptions {
    int channel = 0;  ///< 0: the first free one. A given channel gives up what it was playing
    int loops = 0;    ///< repeats; -1 is for ever
    /// Runs on a later turn, when the sound has ended or been stopped. It has no handle: guard it with a `Lifetime`.
    std::function<void()> on_complete;
};

/// The 32 audio channels, counted from 1. A sound holds its channel for its length on the run's clock.
class Audio {
public:
    static constexpr int all_channels = 0;

    Audio(Mixer& mixer, const Files& files, Turns& turns);

    /// A file of the resources; null when it cannot be loaded.
    Sound load(std::string_view file);

    /// Keeps channels 1 to `count` out of the search for a free one.
    void reserve_channels(int count) { reserved_ = count; }
    /// 0 when there is none.
    [[nodiscard]] int find_free_channel() const;
    /// Answers the channel, or 0 when nothing plays.
    int play(const Sound& sound, PlayOptions options = {});

    void pause(int channel);
    void resume(int channel);
    void stop(int channel);
    void fade_out(int channel, Duration time);
    /// With `all_channels`, the master volume.
    void set_volume(int channel, double volume);

    [[nodiscard]] bool is_playing(int channel) const;
    [[nodiscard]] bool is_paused(int channel) const;
    [[nodiscard]] std::size_t loaded_count() const;

    void advance(Duration elapsed);
    /// How long until a completion callback is due.
    [[nodiscard]] std::optional<Duration> time_to_next_callback() const;

private:
    struct Channel {
        Sound sound;
        Duration remaining{};
        bool paused = false;
        std::function<void()> on_complete;
    };

    /// Applies `change` to that channel, or to all; false when there is no such channel.
    bool change(int channel, const std::function<void(Channel&)>& change);
    void release(Channel& channel);
    [[nodiscard]] const Channel* busy_channel(int channel) const;

    Mixer& mixer_;
    const Files& files_;
    Turns& turns_;
    int reserved_ = 0;
    std::array<Channel, Mixer::channel_count> channels_;
    std::vector<std::function<void()>> completed_;
    std::vector<std::weak_ptr<const LoadedSound>> loaded_;
};

}  // namespace engine
