/*
 * Drives the adapters of single ad networks through an AdapterRig and compares the plugin calls
 * they make, written out as text, and the answers they give with what is expected. A test makes a
 * rig for one edition, loads or starts an adapter, calls its operations and then takes what was
 * recorded. Taking empties the record, so a later expectation sees only what came after it. Time
 * is moved on with the rig's wait, which lets a test look just before and just after a deadline.
 * The AdapterPanel tests reach the adapters by tapping labels instead of calling them.
 */
#include "lib_ads/adapters/adapter_rig.hpp"
#include "lib_ads/adapters/networks/lib_ads_admob.hpp"
#include "lib_ads/adapters/networks/lib_ads_avocarrot.hpp"

namespace {

using namespace std::chrono_literals;
using namespace lib_ads::adapters;
using lib_ads::AdType;
using shell::Edition;
using test::AdapterRig;
using test::full_hook;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = engine::SystemEvent::Type;

TEST(AdapterNetworks, AdmobsBannerTakesTheHooksExtrasAndStaysBelowTheNotchExceptOnItunes) {
    // The device and the hook are the same in both rounds, so the edition alone decides the last
    // argument: 135 on play and 0 on itunes.
    for (const auto& [edition, offset] : {std::pair{Edition::play, 135}, {Edition::itunes, 0}}) {
        AdapterRig rig(edition, {.device = "iphone"});
        rig.start("admob").load_banner(
            {.pid = "P", .yAlign = "bottom", .banner_size = "LARGE", .banner_width = 300, .banner_height = 100});
        EXPECT_EQ(rig.take_calls(),
                  fmt::format("load_banner('P',false,true,false,'bottom','portrait','LARGE',300,100,{})", offset));
    }
    AdapterRig tablet(Edition::play, {.device = "android-tablet"});
    tablet.start("admob").load_banner(full_hook);
    // Counting from 0, argument 7 is the banner width, the place where the calls above carry 300.
    // On this tablet it has to be 360.
    EXPECT_EQ(tablet.plugin_args(test::plugin_of("admob"), "load_banner").at(0).at(7), 360);
}

TEST(AdapterNetworks, AdmobsPluginGetsNativeAdsButNoneOfTheBridgesCommands) {
    AdapterRig rig;
    auto& admob = rig.start<AdmobAdapter>("admob");
    admob.load_native_ad(full_hook);
    admob.show_native_ad(full_hook);
    // The system events are sent while the native ad is up. The expected text holds the two native
    // calls and one is_video_loaded(), so no banner or lifecycle command may slip in between.
    for (const Type type : {Type::suspend, Type::resume, Type::exit}) {
        admob.onSystemEvent({type});
    }
    EXPECT_EQ(rig.take_calls(),
              "load_native_ad('P',false,true,false,'top','portrait') "
              "show_native_ad('P',false,true,false,'top','portrait') is_video_loaded()");
}

TEST(AdapterNetworks, AdcolonySetsTheTestModeOnceTheNetworkHasStarted) {
    AdapterRig rig(Edition::itunes);
    rig.shell.settings.ads_test_mode = true;
    rig.start("adcolony");
    // Two init events have to give exactly one set_test_mode call, and neither may be passed on as
    // an ad answer.
    rig.raise("init", "failure");
    rig.raise("init", "success");
    EXPECT_EQ(rig.take_calls(), "set_test_mode(true)");
    EXPECT_THAT(rig.answers, IsEmpty());
}

TEST(AdapterNetworks, VungleOnItunesAnswersEachLoadExactlyOnce) {
    AdapterRig rig(Edition::itunes);
    auto& vungle = rig.start("vungle");
    rig.set_result("is_video_loaded", true);

    // Without word from the plugin, a load is answered by a check 15 s later. Both checks start at
    // 0 s here. The second interstitial load at 5 s cancels the first check and starts its own, so
    // the video is answered at 15 s and the interstitial at 20 s.
    vungle.load_interstitial(full_hook);
    vungle.load_rewarded_video(full_hook);
    rig.wait(5s);
    vungle.load_interstitial({.sid = "later"});
    EXPECT_THAT(rig.log_lines().back(), testing::EndsWith("): cancel timer interstitial"));
    // This brings the clock to 14.9 s, just short of the video's check, and the next 200 ms carry
    // it past to 15.1 s.
    rig.wait(9900ms);
    EXPECT_THAT(rig.answers, IsEmpty());
    rig.wait(200ms);
    // The answer comes from the timer and not from the plugin, so there is no event to attach.
    EXPECT_EQ(rig.answers.at(0)._event, nullptr);
    EXPECT_THAT(rig.take_answers(), ElementsAre("video_event preload true"));
    rig.wait(5s);
    EXPECT_THAT(rig.take_answers(), ElementsAre("interstitial_event preload false"));
    // The check asks about the placement of the latest load, "later", and not about the one whose
    // timer was cancelled.
    EXPECT_THAT(rig.take_calls(), testing::EndsWith("is_video_loaded('S') is_interstitial_loaded('later')"));

    vungle.load_interstitial(full_hook);
    vungle.load_rewarded_video(full_hook);
    // The plugin's own answer has to end the pending interstitial check. If the timer survived,
    // the 16 s wait would add a second interstitial answer to the list.
    rig.raise("interstitial", "loaded");
    rig.wait(16s);
    EXPECT_THAT(rig.take_answers(), ElementsAre("interstitial_event preload true", "video_event preload true"));

    vungle.load_rewarded_video(full_hook);
    // Exit drops the pending check, so nothing is answered after the game has been told to close.
    vungle.onSystemEvent({Type::exit});
    rig.wait(16s);
    EXPECT_THAT(rig.answers, IsEmpty());
}

TEST(AdapterNetworks, VungleOnAndroidTakesItsPlacementsAndWaitsForThePlugin) {
    AdapterRig rig;
    auto& vungle = rig.load("vungle");
    // Load only makes the adapter, whereas start also brings it up, so a test that looks at the
    // init arguments calls init itself.
    vungle.init({.pid = "IP", .sid_list = test::Texts{"a", "b"}, .restrict_device_id = false});
    EXPECT_THAT(rig.take_calls(), testing::EndsWith("init('IP',['a','b'],false,false,false,true)"));
    vungle.load_interstitial(full_hook);
    // 16 s is longer than the 15 s check of the itunes edition, so the silence shows that no such
    // timer runs here.
    rig.wait(16s);
    EXPECT_THAT(rig.answers, IsEmpty());
}

TEST(AdapterNetworks, AppodealAnswersFromItsCacheInsideTheLoad) {
    AdapterRig rig;
    auto& appodeal = rig.load("appodeal");
    // The types go in unsorted and with a panel among them. The plugin has to get them in its own
    // fixed order, without the panel.
    appodeal.init(
        {.pid = "IP", .types = {AdType::rewarded_video, AdType::panel, AdType::interstitial, AdType::banner}});
    EXPECT_THAT(rig.take_calls(), testing::HasSubstr("'supportedAdTypes':['banner','interstitial','rewardedVideo']"));

    // The answers are taken without any wait, so each load has to answer before it returns, with
    // whatever isLoaded reports at that moment.
    for (const bool cached : {false, true}) {
        rig.set_result("isLoaded", cached);
        appodeal.load_interstitial({});
        appodeal.load_rewarded_video({});
        appodeal.load_banner({.yAlign = "bottom"});
        EXPECT_THAT(rig.take_answers(), ElementsAre(fmt::format("interstitial_event preload {}", cached),
                                                    fmt::format("video_event preload {}", cached),
                                                    fmt::format("banner_event show {}", cached)));
        // A banner is put up by its load, but only when one is cached: show has to be the last
        // call in the true round and must be missing in the false one.
        EXPECT_EQ(rig.take_calls().ends_with("show('banner',{'yAlign':'bottom'})"), cached);
    }

    // The data that comes with a plugin event has to reach the answer unchanged.
    rig.raise("rewardedVideo", "playbackEnded", {{"data", {{"amount", 3}}}});
    EXPECT_EQ(rig.answers.at(0).data->at("amount"), 3);
}

TEST(AdapterNetworks, ChartboostWithoutVideosAnswersARewardedLoadInsideTheCall) {
    AdapterRig rig;
    auto& chartboost = rig.start("chartboost");
    chartboost.load_rewarded_video({});
    EXPECT_THAT(rig.answers, IsEmpty());
    // With load_video present the adapter leaves the answer to the plugin, as the first load
    // shows. Once the function is gone nobody else would answer, so the adapter has to refuse at
    // once or the caller would wait for ever.
    rig.plugins.withhold(test::plugin_of("chartboost"), "load_video");
    chartboost.load_rewarded_video({});
    EXPECT_THAT(rig.take_answers(), ElementsAre("video_event preload false"));
}

TEST(AdapterNetworks, MobvistaShowsNoRewardedVideoWithoutTheThirdIdentifier) {
    AdapterRig rig;
    auto& mobvista = rig.start("mobvista");
    rig.set_result("is_video_loaded", true);
    // The hook has a pid and a sid but no tid. Even though the plugin would report a loaded video,
    // it must not be called at all, not even to ask for readiness.
    mobvista.show_rewarded_video({.pid = "P", .sid = "S"});
    EXPECT_EQ(rig.take_calls(), "");
}

TEST(AdapterNetworks, AvocarrotKeepsTheAnswerThatItsListenerIsGiven) {
    AdapterRig rig;
    auto& avocarrot = rig.start<AvocarrotAdapter>("avocarrot");
    // The plugin is given the name of a listener and replies later with a native event, so the
    // result is read from rewarded_video_preloaded and not from a return value.
    avocarrot.is_rewarded_video_ready_check_async();
    EXPECT_EQ(rig.take_calls(), "is_video_loaded('plugin.zenori.lib_ads.avocarrot')");
    for (const bool loaded : {true, false}) {  // The second was not asked for.
        rig.native(test::plugin_of("avocarrot"), {{"call", "is_video_loaded"}, {"loaded", loaded}});
        EXPECT_TRUE(avocarrot.rewarded_video_preloaded());
    }
}

TEST(AdapterNetworks, FyberOnItunesGoesThroughTheBridgeLibrary) {
    AdapterRig rig(Edition::itunes);
    auto& fyber = rig.load("fyber");
    fyber.init(test::full_params);
    // An empty hook falls back to the top edge and to portrait, as the expected create_banner
    // arguments show. Of the two system events only exit reaches the library, where it destroys
    // the banner.
    fyber.load_banner({});
    fyber.onSystemEvent({Type::suspend});
    fyber.onSystemEvent({Type::exit});
    EXPECT_EQ(rig.take_calls("zenoriLib"),
              "Fyber('init','IP','IS') Fyber('create_banner','top','portrait') Fyber('destroy_banner')");
}

TEST(AdapterPanel, WorksTheAdapterWithTheTestPlacements) {
    AdapterRig rig;
    // The panel takes its placements from this plugin, which is why "zone" turns up in the calls
    // expected below.
    rig.plugins.set_result("lib_ads.lib_ads_settings_test", "placement", {{"sid", "zone"}});
    std::vector<bool> readiness;
    // The subscription has to stay in a variable, since it is what keeps the listener attached
    // while the labels are tapped.
    const auto listening = rig.engine.bus.listen<InfoEvent>([&](const auto& info) { readiness.push_back(info.ready); });
    rig.load("applovin").test(160, 40);
    rig.set_result("is_video_loaded", true);
    rig.forget_events();

    // The order matters for the expected text: "init applovin" accounts for the first
    // set_test_mode(false), "test mode on" for the later true, and "rewarded, no zone" loads with
    // null in place of the placement.
    for (const char* label :
         {"init applovin", "load interstitial", "rewarded ready?", "test mode on", "rewarded, no zone"}) {
        rig.tap(rig.leaf(label));
    }
    EXPECT_EQ(rig.take_calls(),
              "init(false,false) set_test_mode(false) load_interstitial('zone') "
              "is_video_loaded('zone') set_test_mode(true) load_video(null)");
    EXPECT_THAT(readiness, ElementsAre(true));
    // Labels for operations that this adapter does not offer must not appear.
    EXPECT_FALSE(rig.shows("load banner"));
    EXPECT_FALSE(rig.shows("mediation debugger"));
}

TEST(AdapterPanel, NeedsNoTestPlacementsAndMayOutliveItsAdapter) {
    AdapterRig rig;
    rig.plugins.uninstall("lib_ads.lib_ads_settings_test");
    rig.start("admob").test(160, 40);
    // With no test placements there is nothing to load, so this tap must leave no call behind and
    // must not fail either.
    rig.tap(rig.leaf("load interstitial"));
    rig.tap(rig.leaf("hide banner"));
    // Another adapter is loaded while admob's panel is still on screen. The tap that follows must
    // not reach admob's plugin, which leaves hide_banner() as its only call.
    rig.load("kidoz");
    rig.tap(rig.leaf("show banner"));
    EXPECT_EQ(rig.take_calls(test::plugin_of("admob")), "hide_banner()");
}

}  // namespace
