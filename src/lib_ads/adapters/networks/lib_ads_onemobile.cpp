/*
 * Describes an Android network with interstitials and banners, whose loads each need both `pid`
 * and `sid`.
 */
#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {

Network onemobile(const shell::Settings&) {
    // `init` needs the `pid` alone. The show and hide calls take no arguments, so they cannot tell
    // the plug-in which placement is meant.
    return {
        .editions = Editions::android,
        .start = {.settles = with_identifiers, .listens = with_identifiers},
        .steps =
            {
                {init, {"init", {need(pid)}}},
                {load_interstitial, {"load_interstitial", {need(pid), need(sid)}}},
                {show_interstitial, {"show_interstitial"}},
                {load_banner, {"load_banner", {need(pid), need(sid), y_align, banner_size}}},
                {show_banner, {"show_banner"}},
                {hide_banner, {"hide_banner"}},
            },
        .hears_system_events = true,
        .events = {interstitial_events(), banner_events()},
    };
}

}  // namespace lib_ads::adapters
