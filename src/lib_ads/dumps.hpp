#pragma once

#include "engine/core/json_fwd.hpp"
#include "lib_ads/ad_unit.hpp"
#include "lib_ads/road_map.hpp"

/// The library's records as tables, for the debug output. Absent fields are left out.
namespace lib_ads {

engine::Json dump_of(const AdEvent& event);
engine::Json dump_of(const HookEntry& hook);
engine::Json dump_of(const PerUnit<RoadMap>& road_maps);

}  // namespace lib_ads
