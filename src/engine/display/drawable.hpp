#pragma once

#include "engine/display/object.hpp"
#include "engine/ports/graphics.hpp"

namespace engine {

/// An object with a fill: a box of some size, centred on its own origin.
class Drawable : public Object {
public:
    Drawable(Stage& stage, Size size, Color color = white) : Object(stage), box_size_(size), color_(color) {}

    /// A shape's or a text's colour; a picture is multiplied by it.
    [[nodiscard]] Color color() const { return color_; }
    void set_color(Color color);
    [[nodiscard]] Blend blend() const { return blend_; }
    void set_blend(Blend blend);
    void set_size(Size size);

    [[nodiscard]] std::optional<Rect> extent() const override { return box(); }

protected:
    [[nodiscard]] Rect box() const { return Rect::centred(box_size_); }

private:
    Size box_size_;
    Color color_;
    Blend blend_;
};

}  // namespace engine
