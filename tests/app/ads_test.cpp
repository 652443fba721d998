/*
 * Runs the whole app against scripted network replies and a stubbed ad plugin. A helper first
 * feeds the app ad settings with a single entry; the tests then play the part of the plugin or the
 * player and judge the outcome by the calls recorded for the plugin.
 */
#include "support/app_rig.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using testing::Contains;
using testing::StartsWith;

constexpr const char* admob = "plugin.zenori.lib_ads.admob";

void serve_from_admob(test::AppRig& rig, const char* type) {
    const Json entry{{"p", "admob"}, {"pid", "unit"}, {"sid", "app"}, {"pr", 1}, {"ty", type}, {"s", 1}};
    const Json settings{{"a", shell::app_id_with_ads}, {"h", "play_button"}, {"s", {{"play", Json::array({entry})}}}};
    rig.wait(1500ms);
    rig.respond("/ads/get_settings_v3.php", 200, settings.dump());
    rig.wait(10s);
}

TEST(AdsInTheApp, ANetworksInterstitialIsShownAtAHookOfTheGame) {
    test::AppRig rig({.edition = shell::Edition::play}, {.device = "android-phone"});
    serve_from_admob(rig, "interstitial");
    // Set before the tap, so that the app finds an ad ready if it asks at the hook.
    rig.plugins.set_result(admob, "is_interstitial_loaded", true);
    rig.native("AdmobEvent", {{"provider", "admob"}, {"type", "interstitial"}, {"status", "loaded"}});
    rig.tap(rig.leaf("menu/button_start.png"));
    rig.wait(1s);
    EXPECT_THAT(rig.plugin_calls(admob), Contains("show_interstitial()"));
    EXPECT_EQ(rig.scene(), "game");
}

TEST(AdsInTheApp, ThePrivacyNoticeBorrowsTheBannersPlace) {
    test::AppRig rig({.edition = shell::Edition::play, .overrides = {{"banners_disabled", "false"}}},
                     {.device = "android-phone"});
    serve_from_admob(rig, "banner");
    rig.respond("/get_gdpr_config.php", 200, R"({"t": "We use cookies."})");
    rig.wait(2s);
    // The last call is what counts: the banner may have been loaded before the notice came. Once
    // the notice is closed, the last call has to be a new load.
    EXPECT_EQ(rig.plugin_calls(admob).back(), "hide_banner()");
    rig.tap(rig.leaf("images/gdpr_notice/cancel.png"));
    rig.wait(2s);
    EXPECT_THAT(rig.plugin_calls(admob).back(), StartsWith("load_banner("));
}

}  // namespace
}  // namespace app
