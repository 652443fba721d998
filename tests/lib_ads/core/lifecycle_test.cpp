/*
 * Checks how the ad library starts, refuses to start and starts again after a long suspend, and
 * what surrounds it: the stored advertising id, event logging, the loading cover and the game's
 * sound. Tests on a fixture are themselves the rig, while the plain ones build their own, because
 * they compare editions, options or successive runs. Many follow one pattern: wait until just
 * short of a limit, check that nothing has changed, then wait the last millisecond.
 */
#include "lib_ads/core/library_rig.hpp"

namespace lib_ads {
namespace {

using shell::Edition;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Phase = LibAdsV2Event::Phase;
using Refusal = LibAdsV2Event::Refusal;
using Result = LibAdsV2Event::Result;

constexpr LibAdsV2Event pre_init{Phase::pre_init};
constexpr LibAdsV2Event initialized{Phase::init, Result::initialized};
constexpr const char* native_utils = "plugin.zenori.nativeutils";

class LibraryTest : public testing::Test, public LibraryRig {
protected:
    void be_away(engine::Duration time) {
        suspend();
        resume(time);
    }
};

TEST(LibraryStart, IsRefusedWithAReason) {
    const auto refused = [](Refusal why) { return LibAdsV2Event{Phase::init, Result::ads_disabled, why}; };
    LibraryRig no_ads(Edition::velmaranto);
    // Empty options leave out the phone that the rig names by default, and the library then
    // refuses as on a simulator.
    LibraryRig simulator(Edition::play, false, {});
    LibraryRig no_mode;
    no_mode.shell.settings.ads_provider_mode.reset();
    for (LibraryRig* rig : {&no_ads, &simulator, &no_mode}) {
        rig->launch();
        // The two absences lie on either side of the restart limit. The simulator rig therefore
        // reports twice, once at the launch and once after 3601 s, while 3600 s adds nothing.
        for (const auto absence : {3600s, 3601s}) {
            rig->suspend();
            rig->resume(absence);
        }
        EXPECT_FALSE(rig->show());
        EXPECT_THAT(rig->requested_urls(), IsEmpty());
    }
    EXPECT_THAT(no_ads.reports, ElementsAre(refused(Refusal::ads_disabled)));
    EXPECT_THAT(simulator.reports, ElementsAre(refused(Refusal::is_simulator), refused(Refusal::is_simulator)))
        << "at the start and after the long suspend";
    EXPECT_TRUE(simulator.logged("WARNING: LIB_ADS NOT AVAILABLE ON SIMULATOR! EXITING ..."));
    EXPECT_EQ(no_mode.reports.at(0), refused(Refusal::no_provider_mode));
}

TEST_F(LibraryTest, OnlyALongSuspendStartsItAgain) {
    networks["admob"].answers_at_once = true;
    serve(document({entry("admob"), entry("vungle")}));
    // Asking a started library to initialise again must add no report, and neither may an absence
    // of exactly 3600 s.
    ads->init();
    be_away(3600s);
    EXPECT_THAT(reports, ElementsAre(pre_init, initialized));
    EXPECT_TRUE(show());
    calls();

    be_away(3601s);
    EXPECT_THAT(reports, ElementsAre(pre_init, initialized, pre_init, initialized));
    // Two absences, each with a suspend and a resume, make four events for the adapter.
    EXPECT_THAT(networks["admob"].system_events, SizeIs(4));
    // The restart discards the readiness gained before it, so there is nothing to show until a new
    // load is answered.
    EXPECT_FALSE(show());
    // 8999 ms without a call and 1 ms more put the first load exactly 9 s after the return.
    wait(8999ms);
    EXPECT_THAT(calls(), IsEmpty());
    wait(1ms);
    EXPECT_THAT(calls(), ElementsAre("load admob")) << "a second later than before, with its count back at 0";
    // The adapters of the first start are kept and initialised a second time: one creation each,
    // but two inits. This holds for vungle too, although it is not asked to load here.
    EXPECT_THAT(loaded_adapters, ElementsAre("admob", "vungle"));
    EXPECT_THAT(networks["vungle"].inits, SizeIs(2));
}

TEST_F(LibraryTest, SettingsAreAppliedOncePerInitialisation) {
    launch();
    // The first settings request is still unanswered at this point. The restart cancels it and
    // sends another, which gives two pre_init reports but a single initialized one.
    be_away(2h);
    EXPECT_THAT(cancelled_urls(), ElementsAre(HasSubstr(settings_path)));
    // A failed request still completes the initialisation and leaves no retry pending.
    fail(settings_path);
    EXPECT_FALSE(is_pending(settings_path));
    EXPECT_THAT(reports, ElementsAre(pre_init, pre_init, initialized));
}

TEST_F(LibraryTest, ExitCancelsItsTimers) {
    // Counted before the library exists, so that whatever the launch and the settings add must be
    // gone after the exit.
    const std::size_t before = engine.stats().timers;
    apply(document({entry("admob"), entry("vungle")}));
    engine.exit();
    EXPECT_EQ(engine.stats().timers, before);
}

TEST(AdvertisingId, AnOldOneIsReplacedOnceAndTheNewOneKept) {
    const test::TemporaryDirectory data;
    // Each run is a new rig over the same directory, so it finds the file the run before it left,
    // unless `stored` replaces that file first.
    const auto run = [&](const char* uuid, std::optional<std::string> stored = {}) {
        LibraryRig rig(Edition::play, false, {.device = "android-phone", .data_dir = data.path()});
        if (stored) {
            rig.write_document("adid.json", *stored);
        }
        rig.plugins.set_result(native_utils, "get_random_UUID", uuid);
        rig.launch();
        EXPECT_EQ(rig.read_json("adid.json"), (Json{{"adid", rig.utils->ADID.value()}, {"uuid", true}}));
        return rig.utils->ADID;
    };
    // The old id has no `uuid` key and gives way to "first". The file now holds `uuid` true, so
    // the second run keeps "first" although the plug-in offers "second". The number 7, again
    // without the key, is replaced by "third".
    EXPECT_EQ(run("first", R"({"adid": "old"})"), "first");
    EXPECT_EQ(run("second"), "first");
    EXPECT_EQ(run("third", R"({"adid": 7})"), "third");
}

TEST_F(LibraryTest, StartsWithoutAnIdAndWaitsForTheAdQualityPlugIn) {
    const char* quality = "plugin.zenori.ironsource.adquality";
    shell.settings.nativeutils_disabled = true;
    shell.settings.ironsource_adquality = true;
    shell.settings.ironsource_adquality_app_key = "key";
    launch();
    EXPECT_EQ(utils->ADID, std::nullopt);
    EXPECT_EQ(plugin_args(quality, "init").at(0)[0], (Json{{"app_key", "key"}, {"listener", quality}}));
    // Another plug-in's event does not release the settings request. The awaited one does, and its
    // repetition must not send a second request.
    native("AdmobEvent");
    EXPECT_THAT(requested_urls(), IsEmpty());
    native(quality);
    native(quality);
    EXPECT_THAT(requested_urls(), SizeIs(1));
}

TEST_F(LibraryTest, TheUtilityReportsOnlyWhatThePlayerSawOrTouched) {
    shell.settings.gdpr_consent = true;
    launch();
    // Drops what the launch itself logged, so that the list below comes from the three calls
    // alone.
    forget_events();
    utils->log("ads_admob", "interstitial_load");
    utils->log("ads_zenori", "interstitial_displayed");
    utils->log("ads_admob", "rewarded_displayed");
    // Three calls give three events: the load gives none, zenori's display gives one, and admob's
    // gives its own and a general "ad_displayed" with the type taken from the event's name.
    EXPECT_THAT(plugin_calls("analytics.app"),
                ElementsAre(HasSubstr(R"("interstitial_displayed",{"network":"ads_zenori"})"),
                            HasSubstr(R"("rewarded_displayed",{"network":"ads_admob"})"),
                            HasSubstr(R"("ad_displayed",{"ad_type":"rewarded","network":"ads_admob"})")));
    EXPECT_FALSE(utils->gdpr_consent) << "a release build cannot assume it";
}

TEST(AdsUtility, GivesTheAndroidEditionsOneTestDeviceListAndIosItsOwn) {
    LibraryRig rig(Edition::huawei);
    const AdsUtils utils(rig.shell);
    const auto* android = utils.get_test_devices(Edition::play);
    const auto* ios = utils.get_test_devices(Edition::itunes);
    ASSERT_TRUE(android != nullptr && ios != nullptr && android != ios);
    // The pointers are compared, not the contents, so the Android editions must share one list
    // object. An edition without test devices gets a null pointer, which callers have to expect.
    const std::map<Edition, const std::vector<std::string>*> lists{
        {Edition::play, android}, {Edition::amazon, android},  {Edition::huawei, android},
        {Edition::itunes, ios},   {Edition::windows, nullptr}, {Edition::velmaranto, nullptr}};
    for (const auto& [edition, list] : lists) {
        EXPECT_EQ(utils.get_test_devices(edition), list) << shell::name_of(edition);
    }
    EXPECT_EQ(utils.get_test_devices(), android) << "the build's own edition";
}

TEST(AdsUtility, TakesTheBuildsConsentOnlyInADebugBuildAndCanBeSilenced) {
    const struct { bool debug, silenced; } cases[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "debug " << each.debug << ", silenced " << each.silenced);
        LibraryRig rig(Edition::play, each.debug);
        rig.shell.settings.gdpr_consent = true;
        rig.shell.settings.lib_ads_logging_disabled = each.silenced;
        rig.launch();
        rig.forget_events();
        rig.utils->log("ads_admob", "interstitial_displayed");
        EXPECT_EQ(rig.utils->gdpr_consent, each.debug);
        // Two are the display itself and the general "ad_displayed" that goes with another
        // network's ad.
        EXPECT_THAT(rig.plugin_calls("analytics.app"), SizeIs(each.silenced ? 0 : 2));
    }
}

class IphoneTest : public testing::Test, public LibraryRig {
protected:
    // The answer must be set up before `serve`, because the preload happens inside it. Each test
    // thus begins with an interstitial ready to show.
    IphoneTest() : LibraryRig(Edition::itunes, false, {.device = "iphone"}) {
        networks["admob"].answers_at_once = true;
        serve(document({entry("admob")}));
    }

    // Anything beyond the noted leaves counts as a cover. Without `note_bare_stage` first, the
    // count to beat is 0 and any leaf would pass for one.
    [[nodiscard]] bool covered() const { return engine.stage.leaves().size() > bare_; }
    void cover() { ads->ad_break.show_ad_loading_screen(true); }
    void note_bare_stage() { bare_ = engine.stage.leaves().size(); }

private:
    std::size_t bare_ = 0;
};

TEST_F(IphoneTest, TheCoverGoesWithTheAdOrALateTouchOrInTime) {
    note_bare_stage();
    show();
    EXPECT_TRUE(covered());
    EXPECT_NEAR(engine.stage.leaves().back().box.top, engine.screen.actual().top, 1e-6);
    watch();
    EXPECT_FALSE(covered());

    // A touch at 499 ms is ignored, while one at 500 ms takes the cover away.
    cover();
    wait(499ms);
    tap({100, 100});
    EXPECT_TRUE(covered());
    wait(1ms);
    tap({100, 100});
    EXPECT_FALSE(covered());

    // The time limit runs from the latest request: the second comes after 1 s, so the cover goes 2
    // s after that, 3 s after the first.
    cover();
    wait(1s);
    cover();
    wait(1999ms);
    EXPECT_TRUE(covered());
    wait(1ms);
    EXPECT_FALSE(covered());

    // The end of a video must remove this cover, and the next request must add none with the
    // setting off; a failure of either would leave a leaf behind.
    cover();
    engine.bus.dispatch(RewardedVideoEvent{AdAction::playback_ended});
    shell.settings.show_ad_loading_screen = false;
    cover();
    EXPECT_FALSE(covered());
}

TEST_F(IphoneTest, TheGameIsSilentDuringANetworksAd) {
    shell.sounds.start(true);
    const int music = shell.sounds.bgMusic().value();
    // An ad of zenori leaves the music playing, unlike the admob ads below.
    raise(Unit::interstitial, "zenori", AdAction::displayed);
    EXPECT_FALSE(engine.audio.is_paused(music));
    // The music comes back only for a setting that is exactly true; an unset one counts as off
    // here. The last round starts with the music already paused by the one before.
    for (const auto music_on : std::vector<std::optional<bool>>{true, std::nullopt, false}) {
        shell.session.music = music_on;
        raise(Unit::interstitial, "admob", AdAction::displayed);
        raise(Unit::interstitial, "admob", AdAction::closed);
        // Closing the ad does not restore the sound at once: the value stays at 0.0001 until a
        // full second has passed, then returns to 1.
        wait(999ms);
        EXPECT_TRUE(engine.audio.is_paused(music));
        EXPECT_EQ(events("audio").back()["value"], 0.0001);
        wait(1ms);
        EXPECT_EQ(engine.audio.is_paused(music), music_on != true);
        EXPECT_EQ(events("audio").back()["value"], 1);
    }
    // With the play edition as target, the same event must leave the audio untouched.
    shell.settings.targetPlatform = Edition::play;
    forget_events();
    raise(Unit::interstitial, "admob", AdAction::displayed);
    EXPECT_THAT(events("audio"), IsEmpty());
}

}  // namespace
}  // namespace lib_ads
