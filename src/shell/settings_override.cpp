/*
 * Changes a single setting, given its name and a JSON text. `override_setting` looks the name up
 * in a constant table, decodes the text and calls the setter stored with the name. That setter is
 * an instance of `set` for one member; it picks the `read` overload by the member's type and
 * writes to the settings only when the whole value fits. An unknown name, a text that does not
 * decode and a value that does not fit each end in an exception, with the settings as they were.
 */
#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/json.hpp"
#include "shell/settings.hpp"

namespace shell {
namespace {

using engine::Json;
namespace json = engine::json;

// Each `read` answers whether the value has the type of its target.

template <class T>
bool assign(std::optional<T> value, T& target) {
    if (value) {
        target = std::move(*value);
    }
    return value.has_value();
}

// The readers take their target by non-const reference, which rules out conversions between
// arithmetic types: an `int` member can never end up with the `double` reader. A new member type
// therefore needs a reader of its own.
bool read(const Json& value, bool& target) {
    return assign(json::if_bool(value), target);
}

bool read(const Json& value, double& target) {
    return assign(json::if_number(value), target);
}

bool read(const Json& value, std::string& target) {
    return assign(json::if_text(value), target);
}

bool read(const Json& value, int& target) {
    const auto whole = json::as_integer(value);
    // Three conditions guard the cast below: the number must be held as an integer, so 2.5 is
    // refused; it must be readable as one; and it must fit an `int`, so 3000000000 is refused
    // instead of being cut short.
    if (!value.is_number_integer() || !whole || !std::in_range<int>(*whole)) {
        return false;
    }
    target = static_cast<int>(*whole);
    return true;
}

bool read(const Json& value, Edition& target) {
    return assign(edition_named(json::if_text(value).value_or("")), target);
}

bool read(const Json& value, Orientation& target) {
    for (const Orientation orientation : {Orientation::portrait, Orientation::landscape}) {
        // A value that is not text gives an empty optional, which equals no name. The match is
        // exact, so "Portrait" is refused.
        if (json::if_text(value) == name_of(orientation)) {
            target = orientation;
            return true;
        }
    }
    return false;
}

template <class T>
bool read(const Json& value, std::optional<T>& target) {
    // Fills the optional first, then reads into its content, so a failed read leaves a default
    // value behind; `set` throws that copy away. The readers for the plain types must stay above
    // this template, since its call would not find them further down.
    return read(value, target.emplace());
}

bool read(const Json& value, std::vector<Reminder>& target) {
    const auto read_if_given = [](const Json& field, auto& member) { return field.is_null() || read(field, member); };
    // Entries are appended, which relies on `set` passing in an empty list, and the first bad
    // entry ends the reading. Each entry needs a text as its `alert`; a null `badge`, `category`
    // or `msg` keeps its initialiser, so {"alert": "Hi", "badge": null} has badge 1.
    return value.is_array() && std::all_of(value.begin(), value.end(), [&](const Json& entry) {
               Reminder& reminder = target.emplace_back();
               return read(json::member(entry, "alert"), reminder.alert) &&
                      read_if_given(json::member(entry, "badge"), reminder.badge) &&
                      read_if_given(json::member(entry, "category"), reminder.category) &&
                      read_if_given(json::member(json::member(entry, "custom"), "msg"), reminder.custom.msg);
           });
}

template <auto member>
bool set(Settings& settings, const Json& value) {
    // Works on a fresh copy of the initialiser, not on the current value. A failed read thus
    // cannot leave a setting half changed, and null has its value ready: `ads_offset`, which
    // `make_settings` puts at 0, goes back to 50 on null.
    auto setting = Settings{}.*member;
    // An edition has no absent state, so null is refused for `targetPlatform` alone.
    constexpr bool may_be_absent = !std::is_same_v<decltype(setting), Edition>;
    const bool fits = value.is_null() ? may_be_absent : read(value, setting);
    if (fits) {
        settings.*member = std::move(setting);
    }
    return fits;
}

struct Key {
    std::string_view name;
    bool (*set)(Settings&, const Json&);
};

// Builds the key's text from the member's own name, so the two cannot drift apart, and renaming a
// field renames its key. A field that is not listed below is reported as unknown.
#define SETTING(name) (Key{#name, &set<&Settings::name>})
constexpr std::array keys{
    SETTING(targetPlatform),
    SETTING(debug),
    SETTING(nativePlugins),
    SETTING(premium_version),
    SETTING(app_version),
    SETTING(appName),
    SETTING(session_data_file),
    SETTING(design_game_width),
    SETTING(design_game_height),
    SETTING(orientation),
    SETTING(lib_system_ui_min_api),
    SETTING(network_mode),
    SETTING(main_server),
    SETTING(privacy_server),
    SETTING(house_ad_server),
    SETTING(local_test_server),
    SETTING(privacy_policy_url),
    SETTING(eu_policy_url),
    SETTING(more_games_app_id),
    SETTING(sku),
    SETTING(AmazonURL),
    SETTING(AndroidURL),
    SETTING(IOSURL),
    SETTING(WindowsReviewURL),
    SETTING(ReviewURL),
    SETTING(rateDialog),
    SETTING(rate_after_days),
    SETTING(rate_after_first_run),
    SETTING(rate_dialog_title),
    SETTING(rate_dialog_message),
    SETTING(parental_gate),
    SETTING(coppa),
    SETTING(hide_gdpr_notice),
    SETTING(hide_privacy_button),
    SETTING(hide_crosspromo),
    SETTING(more_zenori_games),
    SETTING(disable_remote_config),
    SETTING(push_notifications),
    SETTING(push_notifications_smart),
    SETTING(push_notifications_duplicates),
    SETTING(push_notifications_delay),
    SETTING(notifications),
    SETTING(google_analytics),
    SETTING(google_firebase),
    SETTING(gaId),
    SETTING(gameanalytics_game_key),
    SETTING(gameanalytics_secret_key),
    SETTING(ios_use_vendor_identifier_for_gameanalytics),
    SETTING(showAds),
    SETTING(ads_free),
    SETTING(ads_provider_mode),
    SETTING(ads_offset),
    SETTING(banners_disabled),
    SETTING(force_show_rewarded),
    SETTING(show_ad_loading_screen),
    SETTING(force_simulated_ads),
    SETTING(simulateAds),
    SETTING(ads_test_mode),
    SETTING(nativeutils_disabled),
    SETTING(lib_ads_logging_disabled),
    SETTING(gdpr_request),
    SETTING(gdpr_consent),
    SETTING(change_scene_max_counter),
    SETTING(preload_time_banner),
    SETTING(preload_time_interstitial),
    SETTING(preload_time_panel),
    SETTING(preload_time_video),
    SETTING(child_directed),
    SETTING(dff),
    SETTING(applovin_max),
    SETTING(ironsource_mediation),
    SETTING(ironsource_demandOnly),
    SETTING(ironsource_adquality),
    SETTING(ironsource_adquality_app_key),
    SETTING(inmobi_account_id),
    SETTING(mobvista_app_key),
    SETTING(house_ad_default_id),
    SETTING(appLongName),
    SETTING(appURL),
    SETTING(attachment_filename),
    SETTING(email_subject),
    SETTING(email_message),
};
#undef SETTING

}  // namespace

void override_setting(Settings& settings, std::string_view key, std::string_view json) {
    const auto* const found = std::ranges::find(keys, key, &Key::name);
    if (found == keys.end()) {
        throw std::invalid_argument(fmt::format("there is no setting \"{}\"", key));
    }
    // The JSON text null decodes to a value and passes the test below; only a text that fails to
    // decode is turned away there.
    const auto value = engine::json::decode(json);
    if (!value) {
        throw std::invalid_argument(fmt::format("the value for \"{}\" is not JSON (a text needs quotes)", key));
    }
    if (!found->set(settings, *value)) {
        throw std::invalid_argument(fmt::format("the setting \"{}\" cannot take that value", key));
    }
}

}  // namespace shell
