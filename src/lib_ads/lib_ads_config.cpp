/*
 * Turns the ads_provider_mode of a build into the set of provider keys. Two modes are fixed pairs
 * that never consult the table, "config" takes the platform's entries from it, and any other mode
 * gives an empty set.
 */
#include "lib_ads/lib_ads_config.hpp"

#include "engine/core/json.hpp"

namespace lib_ads {
namespace {

// A provider marked false and one left out come to the same: "avocarrot" is false under "play" and
// absent under "itunes", and is selected for neither. The flags matter in "config" mode only, so
// "chartboost" is false throughout and still part of the "appodeal" pair.
constexpr std::string_view provider_table = R"({
    "play": {
        "zenori": true, "adcolony": true, "admob": true, "applovin": true, "avocarrot": false, "chartboost": false,
        "fyber": false, "inmobi": true, "ironsource": true, "kidoz": true, "mobvista": false, "mytarget": false,
        "onemobile": false, "smaato": false, "startapp": false, "superawesome": true, "unityads": true, "vungle": true
    },
    "amazon": {
        "zenori": true, "adcolony": true, "admob": true, "applovin": false, "avocarrot": false, "chartboost": false,
        "fyber": false, "inmobi": false, "ironsource": false, "kidoz": false, "mobvista": false, "mytarget": false,
        "onemobile": false, "smaato": false, "startapp": false, "superawesome": false, "unityads": false,
        "vungle": false
    },
    "itunes": {
        "zenori": true, "adcolony": false, "admob": true, "applovin": true, "chartboost": false, "inmobi": true,
        "ironsource": false, "kidoz": true, "mobvista": false, "mytarget": false, "superawesome": true,
        "unityads": true, "vungle": true
    },
})";

}  // namespace

std::set<std::string> provider_list(const shell::Settings& settings) {
    if (settings.ads_provider_mode == "fyber") {
        return {"fyber", "admob"};
    }
    if (settings.ads_provider_mode == "appodeal") {
        return {"appodeal", "chartboost"};
    }
    std::set<std::string> providers;
    if (settings.ads_provider_mode == "config") {
        const engine::Json table = engine::json::decode(provider_table).value();
        for (const auto& provider : engine::json::member(table, name_of(settings.targetPlatform)).items()) {
            // Only a value of true selects a key. "ironsource", for one, is true under "play" and
            // false under "amazon".
            if (provider.value() == true) {
                providers.insert(provider.key());
            }
        }
    }
    return providers;
}

}  // namespace lib_ads
