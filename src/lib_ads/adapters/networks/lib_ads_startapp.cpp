/*
 * Describes an Android network that is identified by the `pid` given at `init` and by nothing
 * after that.
 */
#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {

Network startapp(const shell::Settings&) {
    // No load names a placement, so two entries with different identifiers lead to the same calls.
    // The banner load passes only the edge.
    return {
        .editions = Editions::android,
        .steps =
            {
                {init, {"init", {need(pid)}}},
                {load_interstitial, {"load_interstitial"}},
                {show_interstitial, {"show_interstitial"}},
                {load_rewarded_video, {"load_video"}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
                {show_rewarded_video, {"show_video"}},
                {load_banner, {"load_banner", {y_align}}},
                {show_banner, {"show_banner"}},
                {hide_banner, {"hide_banner"}},
            },
        .hears_system_events = true,
        .events = {interstitial_events(), rewarded_events(), banner_events()},
    };
}

}  // namespace lib_ads::adapters
