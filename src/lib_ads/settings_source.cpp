/*
 * Keeps an ad settings document at hand and renews it from the server when it is too old. refresh
 * loads the cached or built-in document, then either reports it through on_updated_ or turns to a
 * download, whose answer is checked, saved and loaded back before on_updated_ runs.
 */
#include "lib_ads/settings_source.hpp"

#include <chrono>

#include "engine/core/json.hpp"
#include "lib_ads/lib_ads_settings.hpp"
#include "shell/shell.hpp"
#include "shell/web.hpp"

namespace lib_ads {
namespace {

constexpr std::string_view cache_file = "lib_ads_settings.json";
constexpr Seconds one_hour = std::chrono::hours(1);

}  // namespace

SettingsSource::SettingsSource(Serving& serving, std::function<void()> on_updated)
    : serving_(serving), on_updated_(std::move(on_updated)) {}

void SettingsSource::refresh() {
    // Loading comes first because the check reads uh from the document and the request sends its
    // version.
    load_settings();
    if (should_update_settings()) {
        get_remote_settings();
    } else {
        on_updated_();
    }
}

void SettingsSource::get_remote_settings() {
    if (!serving_.settings.more_games_app_id || get_remote_settings_disabled) {
        return;
    }
    // download_settings_url replaces the whole address, query included.
    const std::string address = download_settings_url.value_or(request_address());
    serving_.debug("Download url: {}", address);
    request_ = serving_.engine.http.get(address, [this](const engine::HttpResponse& response) {
        take_answer(response);
        on_updated_();
    });
}

void SettingsSource::load_settings() {
    // A missing cache file is read as JSON null, which fails validation just as a cache for
    // another app id does, so the built-in settings follow.
    document_ = read_settings(serving_.shell.tables.loadTable(cache_file).value_or(nullptr), serving_.settings);
    if (document_.valid) {
        serving_.debug("remote settings file loaded");
        return;
    }
    document_ = read_settings(built_in_settings(), serving_.settings);
    serving_.debug("default settings file loaded");
}

bool SettingsSource::should_update_settings() const {
    bool fresh = false;
    if (const auto last_update = serving_.data.time_of(AdData::Stamp::last_update)) {
        // A clock set back gives a negative age, which would pass as fresh without abs. With uh at
        // 24, an age of 10 hours is fresh, while 30 hours, or a clock set back by 30, makes a
        // download due. With uh at 0 nothing is fresh.
        const Seconds age = std::chrono::abs(serving_.since(*last_update));
        serving_.debug("Time since last settings update: {:.0f}", age.count());
        fresh = !serving_.settings.debug && age < document_.uh * one_hour;
    }
    const bool due = !fresh && !get_remote_settings_disabled;
    serving_.debug("Should update settings: {}", due);
    return due;
}

std::string SettingsSource::get_settings_version() const {
    serving_.debug("Settings version: {}", document_.version);
    return document_.version;
}

std::string SettingsSource::request_address() const {
    const shell::Settings& settings = serving_.settings;
    shell::Query query{{"app", settings.more_games_app_id.value_or("")},
                       {"store", std::string(name_of(settings.targetPlatform))},
                       {"version", get_settings_version()}};
    shell::add_versions(query, settings, serving_.engine.config.build, serving_.engine.device.info());
    query.emplace_back("as", serving_.shell.session.as_query_value());
    return shell::web_address(settings, settings.main_server, "/ads/get_settings_v3.php", query);
}

void SettingsSource::take_answer(const engine::HttpResponse& response) {
    // No stamp is written here, so a failed request does not put off the next download.
    if (response.is_error) {
        serving_.debug("Remote settings download error!");
        return;
    }
    // Even an error page counts as an update, so that a struggling server is not asked again at every start.
    auto answer = engine::json::decode(response.body);
    if (!answer || !validate_settings(*answer, serving_.settings)) {
        serving_.data.stamp(AdData::Stamp::last_update, serving_.now());
        serving_.debug("No updated settings!");
        return;
    }
    // Good settings count as fetched only once saved, so that settings lost to a stop or a full disk are asked again.
    if (serving_.shell.tables.saveTable(*answer, cache_file)) {
        serving_.data.stamp(AdData::Stamp::last_update, serving_.now());
    }
    // The document is read back through the cache instead of being taken from the answer, so it
    // passes the same checks and fallback as at a refresh.
    load_settings();
    serving_.debug("Settings updated!");
}

}  // namespace lib_ads
