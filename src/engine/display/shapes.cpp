/*
 * Paints rectangles, lines and circles as untextured quads in the object's own coordinates. A line
 * is a rectangle whose size, position and rotation are worked out once from its end points. A
 * circle is made of rings, first the fill and then the outline over it, each cut into segments and
 * bands.
 */
#include "engine/display/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>

#include "engine/display/painter.hpp"

namespace engine {

void Rectangle::paint(const Painter& painter) {
    painter.fill(box(), color(), blend());
}

void Rectangle::describe(const Describer& describer) const {
    describer.add({.box = box(), .alpha = color().a});
}

Line::Line(Stage& stage, Point from, Point to, double width, Color color)
    : Rectangle(stage, {glm::distance(from, to), width}, color) {
    // The box turns about its centre, so it is placed at the midpoint: from (0, 0) to (3, 4) it is
    // 5 long, at (1.5, 2), turned by about 53 degrees.
    set_position((from + to) / 2.0);
    set_rotation(glm::degrees(std::atan2(to.y - from.y, to.x - from.x)));
}

Circle::Circle(Stage& stage, double radius, Color fill) : Drawable(stage, {2 * radius, 2 * radius}, fill) {}

void Circle::set_stroke(double width, Color color) {
    stroke_width_ = width;
    stroke_color_ = color;
    changed();
}

void Circle::paint(const Painter& painter) {
    const double radius = box().right;
    paint_ring(painter, 0, radius, color());
    paint_ring(painter, radius - stroke_width_ / 2, radius + stroke_width_ / 2, stroke_color_);
}

void Circle::paint_ring(const Painter& painter, double inner, double outer, Color color) const {
    if (color.a <= 0 || outer <= inner || painter.density() <= 0) {
        return;
    }
    // Each rim fades out over one pixel, which smooths it.
    const double fringe = std::min(0.5 / painter.density(), (outer - inner) / 2);
    const Color clear{color.r, color.g, color.b, 0};
    const bool hollow = inner > 0;
    // At density 1 a ring from 8 to 12 has rims at 7.5, 8.5, 11.5 and 12.5: fade in, solid, fade
    // out. A disc starts its solid part at the centre and leaves the first rim unused.
    const std::array<std::pair<double, Color>, 4> rims{{{inner - fringe, clear},
                                                        {hollow ? inner + fringe : 0, color},
                                                        {outer - fringe, color},
                                                        {outer + fringe, clear}}};
    // Grows with the square root of the radius in pixels: 100 pixels give 40 segments, while 9 or
    // fewer give 12 and 576 or more give 96.
    const int segments = static_cast<int>(std::clamp(4 * std::sqrt(outer * painter.density()), 12.0, 96.0));
    Point from{1, 0};
    for (int segment = 1; segment <= segments; ++segment) {
        const double angle = 2 * std::numbers::pi * segment / segments;
        const Point to{std::cos(angle), std::sin(angle)};
        for (std::size_t band = hollow ? 1 : 2; band < rims.size(); ++band) {
            const auto& [near, near_color] = rims[band - 1];
            const auto& [far, far_color] = rims[band];
            painter.fill(std::array<Painter::Corner, 4>{{{from * near, near_color},
                                                         {from * far, far_color},
                                                         {to * far, far_color},
                                                         {to * near, near_color}}},
                         blend());
        }
        // Neighbouring segments share the very same points, so no gap opens between them.
        from = to;
    }
}

void Circle::describe(const Describer& describer) const {
    // The stronger alpha counts, so a circle with only an outline is still listed.
    describer.add({.box = box(), .alpha = std::max(color().a, stroke_color_.a)});
}

}  // namespace engine
