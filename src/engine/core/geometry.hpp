/*
 * Plain value types for positions, sizes, rectangles and colours, compared member by member. A
 * rectangle is stored as its four edges, and its width, height, size and centre are worked out
 * from them on demand. Nothing orders the edges, so a rectangle may be inverted; empty() is the
 * test for that.
 */
#pragma once

#include <algorithm>
#include <glm/ext/vector_double2.hpp>

namespace engine {

/// A position or an offset in content units; y points down.
using Point = glm::dvec2;

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Rect centred(Size size, Point centre = {0, 0}) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }
    static Rect at(Point top_left, Size size) {
        return {top_left.x, top_left.y, top_left.x + size.width, top_left.y + size.height};
    }

    [[nodiscard]] double width() const { return right - left; }
    [[nodiscard]] double height() const { return bottom - top; }
    [[nodiscard]] Size size() const { return {width(), height()}; }
    // Written as a negation so that a NaN edge counts as empty too. A rectangle of zero width is
    // empty, though contains() still accepts points on its edge.
    [[nodiscard]] bool empty() const { return !(right > left && bottom > top); }
    /// The point at these fractions of the width and the height.
    [[nodiscard]] Point point_at(Point fraction) const {
        return {left + fraction.x * width(), top + fraction.y * height()};
    }
    [[nodiscard]] Point centre() const { return point_at({0.5, 0.5}); }
    /// Edges count as inside.
    [[nodiscard]] bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    [[nodiscard]] Rect united(const Rect& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    // Rectangles that do not overlap give inverted edges: 0 to 10 met with 20 to 30 yields left 20
    // and right 10, which empty() reports.
    [[nodiscard]] Rect intersected(const Rect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Components from 0 to 1, not premultiplied; anything beyond is drawn as the nearer limit.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    // Takes components from 0 to 255 and gives full opacity: 51 becomes 0.2.
    static constexpr Color from_bytes(double r, double g, double b) { return {r / 255, g / 255, b / 255, 1}; }

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color transparent{0, 0, 0, 0};

}  // namespace engine
