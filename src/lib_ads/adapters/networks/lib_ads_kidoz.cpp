/*
 * Describes a network that is given its identifiers once, at `init`, so that its load and show
 * calls take no arguments. Its events use names of their own, which the tables below map to the
 * library's names and actions.
 */
#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {

Network kidoz(const shell::Settings&) {
    // In the interstitial chain the renames come after the addition, so they work on a list that
    // already holds the added row. The rewarded and "panelView" tables are written out in full:
    // for a rewarded video, "loaded" becomes "rewarded_loaded" with the action `preload` and true,
    // and "failed" becomes "rewarded_noads" with the same action and false. A new event name needs
    // its own row there.
    return {
        .start = {.reports = with_identifiers},
        .steps =
            {
                {init, {"init", {need(pid), need(sid)}}},
                {load_interstitial, {"load_interstitial"}},
                {show_interstitial, {"show_interstitial"}},
                {load_rewarded_video, {"load_video"}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
                {show_rewarded_video, {"show_video"}, {"is_video_loaded"}},
            },
        .dialect = {.names_provider = false},
        .events =
            {
                interstitial_events()
                    .with(noads_without_info)
                    .renamed("noads", "failed")
                    .renamed("opened", "displayed")
                    .without("clicked"),
                banner_events().renamed("noads", "failed").without("clicked"),
                {rewarded_type,
                 AdEventName::video_event,
                 {
                     {"loaded", "rewarded_loaded", AdAction::preload, true},
                     {"failed", "rewarded_noads", AdAction::preload, false},
                     {"displayed", "rewarded_displayed", AdAction::displayed},
                     {"reward", "rewarded_finished", AdAction::playback_ended, true},
                     rewarded_closed,
                 }},
                {"panelView",
                 AdEventName::panel_event,
                 {
                     {"loaded", "panel_loaded", AdAction::preload, true},
                     {"failed", "panel_noads", AdAction::preload, false},
                     {"displayed", "panel_displayed", AdAction::displayed},
                     {"closed", "panel_closed", AdAction::closed},
                 }},
            },
    };
}

}  // namespace lib_ads::adapters
