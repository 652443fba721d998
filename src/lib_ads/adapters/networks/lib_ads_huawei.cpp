/*
 * Describes an Android network that gets the consent values at `init` and the placement's `pid`
 * only with each load.
 */
#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {

Network huawei(const shell::Settings&) {
    // The interstitial show names a query for readiness, while the rewarded show leaves that place
    // empty. Its `{}` must stay, or the text after it would land in the query's place.
    return {
        .editions = Editions::android,
        .steps =
            {
                {init, {"init", {gdpr_consent, gdpr_request}}},
                {load_interstitial, {"load_interstitial", {need(pid)}}},
                {show_interstitial, {"show_interstitial"}, {"is_interstitial_loaded"}, "interstitial not ready"},
                {load_rewarded_video, {"load_video", {need(pid)}}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
                {show_rewarded_video, {"show_video"}, {}, "rewarded not ready"},
            },
        .events = {interstitial_events().renamed("opened", "displayed"),
                   rewarded_events().without("show_video_aborted").with(rewarded_cancelled)},
        .panel = {.raises_info_event = true},
    };
}

}  // namespace lib_ads::adapters
