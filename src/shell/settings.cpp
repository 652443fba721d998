/*
 * Works out the settings of one build from its edition, the debug flag and the device.
 * `make_settings` starts from the initialisers of `Settings` and hands the same object through six
 * steps, each writing its own group of fields. Later steps read what earlier ones wrote: the ads
 * step decides `showAds`, the listing step picks the store addresses by it, and the sharing and
 * edition steps copy those addresses. The edition step runs last so that it can replace earlier
 * values.
 */
#include "shell/settings.hpp"

#include <array>
#include <fmt/core.h>

#include "shell/publisher.hpp"

namespace shell {
namespace {

/// Android devices of this API level reach the servers without TLS.
constexpr int plain_http_api_level = 19;

constexpr std::array reminder_texts{
    "Have fun making a cake. 🎂",
    "Now, let’s the party begin. 🥳",
    "What’s your favorite type of 🍰?",
    "🍰 This will be a birthday party to remember! 🎁",
    "Let’s have fun together. 🌈",
    "Would you like to be the top baker of the world? 🎀",
    "🎂 Create a cake for any occasion. 🎂",
    "🍬 How would you like to decorate your cake? 🍭",
    "Make a cake for someone’s birthday. 🎈",
    "Discover your inner baking skill. \U0001F9D1\u200D\U0001F373",
};

/// The game is listed in the stores twice: with ads and without.
struct Listing {
    const char* app_id;
    const char* sku;
    const char* amazon_url;
    const char* android_url;
    const char* ios_url;
};

constexpr Listing listing_with_ads{app_id_with_ads, publisher::package, publisher::amazon_url, publisher::android_url,
                                   publisher::ios_url};
constexpr Listing ads_free_listing{"quendalo_kids_ads_free", publisher::ads_free_package,
                                   publisher::ads_free_amazon_url, publisher::ads_free_android_url,
                                   publisher::ads_free_ios_url};

void set_common(Settings& s) {
    s.app_version = app_version;
    s.appName = "Quendalo";
    s.session_data_file = "session.dat";
    s.nativePlugins = true;
    s.design_game_height = 704;
    s.lib_system_ui_min_api = 19;

    s.rate_after_first_run = 600;
    s.rate_dialog_title = "Rate Quendalo";
    s.rate_dialog_message =
        "If you enjoy using Quendalo, would you mind taking a moment to rate it? "
        "It wouldn't take more than a minute. Thanks for your support!";

    s.push_notifications = true;
    // Appends one reminder per text, so a second call on the same settings would double the list.
    // Badge, category and custom message keep the initialisers of `Reminder`: 1, 1 and "bar".
    for (const char* text : reminder_texts) {
        s.notifications.push_back({.alert = text});
    }
}

void set_addresses(Settings& s, const engine::DeviceInfo& device) {
    if (device.platform == engine::Platform::android && device.android_api_level == plain_http_api_level) {
        s.network_mode = "http://";
    }
    s.main_server = publisher::main_server;
    s.privacy_server = publisher::privacy_server;
    s.house_ad_server = publisher::house_ad_server;
    s.local_test_server = publisher::local_test_server;
    s.privacy_policy_url = publisher::privacy_policy_url;
    s.eu_policy_url = publisher::eu_policy_url;
}

void set_ads(Settings& s, const engine::DeviceInfo& device) {
    const Edition edition = s.targetPlatform;
    // Windows, huawei and velmaranto fall outside this list and so become `ads_free`.
    // `set_listing` relies on the result.
    s.showAds = edition == Edition::play || edition == Edition::itunes || edition == Edition::amazon;
    s.ads_free = !s.showAds;
    s.ads_offset = 0;
    s.child_directed = true;
    // One inset is enough: 44 above and 0 below add up to 44 and give true, while a screen without
    // insets gives false.
    s.show_ad_loading_screen = device.safe_insets.top + device.safe_insets.bottom > 0;
    s.force_simulated_ads = s.debug && device.is_simulator;
    s.ads_test_mode = s.debug;
    s.inmobi_account_id = publisher::inmobi_account_id;
    s.mobvista_app_key = publisher::mobvista_app_key;
    s.house_ad_default_id = publisher::house_ad_default_id;
    if (s.showAds) {
        s.ads_provider_mode = "config";
        s.banners_disabled = true;
        s.gaId = publisher::web_analytics_id;
    }
}

void set_listing(Settings& s) {
    // The windows edition shows no ads and still goes under the listing with ads, so `showAds`
    // alone cannot decide. Huawei takes the ads-free listing, and so does velmaranto until
    // `set_partner_edition` replaces its id and sku.
    const Listing& listing = s.showAds || s.targetPlatform == Edition::windows ? listing_with_ads : ads_free_listing;
    s.more_games_app_id = listing.app_id;
    s.sku = listing.sku;
    s.AmazonURL = listing.amazon_url;
    s.AndroidURL = listing.android_url;
    s.IOSURL = listing.ios_url;
    s.WindowsReviewURL = fmt::format("zune:reviewapp?appid={}", publisher::windows_store_id);
}

void set_sharing(Settings& s) {
    s.appLongName = "Quendalo - Cooking Game";
    s.appURL = publisher::web_site_url;
    s.attachment_filename = "quendalo.jpg";
    s.email_subject = "Quendalo";
    // The addresses are copied into the text here, so `set_listing` must have run before, and a
    // later change to `IOSURL` does not reach the message.
    s.email_message = fmt::format(
        "iPad and iPhone game download URL:\n{}\n\n"
        "Android game download URL:\n{}\n\n"
        "Amazon Kindle Fire game download URL:\n{}",
        s.IOSURL, s.AndroidURL, s.AmazonURL);
}

/// The partner's edition goes without every online service, under the ids of the listing with ads.
void set_partner_edition(Settings& s) {
    // Several of these lines take back what `set_common` and `set_listing` wrote, which is why
    // this must run after them. The store addresses and the mail text stay those of the ads-free
    // listing.
    s.premium_version = true;
    s.nativePlugins = false;
    s.banners_disabled = true;
    s.push_notifications = false;
    s.hide_crosspromo = true;
    s.hide_gdpr_notice = true;
    s.hide_privacy_button = true;
    s.disable_remote_config = true;
    s.more_games_app_id = listing_with_ads.app_id;
    s.sku = listing_with_ads.sku;
}

void set_edition(Settings& s) {
    switch (s.targetPlatform) {
        case Edition::play:
            s.google_firebase = true;
            s.ReviewURL = s.AndroidURL;
            break;
        case Edition::itunes:
            s.google_firebase = true;
            s.parental_gate = s.ads_free;
            // Seconds: a debug build waits one minute instead of three. The other editions keep
            // the initialiser's 0.
            s.push_notifications_delay = s.debug ? 60 : 180;
            s.ReviewURL = s.IOSURL;
            break;
        case Edition::amazon:
            s.google_analytics = true;
            s.ReviewURL = s.AmazonURL;
            break;
        case Edition::windows: s.ReviewURL = s.WindowsReviewURL; break;
        // `ReviewURL` stays empty here, as it does for velmaranto.
        case Edition::huawei: break;
        case Edition::velmaranto: set_partner_edition(s); break;
    }
}

}  // namespace

// The override reader for `Orientation` compares with these texts, so changing one also changes
// what that setting accepts.
std::string_view name_of(Orientation orientation) {
    return orientation == Orientation::portrait ? "portrait" : "landscape";
}

Settings make_settings(Edition edition, bool debug, const engine::DeviceInfo& device) {
    Settings settings{.targetPlatform = edition, .debug = debug};
    set_common(settings);
    set_addresses(settings, device);
    set_ads(settings, device);
    set_listing(settings);
    set_sharing(settings);
    set_edition(settings);
    return settings;
}

}  // namespace shell
