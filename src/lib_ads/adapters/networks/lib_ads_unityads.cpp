/*
 * Describes a network whose skippable video takes the place of an interstitial: it has no
 * interstitial steps, and the video is reported and answered under interstitial names.
 */
#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {

Network unityads(const shell::Settings&) {
    // Both shows name a query that gets the same `sid` as the show itself, and the rewarded one is
    // also the call behind `is_rewarded_video_ready`. The interstitial "closed" is renamed to
    // "finished" in the event table, so a change to either name must be made there.
    return {
        .at_load = {"SetDebugMode", {debug_mode, false}},
        .start = {.reports = with_identifiers, .settles = with_identifiers, .listens = with_identifiers_and_plugin},
        .steps =
            {
                {init, {"init", {need(pid), test_mode, gdpr_consent, gdpr_request}}},
                {load_video, {"load_skippable_video", {need(sid)}}},
                {show_video, {"show_skippable_video", {need(sid)}}, {"is_skippable_video_loaded", {sid}}},
                {load_rewarded_video, {"load_video", {need(sid)}}},
                {is_rewarded_video_ready, {"is_video_loaded", {need(sid)}}},
                {show_rewarded_video, {"show_video", {need(sid)}}, {"is_video_loaded", {sid}}},
            },
        .reporting = {.video_load = "interstitial_load", .video_show = "interstitial_show"},
        .dialect = {.dump_label = "UNITY ADS EVENT:", .other_type_line = "unknown event type: "},
        .events =
            {
                interstitial_events()
                    .with(noads_without_info)
                    .renamed("opened", "displayed")
                    .renamed("closed", "finished")
                    .without("clicked"),
                rewarded_events().without("show_video_error").without("clicked"),
            },
    };
}

}  // namespace lib_ads::adapters
