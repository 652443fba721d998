#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/time.hpp"

namespace lib_ads {

/// The provider key of the house ads.
inline constexpr const char* house_provider = "zenori";

/// What a hook entry's `ty` names.
enum class AdType { interstitial, interstitial_video, rewarded_video, banner, panel, other };

/// How often a rewarded video may be shown at one hook name. A limit of 0 or less switches the hook name off.
struct ShowLimits {
    std::optional<double> shows_per_day;
    std::optional<double> shows_per_hour;
};

/// One ad placement of one provider. An identifier that the document gives as "" is present.
struct HookEntry {
    static constexpr double DEFAULT_CAP = 1;

    std::string p;                      ///< the provider key
    std::optional<std::string> p_orig;  ///< the key in the document, when it was remapped
    std::optional<std::string> pid;
    std::optional<std::string> sid;
    std::optional<std::string> tid;
    AdType ty = AdType::other;
    double pr = 0;             ///< priority: lower comes first
    double cap = DEFAULT_CAP;  ///< shows in one pass of the road map
    double mid = 0;            ///< entries with the same one, other than 0, share their shown count
    bool fpe = false;          ///< is passed over right after an ad of the same provider
    bool s = false;            ///< may be shown at the first opportunity of the run

    // Extra settings of the placement, which usually come in its `par`.
    std::optional<std::string> yAlign;
    std::optional<std::string> size;
    std::optional<std::string> banner_size;
    std::optional<double> banner_width;
    std::optional<double> banner_height;
    std::optional<std::string> url_params;
    std::map<std::string, ShowLimits> limits;  ///< by hook name

    // The library's bookkeeping, which no document can set.
    int displayed = 0;     ///< shows in the current pass
    bool success = false;  ///< the last preload answer
    std::optional<engine::EpochSeconds> last_try;
};

/// What an adapter is started with.
struct InitParams {
    std::optional<std::string> pid;
    std::optional<std::string> sid;
    std::optional<std::string> tid;
    /// For "adcolony" and "vungle" this stands in place of `sid`: the `sid` of each of their entries.
    std::optional<std::vector<std::string>> sid_list;
    /// For "appodeal": the types of its entries.
    std::set<AdType> types;
    std::optional<bool> restrict_device_id;
};

}  // namespace lib_ads
