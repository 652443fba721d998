#include "host/sound_file.hpp"

#include <algorithm>

namespace host {

namespace {

/// Converting a long sound in one piece would take ten times the memory of the result.
constexpr int block_frames = 16384;

/// A file that is cut short may leave its length open.
bool is_readable(const SndfileHandle& sound) {
    return sound.error() == SF_ERR_NO_ERROR && sound.samplerate() > 0 && sound.frames() > 0 &&
           sound.frames() != SF_COUNT_MAX;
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
    SoundReader reader(file, rate);
    if (!reader.readable()) {
        return {};
    }
    // The converter may give a sample or two more than the header promises.
    std::vector<std::int16_t> samples(reader.length() + 16);
    std::size_t taken = 0;
    while (const std::size_t read = reader.read(std::span(samples).subspan(taken))) {
        taken += read;
        if (taken == samples.size()) {
            samples.reserve(samples.size() + block_frames);  // not twice the size, as growing would
            samples.resize(samples.size() + block_frames);
        }
    }
    samples.resize(taken);
    return samples;
}

SoundReader::SoundReader(const std::filesystem::path& file, int rate, int repeats)
    : sound_(file.string()), rate_(rate), repeats_(repeats) {
    if (is_readable(sound_)) {
        stream_.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(sound_.channels()), sound_.samplerate(),
                                         AUDIO_S16SYS, 1, rate));
        block_.resize(static_cast<std::size_t>(block_frames) * sound_.channels());
    }
}

std::size_t SoundReader::read(std::span<std::int16_t> samples) {
    if (!stream_) {
        return 0;
    }
    const auto wanted = static_cast<int>(samples.size_bytes());
    while (!over_ && SDL_AudioStreamAvailable(stream_.get()) < wanted) {
        if (const sf_count_t frames = sound_.readf(block_.data(), block_frames); frames > 0) {
            read_in_pass_ = true;
            SDL_AudioStreamPut(stream_.get(), block_.data(),
                               static_cast<int>(frames * sound_.channels() * static_cast<sf_count_t>(sizeof(float))));
        } else if (repeats_ != 0 && read_in_pass_ && sound_.seek(0, SEEK_SET) == 0) {
            // A pass that gave nothing would spin for ever.
            read_in_pass_ = false;
            repeats_ -= repeats_ > 0 ? 1 : 0;
        } else {
            SDL_AudioStreamFlush(stream_.get());
            over_ = true;
        }
    }
    const int got = SDL_AudioStreamGet(stream_.get(), samples.data(), wanted);
    return got > 0 ? static_cast<std::size_t>(got) / sizeof(std::int16_t) : 0;
}

}  // namespace host
