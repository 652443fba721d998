/*
 * Loads the lasting sounds, keeps the background music on its own channel and plays effects on a
 * given or a free one. `start` must run before `playSound`, which takes its sounds from the map
 * filled there. What `play` answers is kept by channel, and `bgMusic` reads it back.
 */
#include "shell/sounds.hpp"

#include <array>
#include <fmt/core.h>
#include <utility>

namespace shell {
namespace {

constexpr std::array base_names{
    std::pair{SoundName::bg_music, "bg_music"},        std::pair{SoundName::button, "snd_generic"},
    std::pair{SoundName::button_start, "snd_generic"}, std::pair{SoundName::eat, "eat"},
    std::pair{SoundName::applause, "applause"},        std::pair{SoundName::blow, "blow"},
};

constexpr int reserved_channels = 2;
constexpr int for_ever = -1;
constexpr double music_volume = 0.2;

}  // namespace

Sounds::Sounds(engine::Audio& audio, const Settings& settings, const engine::DeviceInfo& device)
    : audio_(audio), sfx_suffix_(settings.targetPlatform == Edition::itunes || device.is_simulator ? ".caf" : ".ogg") {}

void Sounds::start(bool music_on) {
    for (const auto& [name, base_name] : base_names) {
        // `button` and `button_start` share a base name, so "snd_generic" is loaded once for each.
        sounds_[name] = load(base_name);
    }
    audio_.reserve_channels(reserved_channels);
    soundChannels[music_channel] =
        audio_.play(sounds_[SoundName::bg_music], {.channel = music_channel, .loops = for_ever});
    audio_.set_volume(music_channel, music_volume);
    if (!music_on) {
        // The music is started even when it is off, so that `resumeSound` can bring it in later.
        audio_.pause(music_channel);
    }
}

int Sounds::playSound(SoundName name, int loops, std::optional<int> channel) {
    const int chosen = channel ? *channel : audio_.find_free_channel();
    if (chosen == 0) {
        return 0;  // As a channel, 0 would set the master volume.
    }
    const auto volume = volumes.find(name);
    // Looks the volume up with `find`, because `[]` would insert 0 for an unlisted sound and mute
    // it.
    audio_.set_volume(chosen, volume == volumes.end() ? 1 : volume->second);
    soundChannels[chosen] = audio_.play(sounds_[name], {.channel = chosen, .loops = loops});
    return chosen;
}

void Sounds::stopSound(int channel, std::optional<engine::Duration> time) {
    if (time) {
        audio_.fade_out(channel, *time);
    } else {
        audio_.stop(channel);
    }
}

engine::Sound Sounds::load(std::string_view base_name) const {
    return audio_.load(fmt::format("{}{}", base_name, sfx_suffix_));
}

std::optional<int> Sounds::bgMusic() const {
    const auto music = soundChannels.find(music_channel);
    return music == soundChannels.end() || music->second == 0 ? std::nullopt : std::optional(music->second);
}

}  // namespace shell
