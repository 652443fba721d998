#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.hpp"

namespace host {

/// Whole pixels, edges exclusive on the right and at the bottom.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    [[nodiscard]] PixelBox intersected(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    /// The smallest that holds both; an empty one holds nothing.
    [[nodiscard]] PixelBox united(const PixelBox& other) const {
        if (empty()) {
            return other;
        }
        if (other.empty()) {
            return *this;
        }
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

/// A whole number of pixels, `value` held between `low` and `high`: `low` when it is not a number.
inline int pixel_within(double value, int low, int high) {
    return value > low ? static_cast<int>(std::min(value, static_cast<double>(high))) : low;
}

/// A clip rectangle in whole pixels, each edge rounded to the nearest, as both back ends clip. An edge far beyond any
/// screen stops there, and one before the first pixel, or one that is not a number, at the first.
inline PixelBox clip_pixels(const engine::Rect& rect) {
    static constexpr int far_off = 1 << 15;
    const auto pixel = [](double edge) { return pixel_within(std::round(edge), 0, far_off); };
    return {pixel(rect.left), pixel(rect.top), pixel(rect.right), pixel(rect.bottom)};
}

}  // namespace host
