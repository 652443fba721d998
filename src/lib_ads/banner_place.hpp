#pragma once

#include "lib_ads/serving.hpp"

namespace lib_ads {

/// Whether banners run at all.
inline bool banners_enabled(const Serving& serving) {
    return serving.ad_unit_enabled(Unit::banner) && !serving.settings.banners_disabled;
}

/// The first banner entry chooses the edge for everything that the library itself draws.
inline bool banner_at_bottom(const Serving& serving) {
    const auto& hooks = serving.road_map[Unit::banner].hooks;
    return !hooks.empty() && hooks.front().yAlign == "bottom";
}

}  // namespace lib_ads
