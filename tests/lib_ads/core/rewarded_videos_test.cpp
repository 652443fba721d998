/*
 * Follows rewarded videos from the first load to the next one: the pass from provider to provider,
 * the limits on shows, the reports sent on, and the cover and banners around a show. Most tests
 * obtain a video with `serve` and `fill`, then raise the events a network would send, since the
 * adapters send none after a show. The delays are pinned down by waiting to just before a limit
 * and then one millisecond more.
 */
#include "lib_ads/core/library_rig.hpp"

namespace lib_ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The settings in `par` travel as a string holding JSON, not as a nested object. Both `ty` and
// `par` win over the same keys in `more`.
Json video(const char* provider, const Json& par = Json::object(), Json more = Json::object()) {
    more.update({{"ty", "rewarded_video"}, {"par", par.dump()}});
    return entry(provider, more);
}

class RewardedVideoTest : public testing::Test, public LibraryRig {
protected:
    // Asks without side effects; `is_video_ready` may also start a new load when the video has
    // gone.
    std::string reason() {
        const auto readiness = ads->videos.check_is_video_ready("prize");
        return readiness.ready ? "ready" : readiness.reason;
    }
};

TEST_F(RewardedVideoTest, IsLoadedShownAndLoadedAgain) {
    apply(document({video("admob"), video("vungle")}));
    EXPECT_EQ(reason(), "not_initialized");
    wait(6s);
    fill(false);
    EXPECT_THAT(calls(), ElementsAre("load_rewarded admob"));
    // Nothing is ready after the no-fill, so this show reaches no adapter, as the next list of
    // calls confirms. The pass goes on to vungle within the 100 ms.
    ads->videos.show_video("prize");
    wait(100ms);
    fill();
    EXPECT_EQ(reason(), "ready");
    ads->videos.show_video("prize");
    EXPECT_THAT(calls(), ElementsAre("load_rewarded vungle", "show_rewarded vungle"));
    EXPECT_EQ(reason(), "bad_hook_settings_0");
    // The time is recorded at the show itself, before the playback has ended or the ad has closed.
    EXPECT_EQ(read_json("lib_ads_data.json")["prize"], Json::array({device.wall_clock()}));

    raise(Unit::video, "vungle", AdAction::playback_ended, true);
    // Closing after a rewarded end adds no report: the three below are the two load answers and
    // the end.
    raise(Unit::video, "vungle", AdAction::closed);
    EXPECT_THAT(video_reports,
                ElementsAre(RewardedVideoEvent{AdAction::preload, false}, RewardedVideoEvent{AdAction::preload, true},
                            RewardedVideoEvent{AdAction::playback_ended, true}));
    wait(199ms);
    EXPECT_THAT(calls(), IsEmpty());
    wait(1ms);
    EXPECT_THAT(calls(), ElementsAre("load_rewarded vungle")) << "in a new pass, with admob still resting";
}

TEST_F(RewardedVideoTest, AnEndWithoutRewardIsReportedAndUsesUpTheFirstOpportunity) {
    networks["admob"].answers_at_once = true;
    serve(document({video("admob"), entry("admob", {{"s", 1}})}));
    // Removes the report of the preload answered during `serve`.
    video_reports.clear();
    raise(Unit::video, "admob", AdAction::playback_ended, false);
    raise(Unit::video, "admob", AdAction::closed);
    const RewardedVideoEvent no_reward{AdAction::playback_ended, false};
    // Without a reward, the end and the closing each give a report, so listeners hear of it twice.
    EXPECT_THAT(video_reports, ElementsAre(no_reward, no_reward));
    // Not forced, the interstitial is refused 119 s after the video and allowed at 120 s.
    wait(119s);
    EXPECT_FALSE(show(false));
    wait(1s);
    EXPECT_TRUE(show(false));
}

TEST_F(RewardedVideoTest, AVideoThatHasGoneIsAskedForAgainUnlessOnlyChecking) {
    serve(document({video("admob")}), Unit::video);
    fill();
    calls();
    networks["admob"].video_ready = false;
    // The adapter now denies having the video it had filled. The plain check reports this but
    // requests nothing, even after 2 s.
    EXPECT_EQ(reason(), "no_fill");
    wait(2s);
    EXPECT_THAT(calls(), IsEmpty());

    EXPECT_FALSE(ads->videos.is_video_ready().ready);
    wait(1s);
    EXPECT_THAT(calls(), ElementsAre("load_rewarded admob"));
    // With the load unanswered, asking again must not schedule another one.
    ads->videos.is_video_ready();
    EXPECT_EQ(engine.stats().timers, 0U) << "the answer is still awaited";

    ads->videos.check_allow_video_ads = [] { return false; };
    EXPECT_FALSE(ads->videos.preload_video());
    // An adapter that lacks the readiness operation gives a reason of its own, not "no_fill".
    networks["admob"].lacks = {Operation::is_rewarded_video_ready};
    EXPECT_EQ(reason(), "missing_check_function");
}

TEST_F(RewardedVideoTest, TheProviderShownLastWaitsItsTurnAndAPassWithoutAVideoRests) {
    serve(document({video("admob", {}, {{"fpe", 1}, {"cap", 2}}), video("vungle")}), Unit::video);
    fill();
    ads->videos.show_video();
    raise(Unit::video, "admob", AdAction::playback_ended, true);
    wait(100ms);
    // admob comes first in the document, but having just been shown it is passed over in favour of
    // vungle.
    EXPECT_THAT(calls(), ElementsAre("load_rewarded admob", "show_rewarded admob", "load_rewarded vungle"));
    fill(false);
    wait(100ms);
    EXPECT_THAT(calls(), ElementsAre("load_rewarded admob")) << "put aside until the others have had their turn";

    fill(false);
    // Together with the last millisecond this is 90 100 ms: the 100 ms that follow a no-fill, as
    // above, and two rests of 45 s.
    wait(90'099ms);
    EXPECT_THAT(calls(), IsEmpty()) << "45 s after the pass, the no-fills are still too recent";
    wait(1ms);
    EXPECT_THAT(calls(), ElementsAre("load_rewarded admob")) << "45 s after that";
}

TEST_F(RewardedVideoTest, AShowClearsTheScreenUnderACoverAndTheBannerComesBackAfter) {
    shell.settings.banners_disabled = false;
    shell.settings.show_ad_loading_screen = true;
    networks["admob"].answers_at_once = true;
    serve(document({entry("admob", {{"ty", "banner"}}), entry("kidoz", {{"ty", "panel"}}), video("vungle")}),
          Unit::video);
    // Names the provider, because `fill` would answer whichever load came last, and the banner and
    // the panel load here too.
    raise(Unit::video, "vungle", AdAction::preload, true);
    calls();
    // Recognises the cover by its size alone: a leaf as wide and high as the actual screen.
    const auto covered = [this] {
        const engine::Size screen = engine.screen.actual().size();
        return std::ranges::any_of(engine.stage.leaves(), [&](const engine::Leaf& leaf) {
            return std::abs(leaf.box.width() - screen.width) + std::abs(leaf.box.height() - screen.height) < 1e-6;
        });
    };
    EXPECT_FALSE(covered());

    ads->videos.show_video();
    EXPECT_THAT(calls(), ElementsAre("hide_banner admob", "hide_panel kidoz", "show_rewarded vungle"));
    EXPECT_TRUE(covered());
    // The flag is already down while the video runs, so it does not keep the banner from
    // returning.
    EXPECT_FALSE(ads->banners.keep_banner_hidden);
    raise(Unit::video, "vungle", AdAction::playback_ended, true);
    EXPECT_FALSE(covered());
    // The next video is requested within the first second, and the banner is loaded afresh when
    // that second is complete.
    wait(999ms);
    EXPECT_THAT(calls(), ElementsAre("load_rewarded vungle"));
    wait(1ms);
    EXPECT_THAT(calls(), ElementsAre("load_banner admob"));
}

TEST_F(RewardedVideoTest, EachNetworksDisplayCountsTowardsTheMilestones) {
    serve(document({video("admob")}), Unit::video);
    std::map<std::string, int> reached_at;
    for (int shown = 1; shown <= 50; ++shown) {
        forget_events();
        // This display must not count. If it did, each round would add two, and the fifth display
        // would fall in round 3 rather than 5.
        raise(Unit::video, "zenori", AdAction::displayed);
        raise(Unit::video, "admob", AdAction::displayed);
        for (const Json& args : plugin_args("analytics.app", "logEvent")) {
            // emplace refuses a name it already holds, so a milestone logged twice fails here.
            EXPECT_TRUE(reached_at.emplace(args.at(0), shown).second) << args.at(0) << " again";
        }
    }
    EXPECT_THAT(reached_at,
                ElementsAre(Pair("ads_displayed_01", 1), Pair("ads_displayed_05", 5), Pair("ads_displayed_10", 10),
                            Pair("ads_displayed_20", 20), Pair("ads_displayed_30", 30), Pair("ads_displayed_40", 40),
                            Pair("ads_displayed_50", 50)));
    EXPECT_EQ(read_json("lib_ads_data.json")["ads_counter"]["cnt"], 50);
}

TEST_F(RewardedVideoTest, AHookNameCannotOverwriteTheRecordsOwnKeys) {
    serve(document({video("admob")}), Unit::video);
    const Json before = read_json("lib_ads_data.json");
    fill();
    // The show goes ahead under this name, but its time is not recorded, as that would replace the
    // record's own "last_update".
    ads->videos.show_video("last_update");
    EXPECT_EQ(last_show.p, "admob");
    EXPECT_EQ(read_json("lib_ads_data.json"), before);
}

TEST(RewardedLimits, CountTheShowsOfTheLastDayAndHour) {
    struct Case {
        Json limits;
        std::vector<int> ages;
        std::string reason;  ///< empty: ready
        std::size_t kept;
    };
    // Limits may be strings or numbers. A show 86400 s old still counts for the day, so three
    // reach a cap of 3; at 86401 s it is dropped and two remain. For the hour, 3599 s counts and
    // 3600 s does not, though the record is kept. With both caps reached, the hour is named. A
    // limit of "0" disables the hook, and without limits even a show of 90000 s ago stays
    // recorded.
    const std::vector<Case> cases{
        {{{"shows_per_day", "3"}}, {86400, 50, 10}, "day_cap_reached", 3},
        {{{"shows_per_day", 3}}, {86401, 50, 10}, "", 2},
        {{{"shows_per_hour", 1}}, {3600}, "", 1},
        {{{"shows_per_hour", 1}, {"shows_per_day", 1}}, {3599}, "hour_cap_reached", 1},
        {{{"shows_per_hour", "0"}, {"shows_per_day", 5}}, {}, "hookname_disabled", 0},
        {Json::object(), {90000}, "", 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.limits.dump());
        LibraryRig rig;
        rig.serve(document({video("admob", {{"prize", each.limits}})}), Unit::video);
        rig.fill();
        std::vector<engine::EpochSeconds> times;
        for (const int age : each.ages) {
            times.push_back(rig.device.wall_clock() - age);
        }
        // Replaces the history after the video is filled, so that the limits alone decide the
        // answer.
        rig.ads->serving.data.set_show_times("prize", times);
        const auto [ready, reason] = rig.ads->videos.is_video_ready("prize");
        EXPECT_EQ(ready ? "" : reason, each.reason);
        EXPECT_EQ(rig.read_json("lib_ads_data.json")["prize"].size(), each.kept);
        // The limits belong to "prize", so another hook name stays ready with the same video.
        EXPECT_TRUE(rig.ads->videos.is_video_ready("other").ready);
    }
}

}  // namespace
}  // namespace lib_ads
