#include "host/sound_file.hpp"

#include <SDL_audio.h>
#include <sndfile.hh>

#include "host/c_handle.hpp"

namespace host {

namespace {

/// Converting a long sound in one piece would take ten times the memory of the result.
constexpr int block_frames = 16384;

/// A file that is cut short may leave its length open.
bool is_readable(const SndfileHandle& sound) {
    return sound.error() == SF_ERR_NO_ERROR && sound.samplerate() > 0 && sound.frames() > 0 &&
           sound.frames() != SF_COUNT_MAX;
}

void take_available(SDL_AudioStream* stream, std::vector<std::int16_t>& samples) {
    const int bytes = SDL_AudioStreamAvailable(stream);
    const std::size_t taken = samples.size();
    samples.resize(taken + bytes / sizeof(std::int16_t));
    SDL_AudioStreamGet(stream, samples.data() + taken, bytes);
}

}  // namespace

std::optional<engine::Duration> sound_length(const std::filesystem::path& file) {
    const SndfileHandle sound(file.string());
    if (!is_readable(sound)) {
        return std::nullopt;
    }
    return engine::Duration(std::chrono::seconds(sound.frames())) / sound.samplerate();
}

std::vector<std::int16_t> decode_sound(const std::filesystem::path& file, int rate) {
    SndfileHandle sound(file.string());
    if (!is_readable(sound)) {
        return {};
    }
    const CHandle<SDL_AudioStream, SDL_FreeAudioStream> stream(SDL_NewAudioStream(
        AUDIO_F32SYS, static_cast<Uint8>(sound.channels()), sound.samplerate(), AUDIO_S16SYS, 1, rate));
    if (!stream) {
        return {};
    }
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(sound.frames() * rate / sound.samplerate()));
    std::vector<float> block(static_cast<std::size_t>(block_frames) * sound.channels());
    while (const sf_count_t frames = sound.readf(block.data(), block_frames)) {
        SDL_AudioStreamPut(stream.get(), block.data(), static_cast<int>(frames * sound.channels() * sizeof(float)));
        take_available(stream.get(), samples);
    }
    SDL_AudioStreamFlush(stream.get());
    take_available(stream.get(), samples);
    return samples;
}

}  // namespace host
