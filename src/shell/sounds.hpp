#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/io/audio.hpp"
#include "shell/settings.hpp"

namespace shell {

enum class SoundName { bg_music, button, button_start, eat, applause, blow };

/// The sounds that stay loaded for the whole run, and the background music.
class Sounds {
public:
    static constexpr int music_channel = 1;

    Sounds(engine::Audio& audio, const Settings& settings, const engine::DeviceInfo& device);

    /// Loads the sounds and starts the music, pausing it at once unless `music_on`.
    void start(bool music_on);

    /// Plays on `channel`, or else on the first free one. Answers the channel, or 0 when none is free.
    int playSound(SoundName name, int loops = 0, std::optional<int> channel = {});
    /// With a time, fades out over it.
    void stopSound(int channel, std::optional<engine::Duration> time = {});
    void pauseSound(int channel) { audio_.pause(channel); }
    void resumeSound(int channel) { audio_.resume(channel); }

    /// The extension of every sound file: ".caf" or ".ogg".
    [[nodiscard]] std::string_view get_sfx_suffix() const { return sfx_suffix_; }
    /// Any other sound of the resources, by its base name.
    [[nodiscard]] engine::Sound load(std::string_view base_name) const;
    /// The background music's channel; nothing while there is no music.
    [[nodiscard]] std::optional<int> bgMusic() const;

    /// By channel, what `Audio::play` last answered for it.
    std::map<int, int> soundChannels;
    /// The volume that `playSound` gives a sound; 1 for those not listed.
    std::map<SoundName, double> volumes;

private:
    engine::Audio& audio_;
    std::string_view sfx_suffix_;
    std::map<SoundName, engine::Sound> sounds_;
};

}  // namespace shell
