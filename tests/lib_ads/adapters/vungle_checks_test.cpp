/*
 * Checks that a "noads" event from the plugin answers a load at once and also ends the timed
 * check, which on itunes would otherwise answer the same load again after 15 s.
 */
#include "lib_ads/adapters/adapter_rig.hpp"

namespace {

using namespace std::chrono_literals;
using shell::Edition;
using testing::ElementsAre;

TEST(VungleChecks, ANoFillOnItunesEndsTheCheckThatWouldOtherwiseAnswerAgain) {
    test::AdapterRig rig(Edition::itunes);
    auto& vungle = rig.start("vungle");
    vungle.load_interstitial(test::full_hook);
    vungle.load_rewarded_video(test::full_hook);
    rig.raise("interstitial", "noads");
    rig.raise("rewardedVideo", "noads");
    // Drops the calls made by the loads, so that the empty text at the end proves that no check
    // asked the plugin during the 16 s.
    rig.take_calls();
    rig.wait(16s);
    EXPECT_THAT(rig.take_answers(), ElementsAre("interstitial_event preload false", "video_event preload false"));
    EXPECT_EQ(rig.take_calls(), "");
}

}  // namespace
