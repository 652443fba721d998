#pragma once

#include <SDL_audio.h>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sndfile.hh>
#include <span>
#include <vector>

#include "engine/core/time.hpp"
#include "host/c_handle.hpp"

namespace host {

/// From the header of an ".ogg" or ".caf" file; nothing when it cannot be read.
std::optional<engine::Duration> sound_length(const std::filesystem::path& file);
/// The whole sound in one channel, at `rate` samples a second. Empty when it cannot be read.
std::vector<std::int16_t> decode_sound(const std::filesystem::path& file, int rate);

/// A sound decoded a block at a time as it is asked for, in one channel at `rate` samples a second, so that it is never
/// whole in memory. After its last sample it starts over without a gap, `repeats` times (-1: for ever).
class SoundReader {
public:
    SoundReader(const std::filesystem::path& file, int rate, int repeats = 0);

    /// Whether the file can be read, as `decode_sound` would.
    [[nodiscard]] bool readable() const { return stream_ != nullptr; }
    /// The samples of one pass, as the file's header gives its length.
    [[nodiscard]] std::size_t length() const {
        return readable() ? static_cast<std::size_t>(sound_.frames() * rate_ / sound_.samplerate()) : 0;
    }
    /// Fills `samples` with what comes next, and answers how many it filled: fewer only once the sound is over.
    std::size_t read(std::span<std::int16_t> samples);

private:
    SndfileHandle sound_;
    CHandle<SDL_AudioStream, SDL_FreeAudioStream> stream_;
    std::vector<float> block_;
    int rate_;
    int repeats_;
    bool read_in_pass_ = false;
    bool over_ = false;
};

}  // namespace host
