/*
 * Tracks one sound per object by its audio channel, loading a sound into the shared registry the
 * first time it is played. play_sound records the channel in sound_channel, and fading, stopping
 * and pausing act on that number, where 0 means there is no sound. The completion handler sets it
 * back to 0 before it runs the caller's callback, so a callback may start the next sound.
 */
#include "toolkit/sound_functions.hpp"

#include <utility>

namespace toolkit {

int SoundFunctions::play_sound(SoundRegistry& registry, const std::string& name, SoundOptions options) {
    if (!session_.sound) {
        return sound_channel;
    }
    const auto found = registry.sounds_def.find(name);
    // A name without a definition serves as the file itself, at volume 1.
    const auto definition = found != registry.sounds_def.end() ? found->second : SoundRegistry::Definition{name};
    engine::Sound& sound = registry.sounds[name];
    if (!sound) {
        sound = audio_.load(definition.file);
    }
    // The number marks this start: if sound 1 ends after sound 2 has begun, 1 != 2 and the channel
    // of sound 2 stays recorded.
    const auto on_complete = [this, number = ++sounds_started_, callback = std::move(options.callback)] {
        if (number == sounds_started_) {  // otherwise the slot is a later sound's
            sound_channel = 0;
        }
        if (callback) {
            callback();
        }
    };
    sound_channel = audio_.play(sound, {.loops = options.loops, .on_complete = listening_.guard(on_complete)});
    if (sound_channel > 0) {
        audio_.set_volume(sound_channel, options.volume.value_or(definition.volume));
    }
    return sound_channel;
}

void SoundFunctions::fade_sound(engine::Duration time) {
    if (sound_channel > 0) {
        audio_.fade_out(sound_channel, time);
    }
}

void SoundFunctions::cancel_sound() {
    if (sound_channel > 0) {
        audio_.stop(std::exchange(sound_channel, 0));
    }
}

void SoundFunctions::pause_sound(bool paused) {
    if (paused && audio_.is_playing(sound_channel)) {
        audio_.pause(sound_channel);
    } else if (!paused && audio_.is_paused(sound_channel)) {
        audio_.resume(sound_channel);
    }
}

void SoundFunctions::end_sounds() {
    cancel_sound();
    listening_.end();
}

}  // namespace toolkit
