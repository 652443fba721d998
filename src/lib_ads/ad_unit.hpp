#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "lib_ads/ad_event.hpp"
#include "lib_ads/adapter.hpp"

namespace lib_ads {

/// A kind of place for ads, with a road map of its own. `video` is the rewarded videos.
enum class Unit { interstitial, video, banner, panel };

inline constexpr std::array all_units{Unit::interstitial, Unit::video, Unit::banner, Unit::panel};

/// One value for each unit, in the order of `all_units`.
template <class T>
struct PerUnit {
    std::array<T, all_units.size()> values{};

    T& operator[](Unit unit) { return values[static_cast<std::size_t>(unit)]; }
    const T& operator[](Unit unit) const { return values[static_cast<std::size_t>(unit)]; }
};

/// How the hook entries of one type are served.
struct AdKind {
    AdType type;
    std::string_view name;  ///< as `ty` spells it
    Unit unit;
    Operation load;
    Operation show;
};

/// Throws for `AdType::other`, which joins no road map.
const AdKind& kind_of(AdType type);
AdType ad_type_named(std::string_view name);
std::string_view name_of(AdType type);
std::string_view name_of(Unit unit);

/// The event by which adapters report to a unit.
AdEventName event_of(Unit unit);

}  // namespace lib_ads
