#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/lifetime.hpp"
#include "engine/io/audio.hpp"
#include "shell/session.hpp"

namespace toolkit {

/// Sounds by name, loaded when they are first asked for.
struct SoundRegistry {
    struct Definition {
        std::string file;
        double volume = 1;
    };

    std::map<std::string, Definition> sounds_def;
    std::map<std::string, engine::Sound> sounds;
};

struct SoundOptions {
    int loops = 0;
    std::optional<double> volume;    ///< the registry's unless given
    std::function<void()> callback;  ///< runs when the sound has ended, if its player is still there
};

/// Gives whatever derives from it one sound of its own.
class SoundFunctions {
public:
    SoundFunctions(engine::Audio& audio, const shell::Session& session) : audio_(audio), session_(session) {}

    /// Plays on a free channel, but only while the session's `sound` is on. Answers `sound_channel`.
    int play_sound(SoundRegistry& registry, const std::string& name, SoundOptions options = {});
    void fade_sound(engine::Duration time = std::chrono::seconds(1));
    void cancel_sound();

    int sound_channel = 0;  ///< 0 for none

protected:
    [[nodiscard]] engine::Audio& audio() const { return audio_; }
    void pause_sound(bool paused);
    /// Stops the sound, and drops the callbacks that are still to come.
    void end_sounds();

private:
    engine::Audio& audio_;
    const shell::Session& session_;
    unsigned sounds_started_ = 0;
    engine::Lifetime listening_;
};

}  // namespace toolkit
