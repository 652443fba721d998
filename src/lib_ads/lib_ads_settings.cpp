/*
 * Builds an ad settings document from constants, so that ads can be chosen before any download.
 * Each edition in own_lists supplies a house placement and a network placement, entry turns a
 * placement into the JSON form, and built_in_settings files the pairs under "s" by edition.
 */
#include "lib_ads/lib_ads_settings.hpp"

#include <array>

#include "engine/core/json.hpp"
#include "shell/publisher.hpp"
#include "shell/settings.hpp"

namespace lib_ads {
namespace {

using engine::Json;
using namespace shell::publisher;

// Weight and cap are text, as the document holds them. The admob placements leave out the last
// three fields and so get an empty tid, a weight of "1" and a cap of "1".
struct Placement {
    const char* provider;
    const char* pid;
    const char* sid;
    const char* tid = "";
    const char* weight = "1";
    const char* cap = "1";
};

struct OwnList {
    const char* edition;
    const char* version;
    Placement house;  ///< a "chartboost" entry with a `tid` is served by the house ads
    Placement network;
};

constexpr Placement android_admob{"admob", android_admob_interstitial_id, android_admob_app_id};
constexpr Placement ios_admob{"admob", ios_admob_interstitial_id, ios_admob_app_id};

// The last two texts of a house placement are weight and cap, in that order: "play" has weight 3
// and cap 1, "itunes" weight 1 and cap 2. An edition without a row here gets no entries at all.
constexpr std::array<OwnList, 3> own_lists{{
    {"play",
     "25",
     {"chartboost", play_chartboost_app_id, play_chartboost_signature, play_house_ad_id, "3", "1"},
     android_admob},
    {"itunes",
     "5",
     {"chartboost", itunes_chartboost_app_id, itunes_chartboost_signature, itunes_house_ad_id, "1", "2"},
     ios_admob},
    {"amazon",
     "1",
     {"chartboost", amazon_chartboost_app_id, amazon_chartboost_signature, amazon_house_ad_id, "1", "1"},
     android_admob},
}};

Json entry(const Placement& placement, int priority, const char* version) {
    return {{"p", placement.provider},
            {"pid", placement.pid},
            {"sid", placement.sid},
            {"tid", placement.tid},
            {"t", "60"},
            {"s", 0},
            {"f", 0},
            {"pr", priority},
            {"we", placement.weight},
            {"v", version},
            {"par", ""},
            {"ty", "interstitial"},
            {"cap", placement.cap},
            {"mid", 0},
            {"fpe", 0}};
}

}  // namespace

Json built_in_settings() {
    Json document{{"c", "-- Default Country --"},
                  {"cc", "00"},
                  {"eu", "0"},
                  {"d", "2018-12-04"},
                  {"ts", "2018-12-05 15:33:54"},
                  {"a", shell::app_id_with_ads},
                  {"u", "1"},
                  {"uh", "6"},
                  {"h", "step_5, minigame_puzzle"},
                  {"tba", "120"}};
    for (const OwnList& list : own_lists) {
        // The numbers are the priorities, which put the house ad ahead of the network. Both
        // entries carry the version of their edition's row.
        document["s"][list.edition] = {entry(list.house, 1, list.version), entry(list.network, 2, list.version)};
    }
    return document;
}

}  // namespace lib_ads
