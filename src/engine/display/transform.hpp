#pragma once

#include <glm/ext/matrix_double3x3.hpp>

#include "engine/core/geometry.hpp"

namespace engine {

/// Maps points of one coordinate space into another; `outer * inner` applies `inner` first.
using Transform = glm::dmat3;

/// Takes `pivot` to `position`, scaling and then turning clockwise (in degrees) about it.
Transform placement(Point position, Point scale = {1, 1}, double rotation = 0, Point pivot = {0, 0});

inline Point apply(const Transform& t, Point p) {
    return {t[0][0] * p.x + t[1][0] * p.y + t[2][0], t[0][1] * p.x + t[1][1] * p.y + t[2][1]};
}
/// The upright box around the transformed rectangle.
Rect apply(const Transform& transform, const Rect& rect);
/// The point that `transform` takes to `p`; not finite when it flattens the plane.
Point unapply(const Transform& transform, Point p);

}  // namespace engine
