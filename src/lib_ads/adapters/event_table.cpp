/*
 * Maps the status of a native ad event to an analytics action and a core ad event, and derives a
 * network's variant from the standard tables. The deriving methods return changed copies, so they
 * can be chained and leave their source alone. The texts are views, so they must point to storage
 * that outlives the tables, such as literals.
 */
#include "lib_ads/adapters/event_table.hpp"

#include <algorithm>

namespace lib_ads::adapters {

// A click has no core action, so it concerns the ads utility alone.
EventTable interstitial_events() {
    return {interstitial_type,
            AdEventName::interstitial_event,
            {
                {"loaded", "interstitial_loaded", AdAction::preload, true},
                {"noads", "interstitial_noads", AdAction::preload, false, Translation::Copies::info},
                {"opened", "interstitial_displayed", AdAction::displayed},
                {"closed", "interstitial_closed", AdAction::closed},
                {"clicked", "interstitial_clicked"},
            }};
}

// Playback can end in three ways here, and only "show_video_finished" counts as a success.
// "closed" has no row unless a network adds `rewarded_closed`.
EventTable rewarded_events() {
    return {rewarded_type,
            AdEventName::video_event,
            {
                {"loaded", "rewarded_loaded", AdAction::preload, true},
                {"noads", "rewarded_noads", AdAction::preload, false},
                {"show_video_started", "rewarded_displayed", AdAction::displayed},
                {"show_video_finished", "rewarded_finished", AdAction::playback_ended, true},
                {"show_video_error", "rewarded_error", AdAction::playback_ended, false},
                {"show_video_aborted", "rewarded_aborted", AdAction::playback_ended, false},
                {"clicked", "rewarded_clicked"},
            }};
}

// Unlike the other two tables, a banner's load result is raised as `show`, not `preload`.
EventTable banner_events() {
    return {banner_type,
            AdEventName::banner_event,
            {
                {"loaded", "banner_loaded", AdAction::show, true},
                {"noads", "banner_noads", AdAction::show, false},
                {"clicked", "banner_clicked"},
            }};
}

// The pointer leads into `rows` and is lost when the table is changed or destroyed.
const Translation* EventTable::find(std::string_view status) const {
    const auto found = std::ranges::find(rows, status, &Translation::status);
    return found == rows.end() ? nullptr : &*found;
}

EventTable EventTable::with(Translation row) const {
    // Removing the old row first keeps one row per status.
    // `interstitial_events().with(noads_without_info)` still has five rows, with "noads" now last.
    EventTable changed = without(row.status);
    changed.rows.push_back(row);
    return changed;
}

EventTable EventTable::without(std::string_view status) const {
    EventTable changed = *this;
    std::erase_if(changed.rows, [&](const Translation& row) { return row.status == status; });
    return changed;
}

// Only the word to match changes. After `renamed("closed", "dismissed")`, "dismissed" gives what
// "closed" gave, and "closed" finds nothing. An unknown status leaves the copy equal to the
// source.
EventTable EventTable::renamed(std::string_view status, std::string_view its_word) const {
    EventTable changed = *this;
    for (Translation& row : changed.rows) {
        if (row.status == status) {
            row.status = its_word;
        }
    }
    return changed;
}

}  // namespace lib_ads::adapters
