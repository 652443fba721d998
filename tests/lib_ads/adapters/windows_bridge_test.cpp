/*
 * Runs the adapters in the windows edition, where commands become events on the engine's bus for
 * the host to carry out. The fixture is itself an AdapterRig and also listens on that bus, keeping
 * the AdMob events as short texts. The tests call the bridge directly or go through an adapter,
 * then compare those texts with the answers that the adapter gave. Answers may arrive a little
 * later than the call, which is why many steps are followed by a wait of 100 ms.
 */
#include "lib_ads/adapters/adapter_rig.hpp"
#include "lib_ads/adapters/lib_zenori_win.hpp"

namespace {

using namespace std::chrono_literals;
using test::full_hook;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = engine::SystemEvent::Type;

class AdapterBridge : public testing::Test, public test::AdapterRig {
protected:
    AdapterBridge() : AdapterRig(shell::Edition::windows) {}

    // Leaves the list empty, so each expectation covers only the events since the last call.
    test::Texts take_host_events() { return std::exchange(host_events_, {}); }

private:
    test::Texts host_events_;
    // Declared after the list it writes to: members are destroyed in reverse order, so the
    // listening ends before the list is gone. An event without fields is kept as its bare name,
    // and one with fields as name, unit and mode, as in "showAdMobBanner unit test".
    engine::Subscription host_ = engine.bus.listen<engine::NativeEvent>([this](const engine::NativeEvent& event) {
        if (event.name.find("AdMob") != std::string::npos) {
            const engine::Json& fields = event.fields;
            host_events_.push_back(fields.empty() ? event.name
                                                  : fmt::format("{} {} {}", event.name, fields.value("ad_unit_id", ""),
                                                                fields.value("ad_mode", "")));
        }
    });
};

TEST_F(AdapterBridge, TurnsCommandsIntoHostEventsAtOnce) {
    lib_ads::adapters::WindowsBridge bridge(engine);
    // A word that is not a known command is taken as an ad unit and shows a banner, as "unit"
    // does. Six commands give four events, because on_pause and on_resume send nothing to the
    // host.
    for (const char* command : {"unit", "hide", "on_pause", "on_resume", "show", "destroy"}) {
        bridge.loadAdmob(command, "test");
    }
    bridge.loadChartboost();
    bridge.loadAdmobInterstitial("other", "production");
    EXPECT_THAT(take_host_events(), ElementsAre("showAdMobBanner unit test", "hideAdMobBanner", "unhideAdMobBanner",
                                                "removeAdMobBanner", "showAdMobInterstitial other production"));
}

TEST_F(AdapterBridge, AdmobsInterstitialReachesTheHostAtItsShowAndOnlyOnce) {
    auto& admob = start("admob");
    admob.load_interstitial(full_hook);
    // The answer must not arrive inside the load call, only once time has passed.
    EXPECT_THAT(answers, IsEmpty());
    wait(100ms);
    EXPECT_THAT(take_answers(), ElementsAre("interstitial_event preload true"));
    EXPECT_THAT(take_host_events(), IsEmpty());

    // The first show uses up the loaded ad. The second finds nothing, logs false and must not send
    // the host another event.
    for (const bool loaded : {true, false}) {
        admob.show_interstitial(full_hook);
        wait(100ms);
        EXPECT_TRUE(logged(fmt::format("is loaded: {}", loaded)));
    }
    EXPECT_THAT(take_host_events(), ElementsAre("showAdMobInterstitial P production"));
}

TEST_F(AdapterBridge, AdmobsBannerFollowsItsCommandsAndGoesAtExit) {
    shell.settings.ads_test_mode = true;
    auto& admob = start("admob");
    admob.load_banner(full_hook);
    admob.hide_banner({});
    admob.show_banner({});
    // The destroy, the suspend and the exit together may produce only one removeAdMobBanner.
    admob.destroy_banner({});
    admob.onSystemEvent({Type::suspend});
    admob.onSystemEvent({Type::exit});
    EXPECT_THAT(take_host_events(),
                ElementsAre("showAdMobBanner P test", "hideAdMobBanner", "unhideAdMobBanner", "removeAdMobBanner"));
}

TEST_F(AdapterBridge, AdmobKeepsItsOwnReadinessUntilAShowALoadOrAResume) {
    auto& admob = start("admob");
    const std::function<void()> endings[] = {
        [&] { admob.show_rewarded_video(full_hook); },
        [&] { admob.load_rewarded_video(full_hook); },
        [&] { admob.onSystemEvent({Type::resume}); },
    };
    // Each round raises "loaded" again, because the ending before it has cleared the readiness. A
    // load clears it too, since the new ad is not there yet.
    for (const auto& end : endings) {
        raise("rewardedVideo", "loaded");
        EXPECT_TRUE(admob.is_rewarded_video_ready(full_hook));
        end();
        wait(100ms);
        EXPECT_FALSE(admob.is_rewarded_video_ready(full_hook));
    }
}

TEST_F(AdapterBridge, TheOtherNetworksHaveNothingLoaded) {
    test::run_offered_operations(start("chartboost"), full_hook);
    EXPECT_TRUE(logged("show_interstitial false"));
    EXPECT_THAT(take_answers(), ElementsAre("video_event preload false"));

    test::run_offered_operations(start("fyber"), full_hook);
    // Gives a delayed answer the time to arrive, so that the empty list means no answer and not
    // just none so far.
    wait(100ms);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(take_host_events(), IsEmpty());
}

}  // namespace
