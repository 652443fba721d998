/*
 * Describes Avocarrot's calls and events for Android, and adds an adapter that can also ask for
 * rewarded readiness through a listener.
 */
#include "lib_ads/adapters/networks/lib_ads_avocarrot.hpp"

#include "engine/core/json.hpp"

namespace lib_ads::adapters {

Network avocarrot(const shell::Settings&) {
    // Loads need a `pid`, while shows take no arguments. The interstitial show first asks
    // `is_interstitial_ready`, and a false answer keeps it from being sent.
    return {
        .editions = Editions::android,
        .steps =
            {
                {init, {"init", {test_mode}}},
                {load_interstitial, {"load_interstitial", {need(pid)}}},
                {show_interstitial, {"show_interstitial"}, {"is_interstitial_ready"}},
                {load_rewarded_video, {"load_video", {need(pid)}}},
                {is_rewarded_video_ready, {"is_video_ready"}},
                {show_rewarded_video, {"show_video"}},
                {load_banner, {"load_banner", {need(pid), y_align, banner_size}}},
                {show_banner, {"show_banner"}},
                {hide_banner, {"hide_banner"}},
            },
        .hears_system_events = true,
        .events = {interstitial_events().renamed("opened", "displayed"), rewarded_events().without("show_video_error"),
                   banner_events()},
        .adapter = make<AvocarrotAdapter>,
    };
}

void AvocarrotAdapter::is_rewarded_video_ready_check_async() {
    debug_("is_rewarded_video_ready_check_async");
    // Returns before the answer is known, so the flag keeps its old value until the listener runs.
    // Preload events and rewarded shows write to the same flag.
    link_.ask_later("is_video_loaded", engine::Json::array(),
                    [this](bool loaded) { rewarded_video_preloaded_ = loaded; });
}

}  // namespace lib_ads::adapters
