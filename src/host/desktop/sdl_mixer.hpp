#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "engine/ports/mixer.hpp"

namespace host {

/// The sound card, through SDL_mixer. Without one, sounds still have their lengths, and nothing is heard.
class SdlMixer : public engine::Mixer {
public:
    /// A sound that would take more than this many bytes decoded, such as the music, is decoded while it plays.
    static constexpr std::size_t largest_decoded = std::size_t{1} << 20;

    explicit SdlMixer(std::size_t largest_decoded_bytes = largest_decoded);
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;
    ~SdlMixer() override;

    std::optional<Loaded> load(const std::filesystem::path& file) override;
    void unload(engine::SoundId sound) override;
    void play(engine::SoundId sound, int channel, int loops) override;
    void pause(int channel) override { set_paused(channel, true); }
    void resume(int channel) override { set_paused(channel, false); }
    void stop(int channel) override;
    void fade_out(int channel, engine::Duration time) override;
    void set_volume(int channel, double volume) override;
    void set_suspended(bool suspended) override;

private:
    struct Sound;
    struct Channel {
        bool paused = false;
        double volume = 1;
    };

    /// Hands `act` SDL_mixer's number for that channel, or for each; does nothing without a sound card.
    void for_channels(int channel, const std::function<void(int, Channel&)>& act);
    void set_paused(int channel, bool paused);
    void apply_pause(int index, const Channel& state) const;

    std::size_t largest_decoded_;
    bool has_device_ = false;
    bool suspended_ = false;
    std::array<Channel, channel_count> channels_;
    std::map<engine::SoundId, std::unique_ptr<Sound>> sounds_;
    /// What a channel plays while a sound that is decoded as it plays is put in its place.
    std::unique_ptr<Sound> silent_;
    engine::SoundId last_id_ = 0;
};

}  // namespace host
