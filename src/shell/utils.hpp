#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/random.hpp"
#include "engine/display/group.hpp"
#include "engine/ports/device.hpp"

namespace shell {

/// "1:05:09". A negative time counts as none.
std::string formatTime(std::int64_t seconds);

/// Local time less UTC, in seconds.
inline int get_timezone(const engine::Device& device) {
    return device.utc_offset();
}

/// -1 for a negative value, otherwise 1.
constexpr int get_direction(double value) {
    return value < 0 ? -1 : 1;
}

/// Requests are simply tried, and their failures handled.
constexpr bool testNetworkConnection() {
    return true;
}

/// 1 or -1.
int random_sign(engine::Random& random);
/// A whole number from `low` to `high` other than `unwanted`; `low` when there is no other to draw.
int different_random(engine::Random& random, int low, int high, int unwanted);
/// The same from 1.
int different_random(engine::Random& random, int high, int unwanted);

template <class List>
List& shuffle_array(engine::Random& random, List& list) {
    const auto first = std::begin(list);
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        std::iter_swap(first + last, first + random.integer(0, last));
    }
    return list;
}

/// Up to four components from 0 to 255 as a colour; a missing one is full.
engine::Color rgb2unit(std::span<const double> components);

struct ThumbMaskOptions {
    double scale = 1;
    engine::Point offset{0, 0};
};

/// Masks `object` with the variant of the picture `base` (a name without ".png") that suits the screen.
void set_thumb_mask(engine::Group& object, std::string_view base, const ThumbMaskOptions& options = {});

}  // namespace shell
