/*
 * Plain coloured shapes that draw themselves without a texture, `Line` reusing the painting of
 * `Rectangle`.
 */
#pragma once

#include "engine/display/drawable.hpp"

namespace engine {

class Rectangle : public Drawable {
public:
    using Drawable::Drawable;

protected:
    void paint(const Painter& painter) override;
    void describe(const Describer& describer) const override;
};

/// A straight line between two points of its parent.
class Line : public Rectangle {
public:
    Line(Stage& stage, Point from, Point to, double width = 1, Color color = white);
};

class Circle : public Drawable {
public:
    Circle(Stage& stage, double radius, Color fill = white);

    /// An outline centred on the rim.
    void set_stroke(double width, Color color);

protected:
    void paint(const Painter& painter) override;
    void describe(const Describer& describer) const override;

private:
    // Paints the band between two radii; an `inner` of 0 or less makes it a full disc.
    void paint_ring(const Painter& painter, double inner, double outer, Color color) const;

    // Half of it lies on each side of the rim, and 0 paints no outline.
    double stroke_width_ = 0;
    Color stroke_color_ = transparent;
};

}  // namespace engine
