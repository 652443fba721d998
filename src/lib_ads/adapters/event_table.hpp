#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lib_ads/ad_event.hpp"

namespace lib_ads::adapters {

/// What one `status` of a native ad event becomes.
struct Translation {
    enum class Copies { nothing, info, data };

    std::string_view status;
    std::string_view analytics;      ///< the action for the ads utility; empty: none
    std::optional<AdAction> action;  ///< nothing: no core ad event is raised
    bool success = false;
    Copies copies = Copies::nothing;  ///< the field of the native event that is passed on
};

/// The translations for one `type` of native ad event.
struct EventTable {
    std::string_view type;
    AdEventName raises = AdEventName::interstitial_event;
    std::vector<Translation> rows;

    /// The row for a status, or null.
    [[nodiscard]] const Translation* find(std::string_view status) const;

    // How a network's table differs from a standard one.
    /// Adds a row, in place of any for the same status.
    [[nodiscard]] EventTable with(Translation row) const;
    [[nodiscard]] EventTable without(std::string_view status) const;
    /// The network says `its_word` for `status`.
    [[nodiscard]] EventTable renamed(std::string_view status, std::string_view its_word) const;
};

inline constexpr std::string_view interstitial_type = "interstitial";
inline constexpr std::string_view rewarded_type = "rewardedVideo";
inline constexpr std::string_view banner_type = "banner";

// The standard tables.
EventTable interstitial_events();
EventTable rewarded_events();
EventTable banner_events();

// Rows that several networks add to them.
inline constexpr Translation noads_without_info{"noads", "interstitial_noads", AdAction::preload, false};
inline constexpr Translation rewarded_closed{"closed", "rewarded_closed", AdAction::closed};
inline constexpr Translation rewarded_cancelled{"show_video_cancelled", "rewarded_cancelled", AdAction::playback_ended,
                                                false};

}  // namespace lib_ads::adapters
