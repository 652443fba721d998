/*
 * Pins down the settings computed for an edition, a debug switch and a device, and then the
 * overrides applied on top of them. Computation happens once, in make_settings; an override
 * afterwards changes a single field from a JSON text and leaves the fields derived from it alone.
 * Most expectations are tables, so a new edition or switch is covered by extending a row or adding
 * one.
 */
#include <gmock/gmock.h>
#include <stdexcept>

#include "host/device_profiles.hpp"
#include "shell/config.hpp"
#include "shell/publisher.hpp"
#include "shell/settings.hpp"
#include "shell/web.hpp"

namespace shell {
namespace {

using enum Edition;

// The default device is an Android phone, so tests that depend on another platform have to name
// it.
Settings settings_for(Edition edition, bool debug = false, std::string_view device = "android-phone") {
    return make_settings(edition, debug, host::device_profile(device));
}

TEST(Settings, EachSwitchIsOnInTheRightEditions) {
    const struct {
        const char* name;
        // A pointer to member lets one loop read every switch by name, whatever field it is.
        bool Settings::*member;
        std::vector<Edition> editions;
    } switches[] = {
        {"showAds", &Settings::showAds, {play, itunes, amazon}},
        {"ads_free", &Settings::ads_free, {windows, huawei, velmaranto}},
        {"nativePlugins", &Settings::nativePlugins, {play, itunes, amazon, windows, huawei}},
        {"push_notifications", &Settings::push_notifications, {play, itunes, amazon, windows, huawei}},
        {"banners_disabled", &Settings::banners_disabled, {play, itunes, amazon, velmaranto}},
        {"google_analytics", &Settings::google_analytics, {amazon}},
        {"google_firebase", &Settings::google_firebase, {play, itunes}},
        {"premium_version", &Settings::premium_version, {velmaranto}},
        {"hide_crosspromo", &Settings::hide_crosspromo, {velmaranto}},
        {"hide_gdpr_notice", &Settings::hide_gdpr_notice, {velmaranto}},
        {"hide_privacy_button", &Settings::hide_privacy_button, {velmaranto}},
        {"disable_remote_config", &Settings::disable_remote_config, {velmaranto}},
        {"child_directed", &Settings::child_directed, {all_editions.begin(), all_editions.end()}},
        {"parental_gate", &Settings::parental_gate, {}},
        {"rateDialog", &Settings::rateDialog, {}},
    };
    for (const auto& [name, member, editions] : switches) {
        for (const Edition edition : all_editions) {
            // Editions missing from a row are checked too. For showAds, huawei is counted 0 times,
            // so the switch must be off there.
            EXPECT_EQ(settings_for(edition).*member, std::ranges::count(editions, edition) > 0)
                << name << " in " << name_of(edition);
        }
    }
}

TEST(Settings, EachEditionHasItsStoreIdentity) {
    const std::string windows_review = std::string("zune:reviewapp?appid=") + publisher::windows_store_id;
    const struct {
        Edition edition;
        std::string app_id, sku, ios_page, review_page;
    } cases[] = {
        {play, "quendalo_kids", publisher::package, publisher::ios_url, publisher::android_url},
        {itunes, "quendalo_kids", publisher::package, publisher::ios_url, publisher::ios_url},
        {amazon, "quendalo_kids", publisher::package, publisher::ios_url, publisher::amazon_url},
        {windows, "quendalo_kids", publisher::package, publisher::ios_url, windows_review},
        {huawei, "quendalo_kids_ads_free", publisher::ads_free_package, publisher::ads_free_ios_url, ""},
        {velmaranto, "quendalo_kids", publisher::package, publisher::ads_free_ios_url, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name_of(c.edition));
        const Settings settings = settings_for(c.edition);
        EXPECT_EQ(settings.more_games_app_id, c.app_id);
        EXPECT_EQ(settings.sku, c.sku);
        // The build configuration takes its package from elsewhere, and it must agree with the sku
        // in the settings.
        EXPECT_EQ(make_config(c.edition).build.package, c.sku);
        EXPECT_THAT(settings.email_message,
                    testing::StartsWith("iPad and iPhone game download URL:\n" + c.ios_page + "\n\nAndroid"));
        EXPECT_EQ(settings.ReviewURL, c.review_page);
        // The provider mode and the analytics id below exist only where ads are shown; without ads
        // the mode is absent, not an empty string.
        EXPECT_EQ(settings.ads_provider_mode, settings.showAds ? std::optional<std::string>("config") : std::nullopt);
        EXPECT_EQ(settings.gaId.empty(), !settings.showAds);
        // Edition names must convert back to the same edition.
        EXPECT_EQ(edition_named(name_of(c.edition)), c.edition);
    }
}

TEST(Settings, FollowTheDebugSwitchAndTheDevice) {
    EXPECT_EQ(settings_for(itunes, false).push_notifications_delay, 180);
    EXPECT_EQ(settings_for(itunes, true).push_notifications_delay, 60);
    EXPECT_EQ(settings_for(play).push_notifications_delay, 0);

    // Forcing simulated ads needs both debug and the simulator, as the next two lines show by
    // removing one at a time; test mode needs debug alone.
    EXPECT_TRUE(settings_for(play, true, "simulator").force_simulated_ads);
    EXPECT_FALSE(settings_for(play, false, "simulator").force_simulated_ads);
    EXPECT_FALSE(settings_for(play, true).force_simulated_ads);
    EXPECT_TRUE(settings_for(play, true).ads_test_mode);
    EXPECT_FALSE(settings_for(play, false).ads_test_mode);

    EXPECT_TRUE(settings_for(itunes, false, "iphone").show_ad_loading_screen);
    EXPECT_FALSE(settings_for(play).show_ad_loading_screen);
}

TEST(Settings, AddressesArePlainHttpOnlyOnAndroid19) {
    // Takes the level on each side of 19 to show that the exception is a single level and not a
    // range.
    for (const int level : {18, 19, 20}) {
        const Settings settings =
            make_settings(play, false, {.platform = engine::Platform::android, .android_api_level = level});
        // The first parameter follows a question mark and later ones an ampersand; the comma in
        // the value stays unescaped.
        EXPECT_EQ(web_address(settings, "host:81", "/p.php", {{"a", "1"}, {"b", "x,y"}}),
                  std::string(level == 19 ? "http" : "https") + "://host:81/p.php?a=1&b=x,y");
    }
    EXPECT_EQ(web_address(settings_for(itunes, false, "iphone"), "host/icon.png"), "https://host/icon.png");
}

TEST(Settings, TheLastReminderKeepsItsJoinedEmoji) {
    const auto reminders = settings_for(play).notifications;
    ASSERT_EQ(reminders.size(), 10U);
    // Compares the ending byte by byte, so a reminder text that loses or reorders part of the
    // sequence fails.
    EXPECT_THAT(reminders.back().alert, testing::EndsWith(". \xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8D\xB3"));
}

TEST(SettingOverrides, SetEveryKindOfValue) {
    Settings settings = settings_for(play);
    override_setting(settings, "parental_gate", "true");
    // Values are JSON, so a string needs its own quotes inside the raw literal; the bare word
    // localhost is refused in a later test.
    override_setting(settings, "main_server", R"("localhost:8080")");
    override_setting(settings, "preload_time_video", "0.5");
    override_setting(settings, "change_scene_max_counter", "3");
    override_setting(settings, "ironsource_demandOnly", "false");
    override_setting(settings, "orientation", R"("landscape")");
    // Changing the edition here does not run make_settings again, so showAds keeps the value it
    // got for play.
    override_setting(settings, "targetPlatform", R"("huawei")");
    // A list replaces the old one as a whole: ten reminders become one.
    override_setting(settings, "notifications", R"([{"alert": "Hello", "badge": 2}])");

    EXPECT_TRUE(settings.parental_gate);
    EXPECT_EQ(settings.main_server, "localhost:8080");
    EXPECT_EQ(settings.preload_time_video, 0.5);
    EXPECT_EQ(settings.change_scene_max_counter, 3);
    EXPECT_EQ(settings.ironsource_demandOnly, false);
    EXPECT_EQ(settings.orientation, Orientation::landscape);
    EXPECT_EQ(settings.targetPlatform, huawei);
    EXPECT_TRUE(settings.showAds) << "nothing is computed again";
    ASSERT_EQ(settings.notifications.size(), 1U);
    EXPECT_EQ(settings.notifications[0].alert, "Hello");
    EXPECT_EQ(settings.notifications[0].badge, 2);
}

TEST(SettingOverrides, NullGivesWhatAbsenceMeans) {
    Settings settings = settings_for(play, false, "android-small");
    for (const char* key :
         {"showAds", "ads_provider_mode", "network_mode", "lib_system_ui_min_api", "design_game_height"}) {
        override_setting(settings, key, "null");
    }
    EXPECT_FALSE(settings.showAds);
    EXPECT_EQ(settings.ads_provider_mode, std::nullopt);
    EXPECT_EQ(settings.network_mode, "https://");
    EXPECT_EQ(settings.lib_system_ui_min_api, 29);
    EXPECT_EQ(settings.design_game_height, 570);
}

TEST(SettingOverrides, RefuseWhatDoesNotFitAndNameTheKey) {
    const std::pair<std::string, std::string> cases[] = {
        {"no_such_key", "true"},
        {"showAds", "1"},
        {"main_server", "localhost"},
        {"ads_provider_mode", "7"},
        {"rate_after_days", R"("1")"},
        {"lib_system_ui_min_api", "1.5"},
        {"lib_system_ui_min_api", "99999999999"},
        {"orientation", R"("sideways")"},
        {"targetPlatform", "null"},
        {"notifications", "[1]"},
    };
    // All rows share one object, so any partial change by a refused value would still be visible
    // in the checks after the loop.
    Settings settings = settings_for(play);
    for (const auto& c : cases) {
        EXPECT_THAT([&] { override_setting(settings, c.first, c.second); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(c.first)))
            << c.second;
    }
    EXPECT_EQ(settings.ads_provider_mode, "config");
    EXPECT_EQ(settings.notifications.size(), 10U);
}

}  // namespace
}  // namespace shell
