/*
 * Reads each sound's length from its file, and keeps its name under a new id so that `play` can
 * journal the file rather than a number.
 */
#include "host/scripted/scripted_mixer.hpp"

#include "host/sound_file.hpp"

namespace host {

std::optional<engine::Mixer::Loaded> ScriptedMixer::load(const std::filesystem::path& file) {
    const auto length = sound_length(file);
    if (!length) {
        return std::nullopt;
    }
    // Raised before use, so the first sound gets 1. Ids are not reused after `unload`, and a file
    // without a length takes none.
    files_[++last_id_] = file.filename();
    return Loaded{last_id_, *length};
}

void ScriptedMixer::play(engine::SoundId sound, int channel, int loops) {
    // `at` throws for an id that was not loaded or has been unloaded.
    journal_.add("sound", {{"file", files_.at(sound)}, {"channel", channel}, {"loops", loops}});
}

void ScriptedMixer::fade_out(int channel, engine::Duration time) {
    add_event("fade", channel, engine::json::number(time.count()));
}

void ScriptedMixer::set_volume(int channel, double volume) {
    add_event("volume", channel, engine::json::number(volume));
}

void ScriptedMixer::add_event(std::string_view call, int channel, const engine::Json& value) {
    journal_.add("audio", {{"call", call}, {"channel", channel}, {"value", value}});
}

}  // namespace host
