/*
 * Builds a matrix that scales, turns and places a plane about a pivot, and carries points and
 * rectangles through such matrices in either direction.
 */
#include "engine/display/transform.hpp"

#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

Transform placement(Point position, Point scale, double rotation, Point pivot) {
    const double cosine = rotation == 0 ? 1 : std::cos(glm::radians(rotation));
    const double sine = rotation == 0 ? 0 : std::sin(glm::radians(rotation));
    const Point x_axis = Point{cosine, sine} * scale.x;
    const Point y_axis = Point{-sine, cosine} * scale.y;
    // Solves origin + x_axis * pivot.x + y_axis * pivot.y = position: position (10, 0), scale 2
    // and pivot (5, 0) give origin (0, 0).
    const Point origin = position - x_axis * pivot.x - y_axis * pivot.y;
    return {x_axis.x, x_axis.y, 0, y_axis.x, y_axis.y, 0, origin.x, origin.y, 1};
}

Rect apply(const Transform& transform, const Rect& rect) {
    // All four corners are needed, since a turn can make any of them the outermost.
    const auto corner = [&](double x, double y) { return Rect::at(apply(transform, Point{x, y}), {}); };
    return corner(rect.left, rect.top)
        .united(corner(rect.right, rect.top))
        .united(corner(rect.right, rect.bottom))
        .united(corner(rect.left, rect.bottom));
}

Point unapply(const Transform& transform, Point p) {
    return apply(glm::inverse(transform), p);
}

}  // namespace engine
