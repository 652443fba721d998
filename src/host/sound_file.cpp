#include "host/sound_file.hpp"

#include <sndfile.hh>

namespace host {

namespace {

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

std::optional<Samples> decode_sound(const std::filesystem::path& file) {
    SndfileHandle sound(file.string());
    if (!is_readable(sound)) {
        return std::nullopt;
    }
    Samples samples{sound.samplerate(), sound.channels()};
    samples.values.resize(static_cast<std::size_t>(sound.frames() * sound.channels()));
    const sf_count_t frames = sound.readf(samples.values.data(), sound.frames());
    samples.values.resize(static_cast<std::size_t>(frames * sound.channels()));
    return samples;
}

}  // namespace host
