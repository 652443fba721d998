#include "host/desktop/sdl_mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "host/c_handle.hpp"
#include "host/sound_file.hpp"

namespace host {

namespace {

constexpr int output_rate = 44100;
/// Every sound is mono, and is kept in memory in the format of the output.
constexpr int output_channels = 1;
constexpr int buffer_frames = 1024;
constexpr double longest_fade_ms = 3'600'000;

int mixer_volume(double volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME)) : 0;
}

}  // namespace

/// Decoded whole, so that a loop starts over without a gap; or, when `file` is set, decoded as it plays, in the place
/// of the chunk of silence that its channel loops for ever.
struct SdlMixer::Sound {
    explicit Sound(std::vector<std::int16_t> decoded)
        : samples(std::move(decoded)),
          chunk(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                  static_cast<Uint32>(samples.size() * sizeof(std::int16_t)))) {}
    explicit Sound(std::filesystem::path streamed) : file(std::move(streamed)) {}

    std::vector<std::int16_t> samples;
    CHandle<Mix_Chunk, Mix_FreeChunk> chunk;
    std::filesystem::path file;
};

namespace {

/// Runs on the mixer's thread, in place of what the channel's chunk holds.
void fill_from(int /*channel*/, void* stream, int bytes, void* reader) {
    const std::span samples(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(static_cast<SoundReader*>(reader)->read(samples)),
              samples.end(), 0);
}

void release_reader(int /*channel*/, void* reader) {
    delete static_cast<SoundReader*>(reader);  // NOLINT(cppcoreguidelines-owning-memory): SDL_mixer holds it meanwhile
}

}  // namespace

SdlMixer::SdlMixer(std::size_t largest_decoded_bytes) : largest_decoded_(largest_decoded_bytes) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    has_device_ = Mix_OpenAudioDevice(output_rate, AUDIO_S16SYS, output_channels, buffer_frames, nullptr, 0) == 0;
    if (has_device_) {
        Mix_AllocateChannels(channel_count);
        silent_ = std::make_unique<Sound>(std::vector<std::int16_t>(buffer_frames));
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SdlMixer::~SdlMixer() {
    sounds_.clear();
    silent_.reset();  // which stops the channels that read from a file, and ends their readers
    if (has_device_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::optional<engine::Mixer::Loaded> SdlMixer::load(const std::filesystem::path& file) {
    const auto length = sound_length(file);
    if (!length) {
        return std::nullopt;
    }
    ++last_id_;
    const double decoded_bytes = std::chrono::duration<double>(*length).count() * output_rate * sizeof(std::int16_t);
    if (has_device_ && decoded_bytes > static_cast<double>(largest_decoded_)) {
        sounds_[last_id_] = std::make_unique<Sound>(file);
    } else if (has_device_) {
        auto samples = decode_sound(file, output_rate);
        if (samples.empty()) {
            return std::nullopt;
        }
        sounds_[last_id_] = std::make_unique<Sound>(std::move(samples));
    }
    return Loaded{last_id_, *length};
}

void SdlMixer::unload(engine::SoundId sound) {
    sounds_.erase(sound);
}

void SdlMixer::play(engine::SoundId sound, int channel, int loops) {
    for_channels(channel, [&](int index, Channel& state) {
        // A fade that was under way has left the volume low.
        Mix_HaltChannel(index);
        Mix_Volume(index, mixer_volume(state.volume));
        const Sound& playing = *sounds_.at(sound);
        if (playing.file.empty()) {
            Mix_PlayChannel(index, playing.chunk.get(), loops);
        } else if (auto reader = std::make_unique<SoundReader>(playing.file, output_rate, loops);
                   reader->readable() && Mix_RegisterEffect(index, fill_from, release_reader, reader.get()) != 0) {
            reader.release();  // NOLINT(bugprone-unused-return-value): the mixer ends it with the channel
            if (Mix_PlayChannel(index, silent_->chunk.get(), -1) < 0) {
                Mix_UnregisterAllEffects(index);
            }
        }
        state.paused = false;
        apply_pause(index, state);
    });
}

void SdlMixer::stop(int channel) {
    for_channels(channel, [](int index, Channel&) { Mix_HaltChannel(index); });
}

void SdlMixer::fade_out(int channel, engine::Duration time) {
    const auto ms = static_cast<int>(std::clamp(time.count(), 1.0, longest_fade_ms));
    for_channels(channel, [ms](int index, Channel&) { Mix_FadeOutChannel(index, ms); });
}

void SdlMixer::set_volume(int channel, double volume) {
    if (channel == 0) {
        Mix_MasterVolume(mixer_volume(volume));
        return;
    }
    for_channels(channel, [volume](int index, Channel& state) {
        state.volume = volume;
        Mix_Volume(index, mixer_volume(volume));
    });
}

void SdlMixer::set_suspended(bool suspended) {
    suspended_ = suspended;
    for_channels(0, [this](int index, Channel& state) { apply_pause(index, state); });
}

void SdlMixer::set_paused(int channel, bool paused) {
    for_channels(channel, [&](int index, Channel& state) {
        state.paused = paused;
        apply_pause(index, state);
    });
}

void SdlMixer::apply_pause(int index, const Channel& state) const {
    if (state.paused || suspended_) {
        Mix_Pause(index);
    } else {
        Mix_Resume(index);
    }
}

void SdlMixer::for_channels(int channel, const std::function<void(int, Channel&)>& act) {
    for (int index = 0; has_device_ && index < channel_count; ++index) {
        if (channel == 0 || channel == index + 1) {
            act(index, channels_.at(static_cast<std::size_t>(index)));
        }
    }
}

}  // namespace host
