/*
 * Tracks what each mixer channel plays by counting its length down on the engine's clock instead
 * of asking the mixer. Handles and channels share ownership of a LoadedSound, whose destructor
 * unloads it from the mixer. A channel that ends, is stopped or is given a new sound goes through
 * release, which queues its completion callback, and advance later runs the queue as turns.
 */
#include "engine/io/audio.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

// Ties one loaded mixer sound to the last shared pointer to it. Copying is deleted because a
// second destructor would unload the same id again. The mixer must outlive every Sound.
struct LoadedSound {
    LoadedSound(Mixer& mixer, Mixer::Loaded loaded) : mixer(mixer), loaded(loaded) {}
    LoadedSound(const LoadedSound&) = delete;
    LoadedSound& operator=(const LoadedSound&) = delete;
    ~LoadedSound() { mixer.unload(loaded.id); }

    Mixer& mixer;
    Mixer::Loaded loaded;
};

namespace {

// Subtracting a finite time from infinity leaves infinity, so a sound that loops for ever never
// runs out by itself.
constexpr Duration endless{std::numeric_limits<double>::infinity()};

bool is_channel(int channel) {
    return channel >= 1 && channel <= Mixer::channel_count;
}

}  // namespace

Audio::Audio(Mixer& mixer, const Files& files, Turns& turns) : mixer_(mixer), files_(files), turns_(turns) {}

Sound Audio::load(std::string_view file) {
    const auto path = files_.path(file, Directory::resources);
    const auto loaded = path ? mixer_.load(*path) : std::nullopt;
    if (!loaded) {
        return nullptr;
    }
    auto sound = std::make_shared<const LoadedSound>(mixer_, *loaded);
    // The entries are weak and keep no sound alive; dropping expired ones here stops the list from
    // growing with every load.
    std::erase_if(loaded_, [](const auto& earlier) { return earlier.expired(); });
    loaded_.push_back(sound);
    return sound;
}

int Audio::find_free_channel() const {
    // Starts past the reserved channels: with reserved_ at 2 the search begins at 3.
    for (int channel = reserved_ + 1; channel <= Mixer::channel_count; ++channel) {
        if (!busy_channel(channel)) {
            return channel;
        }
    }
    return 0;
}

int Audio::play(const Sound& sound, PlayOptions options) {
    const int number = options.channel == 0 ? find_free_channel() : options.channel;
    if (!sound || !is_channel(number)) {
        return 0;
    }
    // The mixer is told first, because the release below may drop the last reference to the
    // previous sound and unload it.
    mixer_.play(sound->loaded.id, number, options.loops);
    // `loops` counts repeats after the first playing: a sound of 2 seconds with 2 loops lasts 2 *
    // 3 = 6 seconds.
    Channel next{sound, options.loops < 0 ? endless : sound->loaded.length * (options.loops + 1), false,
                 std::move(options.on_complete)};
    release(channels_[number - 1]);
    channels_[number - 1] = std::move(next);
    return number;
}

void Audio::pause(int channel) {
    if (change(channel, [](Channel& state) { state.paused = true; })) {
        mixer_.pause(channel);
    }
}

void Audio::resume(int channel) {
    if (change(channel, [](Channel& state) { state.paused = false; })) {
        mixer_.resume(channel);
    }
}

void Audio::stop(int channel) {
    if (channel == all_channels || is_channel(channel)) {
        mixer_.stop(channel);  // before the sound may be unloaded
        change(channel, [this](Channel& state) { release(state); });
    }
}

void Audio::fade_out(int channel, Duration time) {
    // A fade can only shorten: with 1 second left, a fade of 3 leaves 1, while an endless sound
    // now ends after `time`.
    if (change(channel, [time](Channel& state) { state.remaining = std::min(state.remaining, time); })) {
        mixer_.fade_out(channel, time);
    }
}

void Audio::set_volume(int channel, double volume) {
    if (channel == all_channels || is_channel(channel)) {
        mixer_.set_volume(channel, std::clamp(volume, 0.0, 1.0));
    }
}

bool Audio::is_playing(int channel) const {
    const Channel* state = busy_channel(channel);
    return state && !state->paused;
}

bool Audio::is_paused(int channel) const {
    const Channel* state = busy_channel(channel);
    return state && state->paused;
}

std::size_t Audio::loaded_count() const {
    return std::ranges::count_if(loaded_, [](const auto& sound) { return !sound.expired(); });
}

void Audio::advance(Duration elapsed) {
    for (Channel& channel : channels_) {
        // The tests come before the subtraction, so the countdown of a paused channel stands
        // still.
        if (channel.sound && !channel.paused && (channel.remaining -= elapsed) <= Duration::zero()) {
            release(channel);
        }
    }
    // The queue is swapped out before it runs. A callback that stops or replaces a sound thus adds
    // to a fresh queue, served by the next advance, and does not disturb this loop.
    for (const auto& callback : std::exchange(completed_, {})) {
        turns_.run("sound", callback);
    }
}

std::optional<Duration> Audio::time_to_next_callback() const {
    // A callback already queued is due at once; paused channels and those without a callback do
    // not count.
    Duration next = completed_.empty() ? endless : Duration::zero();
    for (const Channel& channel : channels_) {
        if (channel.on_complete && !channel.paused) {
            next = std::min(next, channel.remaining);
        }
    }
    return next < endless ? std::optional(next) : std::nullopt;
}

bool Audio::change(int channel, const std::function<void(Channel&)>& change) {
    if (channel == all_channels) {
        std::ranges::for_each(channels_, change);
    } else if (is_channel(channel)) {
        change(channels_[channel - 1]);
    }
    return channel == all_channels || is_channel(channel);
}

// Moves the callback out before the reset, so it is queued once and does not run inside the
// caller's play or stop. The reset gives up the channel's share of the sound.
void Audio::release(Channel& channel) {
    if (channel.on_complete) {
        completed_.push_back(std::move(channel.on_complete));
    }
    channel = {};
}

const Audio::Channel* Audio::busy_channel(int channel) const {
    return is_channel(channel) && channels_[channel - 1].sound ? &channels_[channel - 1] : nullptr;
}

}  // namespace engine
