/*
 * Measures text at the screen's scale to size its box, and renders it when painted, at the density
 * it is painted at. The texture is kept until the text or that density changes.
 */
#include "engine/display/text.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/stage.hpp"

namespace engine {

Text::Text(Stage& stage, std::string text, TextStyle style)
    : Drawable(stage, {}, style.color), text_(std::move(text)), style_(std::move(style)) {
    // Settled before measuring, because `layout` needs a font whose path can be found.
    if (!stage.files().exists(style_.font, Directory::resources)) {
        style_.font = system_font;
    }
    measure();
}

void Text::set_text(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        measure();
    }
}

TextLayout Text::layout(double pixels_per_unit) const {
    return {text_, *stage().files().path(style_.font, Directory::resources), style_.size * pixels_per_unit,
            static_cast<int>(std::lround(style_.wrap_width * pixels_per_unit)), style_.align};
}

void Text::measure() {
    const double scale = stage().screen().scale();
    const PixelSize pixels = stage().graphics().measure_text(layout(scale));
    // Dropped here because `paint` compares only densities and would go on showing the old words.
    texture_.reset();
    set_size({pixels.width / scale, pixels.height / scale});
}

void Text::paint(const Painter& painter) {
    constexpr double longest_side = 0.9 * Graphics::max_image_side;
    // Keeps the longer side within nine tenths of the largest image, at the cost of sharpness. The
    // 1.0 avoids dividing by zero for an empty box.
    const double density = std::min(painter.density(), longest_side / std::max({box().width(), box().height(), 1.0}));
    // Letters under one pixel are skipped: size 12 at density 0.05 is 0.6.
    if (text_.empty() || density * style_.size < 1) {
        return;
    }
    if (!texture_ || texture_density_ != density) {
        const TextLayout wanted = layout(density);
        Graphics& graphics = stage().graphics();
        // The source holds its own copy of the layout, so it doesn't depend on this object's later
        // text.
        texture_ = stage().textures().make(graphics.measure_text(wanted),
                                           [&graphics, wanted] { return graphics.render_text(wanted); });
        texture_density_ = density;
    }
    const auto [width, height] = texture_->pixels();
    // Dividing by the density turns pixels back into units: 300 pixels at density 2 span 150.
    painter.aligned_picture(*texture_, Rect::centred({width / density, height / density}), color(), blend());
}

void Text::describe(const Describer& describer) const {
    describer.add({.kind = Leaf::Kind::text, .text = text_, .box = box(), .alpha = color().a});
}

}  // namespace engine
