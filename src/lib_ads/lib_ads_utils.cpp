/*
 * Reports ad events to analytics and keeps the advertising id on disk and in ADID. log writes each
 * event to the debug log but passes on only the actions in reported_actions. load_adid and
 * save_adid both leave the id in ADID, so later readers need no file access. The rest answers
 * questions about test devices and lists the networks that have a plugin.
 */
#include "lib_ads/lib_ads_utils.hpp"

#include <algorithm>
#include <array>

#include "engine/core/json.hpp"
#include "lib_ads/adapters/adapters.hpp"
#include "shell/shell.hpp"

namespace lib_ads {
namespace {

using shell::Edition;

struct ReportedAction {
    std::string_view action;
    std::string_view displayed_type;  ///< empty for what is not a display
};

// An action must be listed here to reach analytics at all. A type in the second column also makes
// it count as a display.
constexpr std::array<ReportedAction, 5> reported_actions{{
    {"interstitial_displayed", "interstitial"},
    {"interstitial_clicked", ""},
    {"rewarded_finished", ""},
    {"rewarded_displayed", "rewarded"},
    {"rewarded_clicked", ""},
}};

constexpr std::string_view house_category = "ads_zenori";
constexpr std::string_view separator = "--------------------------------------";

// The ids of the maker's own devices, 32 hexadecimal digits each: upper-case on Android, lower-case on iOS.
const std::vector<std::string> android_test_devices{};
const std::vector<std::string> ios_test_devices{};

bool is_android(Edition edition) {
    return edition == Edition::play || edition == Edition::amazon || edition == Edition::huawei;
}

}  // namespace

AdsUtils::AdsUtils(shell::Shell& shell)
    : use_android_plugins(is_android(shell.settings.targetPlatform)),
      gdpr_request(shell.settings.debug && shell.settings.gdpr_request),
      gdpr_consent(shell.settings.debug && shell.settings.gdpr_consent),
      shell_(shell),
      debug_(shell.log.tagged("LIB_ADS_UTILS")) {}

void AdsUtils::log(std::string_view category, std::string_view action) const {
    if (shell_.settings.lib_ads_logging_disabled) {
        return;
    }
    debug_(separator);
    shell_.log.print_r({{"category", category}, {"action", action}});
    debug_(separator);
    // An event without a category or an action has been written to the debug log by now, but goes
    // no further.
    if (category.empty() || action.empty()) {
        return;
    }
    const auto* reported = std::ranges::find(reported_actions, action, &ReportedAction::action);
    if (reported == reported_actions.end()) {
        debug_("event not logged (not on list): {} / {}", action, category);
        return;
    }
    shell::Analytics::Parameters parameters{{"network", std::string(category)}};
    // A "rewarded_displayed" from "admob" is sent twice: under its own name with the network, then
    // as "ad_displayed" with ad_type "rewarded" as well. From the house category only the first is
    // sent.
    shell_.analytics.logEvent(action, parameters);
    if (!reported->displayed_type.empty() && category != house_category) {
        parameters.emplace("ad_type", std::string(reported->displayed_type));
        shell_.analytics.logEvent("ad_displayed", parameters);
    }
}

// The result points to a list that lives as long as the program, so the caller must not free it.
// Null means that the edition has no list, which differs from an empty one.
const std::vector<std::string>* AdsUtils::get_test_devices(std::optional<Edition> edition) const {
    const Edition asked = edition.value_or(shell_.settings.targetPlatform);
    if (is_android(asked)) {
        return &android_test_devices;
    }
    if (asked == Edition::itunes) {
        return &ios_test_devices;
    }
    return nullptr;
}

std::optional<std::string> AdsUtils::load_adid() {
    const auto saved = shell_.tables.loadTable(ADID_FILENAME);
    // A missing file, a missing member and a value that is not text all count as no saved id, and
    // ADID then keeps what it had.
    auto id = saved ? engine::json::if_text(engine::json::member(*saved, "adid")) : std::nullopt;
    if (!id) {
        debug_("ADID not saved");
        return std::nullopt;
    }
    ADID = id;
    debug_("using saved ADID: {}", *id);
    return id;
}

void AdsUtils::save_adid(const std::string& id, bool uuid) {
    shell_.tables.saveTable({{"adid", id}, {"uuid", uuid}}, ADID_FILENAME);
    ADID = id;
    debug_("saved new ADID: {}", id);
}

void AdsUtils::delete_adid() {
    debug_("Delete adid file: {}", ADID_FILENAME);
    // Only the file goes; ADID keeps its value in memory.
    shell_.engine.files.remove(ADID_FILENAME);
}

void AdsUtils::get_lib_ads_config_json() const {
    engine::Json table;
    for (const adapters::Listing& network : adapters::listed_networks()) {
        // Networks with a plugin are entered under both Android editions alike. The table goes to
        // the log only, and nothing is saved.
        if (network.has_our_plugin()) {
            table["play"][std::string(network.key)] = true;
            table["amazon"][std::string(network.key)] = true;
        }
    }
    shell_.log.print_r(table);
    debug_(engine::json::encode(table));
}

}  // namespace lib_ads
