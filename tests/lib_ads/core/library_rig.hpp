#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lib_ads/lib_ads_v2.hpp"
#include "support/shell_rig.hpp"

namespace lib_ads {

using namespace std::chrono_literals;
using engine::Json;

inline constexpr const char* settings_path = "/ads/get_settings_v3.php";

/// An entry whose `pid` is its provider key, unless `more` says otherwise.
Json entry(const std::string& provider, const Json& more = Json::object());
/// A document for every edition with ads that allows the hook name "go". An entry without `pr` gets its position.
Json document(std::vector<Json> entries, const Json& more = Json::object());

/// The ad library over adapters that do as the test says.
class LibraryRig : public test::ShellRig {
public:
    struct Network {
        std::optional<bool> answers_at_once;  ///< otherwise the test answers
        std::set<Operation> lacks;
        bool video_ready = true;
        std::vector<InitParams> inits;
        std::vector<engine::SystemEvent::Type> system_events;
    };

    explicit LibraryRig(shell::Edition edition = shell::Edition::play, bool debug = false,
                        const test::Options& options = {.device = "android-phone"});

    /// Makes the library and waits for it to start itself. Change `shell.settings` before.
    void launch();
    /// Launches, and answers the settings request with `settings`.
    void apply(const Json& settings);
    /// Applies `settings` and waits for the first preload of `unit`.
    void serve(const Json& settings, Unit unit = Unit::interstitial);

    /// Raises a core ad event.
    void raise(Unit unit, const std::string& provider, AdAction action, bool success = false);
    /// Answers the latest load.
    void fill(bool success = true);
    /// The "displayed" and "closed" of the latest interstitial shown.
    void watch();
    bool show(bool force = true) { return ads->interstitials.show_interstitial("go", {.force = force}); }
    /// The adapters' calls since this was last asked, each as the operation and the entry's `pid`: "load_video a".
    std::vector<std::string> calls() { return std::exchange(calls_, {}); }

    std::map<std::string, Network> networks;
    std::vector<std::string> loaded_adapters;
    HookEntry last_load;
    HookEntry last_show;
    std::vector<LibAdsV2Event> reports;
    std::vector<RewardedVideoEvent> video_reports;
    std::optional<AdsUtils> utils;
    std::optional<AdLibrary> ads;

private:
    class FakeAdapter;

    std::vector<std::string> calls_;
    engine::Subscription reporting_;
    engine::Subscription video_reporting_;
};

}  // namespace lib_ads
