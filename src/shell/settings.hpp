#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/device.hpp"
#include "shell/edition.hpp"

namespace shell {

inline constexpr std::string_view app_version = "1.50";
/// What the servers call the listing with ads.
inline constexpr const char* app_id_with_ads = "quendalo_kids";

enum class Orientation { portrait, landscape };

/// "portrait" or "landscape".
std::string_view name_of(Orientation orientation);

/// One text of the reminder notifications.
struct Reminder {
    struct Custom {
        std::string msg = "bar";
    };

    std::string alert;
    int badge = 1;
    Custom custom;
    int category = 1;
};

/// The build settings: all that differs between editions, and every text, id and switch that modules share.
///
/// The initialisers here are what an absent key means; `make_settings` gives an edition's values. Once the app runs,
/// only the remote switches write to it: `rateDialog` and `more_zenori_games`.
struct Settings {
    // The build.
    Edition targetPlatform = Edition::velmaranto;
    bool debug = false;
    bool nativePlugins = false;  ///< native plug-ins may be loaded
    bool premium_version = false;
    std::string app_version;
    std::string appName;
    std::string session_data_file;

    // The screen.
    double design_game_width = 360;
    double design_game_height = 570;
    Orientation orientation = Orientation::portrait;
    int lib_system_ui_min_api = 29;

    // Servers, each a host with an optional port, and web pages.
    std::string network_mode = "https://";
    std::string main_server;
    std::string privacy_server;
    std::string house_ad_server;
    std::string local_test_server;  ///< answers the remote switches in their debug mode "local"
    std::string privacy_policy_url;
    std::string eu_policy_url;

    // The stores.
    std::optional<std::string> more_games_app_id;
    std::string sku;
    std::string AmazonURL;
    std::string AndroidURL;
    std::string IOSURL;
    std::string WindowsReviewURL;
    std::string ReviewURL;  ///< empty where there is none

    // The rate prompt.
    bool rateDialog = false;
    double rate_after_days = 1;
    std::optional<double> rate_after_first_run;  ///< seconds
    std::string rate_dialog_title;
    std::string rate_dialog_message;

    // The services.
    bool parental_gate = false;
    bool coppa = false;  ///< chooses the EU alert's text; the query value `as` comes from the session instead
    bool hide_gdpr_notice = false;
    bool hide_privacy_button = false;
    bool hide_crosspromo = false;
    std::optional<bool> more_zenori_games;
    bool disable_remote_config = false;

    // The reminders.
    bool push_notifications = false;
    bool push_notifications_smart = false;
    bool push_notifications_duplicates = false;
    double push_notifications_delay = 0;  ///< seconds
    std::vector<Reminder> notifications;

    // Analytics. An empty id or key is not given.
    bool google_analytics = false;
    bool google_firebase = false;
    std::string gaId;
    std::string gameanalytics_game_key;
    std::string gameanalytics_secret_key;
    bool ios_use_vendor_identifier_for_gameanalytics = false;

    // The ad library.
    bool showAds = false;
    bool ads_free = false;
    std::optional<std::string> ads_provider_mode;
    double ads_offset = 50;
    bool banners_disabled = false;
    bool force_show_rewarded = false;
    bool show_ad_loading_screen = false;
    bool force_simulated_ads = false;
    bool simulateAds = false;
    bool ads_test_mode = false;
    bool nativeutils_disabled = false;
    bool lib_ads_logging_disabled = false;
    bool gdpr_request = false;
    bool gdpr_consent = false;
    int change_scene_max_counter = 7;
    std::optional<double> preload_time_banner;  ///< seconds, like the next three
    std::optional<double> preload_time_interstitial;
    std::optional<double> preload_time_panel;
    std::optional<double> preload_time_video;

    // The ad networks.
    bool child_directed = false;
    bool dff = false;
    bool applovin_max = false;
    bool ironsource_mediation = false;
    std::optional<bool> ironsource_demandOnly;
    bool ironsource_adquality = false;
    std::optional<std::string> ironsource_adquality_app_key;
    std::string inmobi_account_id;
    std::string mobvista_app_key;
    /// The house ads' id text, and so the key of their tokens, on a device that has no advertising id.
    std::string house_ad_default_id;

    // Sharing.
    std::string appLongName;
    std::string appURL;
    std::string attachment_filename;
    std::string email_subject;
    std::string email_message;
};

/// The settings of one build on one device.
Settings make_settings(Edition edition, bool debug, const engine::DeviceInfo& device);

/// Gives the setting `key` the value written in `json`; null makes it absent. Nothing else is computed again.
/// Throws `std::invalid_argument`, with a message for the user, for an unknown key or a value that does not fit it.
void override_setting(Settings& settings, std::string_view key, std::string_view json);

}  // namespace shell
