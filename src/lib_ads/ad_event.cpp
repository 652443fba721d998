/*
 * Turns event names and actions into text by using the enumerator's value as an index, so each
 * array must follow the order of its enum.
 */
#include "lib_ads/ad_event.hpp"

#include <array>
#include <cstddef>

namespace lib_ads {

std::string_view name_of(AdEventName name) {
    constexpr std::array names{"interstitial_event", "video_event", "banner_event", "panel_event", "native_ad_event"};
    return names.at(static_cast<std::size_t>(name));
}

std::string_view name_of(AdAction action) {
    constexpr std::array names{"preload", "show", "displayed", "clicked", "closed", "playback_ended", "is_loaded"};
    return names.at(static_cast<std::size_t>(action));
}

}  // namespace lib_ads
