/*
 * Setters that store a value and report it through `changed`; setting the colour it already has
 * reports nothing.
 */
#include "engine/display/drawable.hpp"

#include <utility>

namespace engine {

void Drawable::set_color(Color color) {
    if (std::exchange(color_, color) != color) {
        changed();
    }
}

void Drawable::set_blend(Blend blend) {
    blend_ = blend;
    changed();
}

void Drawable::set_size(Size size) {
    box_size_ = size;
    changed();
}

}  // namespace engine
