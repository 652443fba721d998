/*
 * Describes a network that gets only the consent values at `init` and a `sid` with each load.
 */
#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {

Network mytarget(const shell::Settings&) {
    // The "not implemented" texts belong to the banner calls themselves, inside their inner
    // braces. The `{}` before a text stands for an empty argument list and keeps the text in third
    // place.
    return {
        .steps =
            {
                {init, {"init", {gdpr_consent, gdpr_request}}},
                {load_interstitial, {"load_interstitial", {need(sid)}}},
                {show_interstitial, {"show_interstitial"}},
                {load_rewarded_video, {"load_video", {need(sid)}}},
                {show_rewarded_video, {"show_video"}},
                {load_banner, {"load_banner", {need(sid), y_align}, "load_banner not implemented"}},
                {show_banner, {"show_banner", {}, "show_banner not implemented"}},
                {hide_banner, {"hide_banner", {}, "hide_banner not implemented"}},
            },
        .hears_system_events = true,
        .events = {interstitial_events(), rewarded_events(), banner_events()},
    };
}

}  // namespace lib_ads::adapters
