/*
 * Plays sounds through the simulated audio engine and reads the recorded play and volume events. A
 * play call picks a channel, starts the file and sets that channel's volume, and it returns the
 * channel, or 0 when none was free. Starting the shell already produces events and music, so the
 * fixture clears the record before each test.
 */
#include "support/shell_rig.hpp"

namespace shell {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using testing::ElementsAre;

class SoundsTest : public testing::Test, public test::ShellRig {
protected:
    SoundsTest() {
        shell.start();
        forget_events();
    }

    static Json audio(const char* call, int channel, double value) {
        return {{"kind", "audio"}, {"call", call}, {"channel", channel}, {"value", value}};
    }
};

TEST_F(SoundsTest, PlayOnTheFirstFreeChannelOrTheOneGiven) {
    shell.sounds.volumes[SoundName::blow] = 0.5;
    // The first free channel is 3, since the lower ones are not given out; the next call therefore
    // gets 4.
    EXPECT_EQ(shell.sounds.playSound(SoundName::eat), 3);
    EXPECT_EQ(shell.sounds.playSound(SoundName::button_start), 4);
    // Two extra loops on channel 9 by request, which skips the search for a free one.
    EXPECT_EQ(shell.sounds.playSound(SoundName::blow, 2, 9), 9);
    EXPECT_THAT(sounds(), ElementsAre("eat.caf", "snd_generic.caf", "blow.caf"));
    EXPECT_EQ(events("sound").front()["loops"], 0);
    EXPECT_EQ(events("sound").back()["loops"], 2);
    EXPECT_THAT(events("audio"), ElementsAre(audio("volume", 3, 1), audio("volume", 4, 1), audio("volume", 9, 0.5)));
    EXPECT_EQ(shell.sounds.soundChannels.at(9), 9);
}

TEST_F(SoundsTest, WithNoFreeChannelNothingPlaysAndNoVolumeChanges) {
    while (engine.audio.find_free_channel() != 0) {
        // Every pass must take a channel; stopping at a failed play keeps the loop from running
        // forever.
        ASSERT_NE(shell.sounds.playSound(SoundName::applause), 0);
    }
    forget_events();
    EXPECT_EQ(shell.sounds.playSound(SoundName::button), 0);
    EXPECT_THAT(sounds(), testing::IsEmpty());
    // Zero is no channel, so it must not be passed on to a volume call.
    EXPECT_THAT(events("audio"), testing::IsEmpty());
}

TEST_F(SoundsTest, StopAtOnceOrFadeOut) {
    const int channel = shell.sounds.playSound(SoundName::applause);
    shell.sounds.stopSound(channel);
    shell.sounds.stopSound(Sounds::music_channel, 300ms);
    // 200 ms lie inside the 300 ms fade and the second wait passes its end; the other sound,
    // stopped without a fade, is already silent.
    wait(200ms);
    EXPECT_FALSE(engine.audio.is_playing(channel));
    EXPECT_TRUE(engine.audio.is_playing(Sounds::music_channel));
    wait(200ms);
    EXPECT_FALSE(engine.audio.is_playing(Sounds::music_channel));
}

}  // namespace
}  // namespace shell
