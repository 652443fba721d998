/*
 * Plays a short ramp through host::SdlMixer and checks the mixed samples that SDL_mixer passes to
 * its post-mix callback. Each sample's level encodes its frame number, so a gap, repeat or skip
 * shows as a wrong number. The callback appends under a mutex while the test thread waits for
 * enough samples. Playback cases run twice, with the sound decoded whole and decoded as it plays;
 * the last two cases cover decoding alone and running without an audio device.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <condition_variable>
#include <gmock/gmock.h>
#include <mutex>
#include <sndfile.hh>

#include "host/desktop/sdl_mixer.hpp"
#include "host/directories.hpp"
#include "host/sound_file.hpp"

namespace {

using namespace std::chrono_literals;
using testing::Each;

// At 44100 Hz this is 10 ms. The highest level, 441 * 64 = 28224, still fits in 16 bits.
constexpr int ramp_frames = 441;
constexpr int ramp_step = 64;

/// Hears what goes to the sound card.
class Ear {
public:
    // SDL_mixer holds one post-mix callback, so two Ears must not overlap: the later replaces the
    // earlier, and either's destructor removes it.
    Ear() { Mix_SetPostMix(&Ear::hear, this); }
    ~Ear() { Mix_SetPostMix(nullptr, nullptr); }

    /// The next 2000 frames.
    std::vector<int> listen() {
        std::unique_lock lock(mutex_);
        // Drops what came before the call, so a check sees only the present state. The result can
        // exceed 2000 samples, as the callback adds whole buffers.
        heard_.clear();
        more_.wait(lock, [this] { return heard_.size() >= 2000; });
        return heard_;
    }

    /// All that it has heard, once something has been heard and then 2000 frames of silence, or half a second of sound.
    std::vector<int> until_quiet() {
        std::unique_lock lock(mutex_);
        more_.wait(lock, [this] {
            if (heard_.size() >= 22050) {
                return true;
            }
            const auto sound = std::ranges::find_if(heard_, [](int level) { return level != 0; });
            // base() points just past the last non-zero sample, so the difference counts the
            // trailing zeros. Silence before the first sound does not count.
            return sound != heard_.end() &&
                   heard_.end() -
                           std::find_if(heard_.rbegin(), heard_.rend(), [](int level) { return level != 0; }).base() >=
                       2000;
        });
        return heard_;
    }

private:
    static void hear(void* ear, Uint8* stream, int bytes) {
        auto& self = *static_cast<Ear*>(ear);
        const std::scoped_lock lock(self.mutex_);
        for (int frame = 0; frame < bytes / 2; ++frame) {
            self.heard_.push_back(reinterpret_cast<const Sint16*>(stream)[frame]);
        }
        self.more_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable more_;
    std::vector<int> heard_;
};

class SdlMixer : public testing::Test {
protected:
    SdlMixer() {
        SndfileHandle sound(ramp.string(), SFM_WRITE, SF_FORMAT_CAF | SF_FORMAT_PCM_16, 1, 44100);
        // Starts at 1 so that no ramp sample is 0: a zero heard later is silence, never part of
        // the sound.
        for (int frame = 1; frame <= ramp_frames; ++frame) {
            const auto level = static_cast<short>(frame * ramp_step);
            sound.write(&level, 1);
        }
    }
    static void use_driver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }

    // Must stay ahead of ramp, whose initialiser reads it.
    host::TemporaryDirectory folder;
    std::filesystem::path ramp = folder.path() / "ramp.caf";
};

int frame_of(int level) {
    // Rounds to the nearest step, so small mixing errors do no harm: 100 gives (100 + 32) / 64 =
    // 2.
    return (level + ramp_step / 2) / ramp_step;
}

// A long sound is decoded as it plays; the ramp is made to count as one here.
constexpr std::size_t decoded_whole = host::SdlMixer::largest_decoded;
constexpr std::size_t decoded_playing = 0;

TEST_F(SdlMixer, LoopsWithoutAGap) {
    use_driver("dummy");
    for (const std::size_t largest : {decoded_whole, decoded_playing}) {
        host::SdlMixer mixer(largest);
        mixer.play(mixer.load(ramp).value().id, 32, -1);

        const auto heard = Ear().listen();
        for (std::size_t i = 1; i < heard.size(); ++i) {
            // Listening starts anywhere in the loop, so only neighbours are compared: 5 must be
            // followed by 6, and 441 by 441 % 441 + 1 = 1.
            ASSERT_EQ(frame_of(heard[i]), frame_of(heard[i - 1]) % ramp_frames + 1) << "at " << i << ", " << largest;
        }
    }
}

TEST_F(SdlMixer, PlaysASoundAsManyTimesAsAskedAndThenIsSilent) {
    use_driver("dummy");
    for (const std::size_t largest : {decoded_whole, decoded_playing}) {
        host::SdlMixer mixer(largest);
        const auto sound = mixer.load(ramp).value().id;
        // Made before play, so that the first frames are not missed.
        Ear ear;
        // The last argument counts repeats after the first playing: 2 gives three playings, 1323
        // frames.
        mixer.play(sound, 3, 2);

        auto heard = ear.until_quiet();
        std::erase(heard, 0);
        ASSERT_EQ(std::ssize(heard), 3 * ramp_frames) << largest;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            ASSERT_EQ(frame_of(heard[i]), static_cast<int>(i) % ramp_frames + 1) << "at " << i << ", " << largest;
        }
    }
}

TEST_F(SdlMixer, ASuspensionSilencesAllAndLeavesAPausedChannelPaused) {
    use_driver("dummy");
    for (const std::size_t largest : {decoded_whole, decoded_playing}) {
        host::SdlMixer mixer(largest);
        const auto sound = mixer.load(ramp).value().id;
        mixer.play(sound, 1, -1);
        mixer.play(sound, 2, -1);
        EXPECT_THAT(Ear().listen(), Each(testing::Gt(0)));
        mixer.pause(1);

        mixer.set_suspended(true);
        EXPECT_THAT(Ear().listen(), Each(0));
        mixer.set_suspended(false);
        EXPECT_THAT(Ear().listen(), Each(testing::Gt(0)));
        // Channel 2 was the one heard. Silence now proves that lifting the suspension did not
        // resume channel 1.
        mixer.stop(2);
        EXPECT_THAT(Ear().listen(), Each(0));
        // Channel 0 reaches channel 1 here, as it does for the volume below.
        mixer.resume(0);
        EXPECT_THAT(Ear().listen(), Each(testing::Gt(0)));
        mixer.set_volume(0, 0);
        EXPECT_THAT(Ear().listen(), Each(0));
        mixer.set_volume(0, 1);
    }
}

TEST_F(SdlMixer, ALongSoundIsDecodedWholeIntoOneChannel) {
    constexpr int frames = 50'000;
    const auto level = [](int frame) { return static_cast<short>(frame % ramp_frames * ramp_step); };
    const auto file = folder.path() / "stereo.caf";
    {
        SndfileHandle sound(file.string(), SFM_WRITE, SF_FORMAT_CAF | SF_FORMAT_PCM_16, 2, 44100);
        for (int frame = 0; frame < frames; ++frame) {
            const short left_only[] = {level(frame), 0};
            sound.writef(left_only, 1);
        }
    }
    const auto samples = host::decode_sound(file, 44100);
    ASSERT_EQ(std::ssize(samples), frames);
    for (int frame = 0; frame < frames; ++frame) {
        // Left and right are averaged: frame 100 has 6400 and 0, which gives about 3200.
        ASSERT_NEAR(samples[frame], level(frame) / 2, 2) << "at " << frame;
    }
}

TEST_F(SdlMixer, WithoutASoundCardSoundsKeepTheirLength) {
    // Names no real driver, so no device opens; the length must then come from the file: 441 /
    // 44100 s = 10 ms.
    use_driver("none");
    host::SdlMixer mixer;
    const auto sound = mixer.load(ramp).value();
    EXPECT_EQ(sound.length, 10ms);
    mixer.play(sound.id, 1, 0);
    EXPECT_FALSE(mixer.load(folder.path() / "missing.ogg"));
}

}  // namespace
