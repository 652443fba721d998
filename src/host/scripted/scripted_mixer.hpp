/*
 * Stands at the engine's mixer port and turns calls on channels into journal events. It keeps no
 * record of what each channel plays, so pausing or stopping an idle channel is journalled like any
 * other.
 */
#pragma once

#include <map>
#include <string>

#include "engine/ports/mixer.hpp"
#include "host/scripted/journal.hpp"

namespace host {

/// Makes no sound, but knows each file's real length and tells the journal what would be heard.
class ScriptedMixer : public engine::Mixer {
public:
    explicit ScriptedMixer(Journal& journal) : journal_(journal) {}

    std::optional<Loaded> load(const std::filesystem::path& file) override;
    void unload(engine::SoundId sound) override { files_.erase(sound); }
    void play(engine::SoundId sound, int channel, int loops) override;
    void pause(int channel) override { add_event("pause", channel); }
    void resume(int channel) override { add_event("resume", channel); }
    void stop(int channel) override { add_event("stop", channel); }
    void fade_out(int channel, engine::Duration time) override;
    void set_volume(int channel, double volume) override;
    // Makes no event, and does not hold back those of other calls; the flag is there for
    // `suspended` to read.
    void set_suspended(bool suspended) override { suspended_ = suspended; }

    [[nodiscard]] bool suspended() const { return suspended_; }

private:
    // Without a value the event carries null, so pause, resume and stop have the same fields as
    // fade and volume.
    void add_event(std::string_view call, int channel, const engine::Json& value = nullptr);

    Journal& journal_;
    std::map<engine::SoundId, std::string> files_;
    engine::SoundId last_id_ = 0;
    bool suspended_ = false;
};

}  // namespace host
