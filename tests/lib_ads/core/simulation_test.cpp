/*
 * Exercises the debug tools that stand in for real ads: simulated ads, the injector that asks the
 * developer for an answer, and the debug panel. The fixture is a debug build, in which a network's
 * ad is simulated: it loads for two seconds, shows a labelled screen and reports back as a network
 * would. The tests move the rig's clock by exact amounts and then look at the screen, the open
 * alert and the reports. The last test shows that a release build ignores the same tools.
 */
#include "lib_ads/core/library_rig.hpp"

namespace lib_ads {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr RewardedVideoEvent loaded{AdAction::preload, true};
constexpr RewardedVideoEvent reward{AdAction::playback_ended, true};
constexpr RewardedVideoEvent no_reward{AdAction::playback_ended, false};

class SimulationTest : public testing::Test, public LibraryRig {
protected:
    SimulationTest() : LibraryRig(shell::Edition::play, true, {}) {}
};

TEST_F(SimulationTest, ANetworksAdIsATestAdThatLeavesNothingBehind) {
    // The house provider keeps its real adapter even here. It is made to find nothing, so that the
    // walk goes on to admob and its simulated ad.
    networks["zenori"].answers_at_once = false;
    serve(document({entry("zenori"), entry("admob")}));
    EXPECT_THAT(loaded_adapters, ElementsAre("zenori"));
    wait(1999ms);
    EXPECT_FALSE(ads->interstitials.is_interstitial_available());
    wait(1ms);
    // Counted after loading and before showing, so that the equal count after the close proves
    // that the ad removed all its display objects.
    const std::size_t objects = engine.stats().objects;
    ASSERT_TRUE(show());
    EXPECT_EQ(read_json("lib_ads_data.json")["ads_counter"]["cnt"], 1);
    wait(10s);
    EXPECT_TRUE(shows("INTERSTITIAL") && shows("<= admob =>"));
    EXPECT_TRUE(shell.back_key.KEY_EVENT_BLOCKED());

    tap(leaf("X"));
    EXPECT_FALSE(shell.back_key.KEY_EVENT_BLOCKED());
    EXPECT_EQ(engine.stats().objects, objects);
    wait(4s);
    EXPECT_TRUE(ads->interstitials.is_interstitial_available());
}

TEST_F(SimulationTest, AnInterstitialVideoEndsByItselfAfterThreeSeconds) {
    serve(document({entry("admob", {{"ty", "interstitial_video"}})}));
    wait(2s);
    ASSERT_TRUE(show());
    wait(2999ms);
    EXPECT_TRUE(shows("INTERSTITIAL VIDEO"));
    wait(1ms);
    EXPECT_FALSE(shows("INTERSTITIAL VIDEO"));
    EXPECT_FALSE(shell.back_key.KEY_EVENT_BLOCKED());
    wait(2s);
    EXPECT_TRUE(ads->interstitials.is_interstitial_available()) << "the library heard it close and loaded again";
}

TEST_F(SimulationTest, AVideoRewardsOnlyThoseWhoWatchItToTheEnd) {
    serve(document({entry("admob", {{"ty", "rewarded_video"}})}), Unit::video);
    // The viewer who stays comes first: 2999 ms plus 1 ms reaches the end at 3 s and earns the
    // reward. In the second round the ad is closed at 2999 ms, which reports the same action
    // without a reward. The reports are cleared each time because loading the video adds one too.
    for (const bool patient : {true, false}) {
        wait(3s);
        ASSERT_TRUE(ads->videos.check_is_video_ready().ready);
        video_reports.clear();
        ads->videos.show_video();
        wait(2999ms);
        EXPECT_TRUE(shows("REWARDED VIDEO") && shows("1"));
        if (!patient) {
            tap(leaf("X"));
        }
        wait(1ms);
        EXPECT_THAT(video_reports, ElementsAre(patient ? reward : no_reward));
        EXPECT_EQ(engine.stats().transitions, 0U);
    }
}

TEST_F(SimulationTest, ThePatchServesVideosWithoutAnyAdapter) {
    apply(document({}));
    EXPECT_TRUE(ads->simulated_ads.load_simulated_ads());
    EXPECT_FALSE(ads->videos.is_video_ready().ready);
    wait(2s);
    EXPECT_TRUE(ads->videos.is_video_ready().ready);
    ads->videos.show_video();
    // Three seconds of video and two of loading the next one, hence the second loaded report.
    wait(5s);
    EXPECT_THAT(video_reports, ElementsAre(loaded, reward, loaded));
    ads->simulated_ads.load_simulated_ads(false, false);
    EXPECT_EQ(ads->videos.is_video_ready().reason, "not_initialized");
    EXPECT_FALSE(ads->serving.ad_unit_enabled(Unit::video));
}

TEST_F(SimulationTest, TheInjectorLetsTheDeveloperAnswer) {
    apply(document({entry("admob"), entry("vungle")}));
    ads->test_events.inject("admob");
    ads->test_events.inject("vungle");
    wait(8s);
    EXPECT_EQ(engine.alerts.open()->title, "Preload INTERSTITITAL");
    // Button 2 declines for admob, so the walk goes on to ask about vungle; button 1 accepts and
    // makes an ad available.
    answer(2);
    wait(1ms);
    EXPECT_THAT(engine.alerts.open()->message, HasSubstr("pid: vungle"));
    answer(1);
    wait(1ms);
    ASSERT_TRUE(show());
    tap(leaf("vungle\ninterstitial"));
    wait(10s);
    EXPECT_FALSE(shows("vungle\ninterstitial"));
    EXPECT_NE(engine.alerts.open(), nullptr) << "the next walk";
}

TEST_F(SimulationTest, TheDebugPanelWorksTheLibrary) {
    launch();
    ads->set_debug_params({.download_settings_url = "https://test.example/ads", .video_preload_after_time = 1});
    engine::Owned<engine::Group> panel = ads->test(160, 0);
    panel->set_scale(0.8);
    tap(leaf("Download settings"));
    respond("https://test.example/ads", 200, document({entry("admob", {{"ty", "rewarded_video"}})}).dump());
    EXPECT_TRUE(shows("Video not available"));
    // Covers the 1 s before preloading set above and the 2 s a simulated ad takes to load.
    wait(3s);
    tap(leaf("Show video"));
    wait(3s);
    EXPECT_EQ(engine.alerts.open()->message, "Thanks for watching.");
    EXPECT_TRUE(shows("Video not available"));
}

TEST(ReleaseBuild, HasNoDebugTools) {
    LibraryRig rig;
    rig.shell.settings.force_simulated_ads = true;
    rig.launch();
    // Would hold the first load back for 100 s if it were heeded, yet admob is called within the 7
    // s below.
    rig.ads->set_debug_params({.interstitial_preload_after_time = 100});
    rig.respond(settings_path, 200, document({entry("admob")}).dump());
    rig.ads->test_events.inject("admob");
    rig.wait(7s);
    EXPECT_THAT(rig.calls(), ElementsAre("load admob"));
    EXPECT_FALSE(rig.ads->simulated_ads.load_simulated_ads(true));
    rig.wait(3s);
    EXPECT_THAT(rig.video_reports, IsEmpty());
}

}  // namespace
}  // namespace lib_ads
