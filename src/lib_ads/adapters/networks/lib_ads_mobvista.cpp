/*
 * Describes a network with three full-screen kinds: interstitial, skippable video and rewarded
 * video, each with its own load and show calls.
 */
#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {

Network mobvista(const shell::Settings& settings) {
    // Each load needs the `sid`, but only the rewarded show needs identifiers again, with `tid`
    // before `sid`. Arguments go by position, so that order matters.
    return {
        .steps =
            {
                {init, {"init", {need(pid), settings.mobvista_app_key, gdpr_consent, gdpr_request}}},
                {load_interstitial, {"load_interstitial", {need(sid)}}},
                {show_interstitial, {"show_interstitial"}},
                {load_video, {"load_skippable_video", {need(sid)}}},
                {show_video, {"show_skippable_video"}},
                {load_rewarded_video, {"load_video", {need(sid)}}},
                {is_rewarded_video_ready, {"is_video_loaded", {need(sid)}}},
                {show_rewarded_video, {"show_video", {need(tid), need(sid)}}},
            },
        .hears_system_events = true,
        .dialect = {.dump_label = "MOBVISTA NATIVE ADS EVENT:"},
        .events = {interstitial_events(), rewarded_events()},
    };
}

}  // namespace lib_ads::adapters
