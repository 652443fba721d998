/*
 * Maps ad types to their units and their load and show operations, and units to names and events,
 * all through constant tables. Most lookups use the enum value as an index, so a new enumerator
 * needs its row at the same position; only the lookup by name searches. Types may share a unit:
 * `interstitial_video` joins the interstitial unit but keeps its own video operations.
 */
#include "lib_ads/ad_unit.hpp"

#include <algorithm>

namespace lib_ads {
namespace {

using enum Operation;

// In the order of `AdType`.
constexpr std::array<AdKind, 5> kinds{{
    {AdType::interstitial, "interstitial", Unit::interstitial, load_interstitial, show_interstitial},
    {AdType::interstitial_video, "interstitial_video", Unit::interstitial, load_video, show_video},
    {AdType::rewarded_video, "rewarded_video", Unit::video, load_rewarded_video, show_rewarded_video},
    {AdType::banner, "banner", Unit::banner, load_banner, show_banner},
    {AdType::panel, "panel", Unit::panel, load_panel, show_panel},
}};

}  // namespace

const AdKind& kind_of(AdType type) {
    return kinds.at(static_cast<std::size_t>(type));
}

AdType ad_type_named(std::string_view name) {
    const auto* kind = std::ranges::find(kinds, name, &AdKind::name);
    return kind == kinds.end() ? AdType::other : kind->type;
}

std::string_view name_of(AdType type) {
    // `other` has no row, so it is answered before `kind_of` could throw.
    return type == AdType::other ? "other" : kind_of(type).name;
}

std::string_view name_of(Unit unit) {
    constexpr PerUnit<std::string_view> names{{"interstitial", "video", "banner", "panel"}};
    return names[unit];
}

// No unit maps to `native_ad_event`.
AdEventName event_of(Unit unit) {
    using enum AdEventName;
    constexpr PerUnit<AdEventName> events{{interstitial_event, video_event, banner_event, panel_event}};
    return events[unit];
}

}  // namespace lib_ads
