/*
 * Draws a picture into its box: whole, as one frame of a sheet, or repeated as tiles. The setters
 * store what `paint` reads later and report the change. A blur replaces the picture's texture but
 * keeps the sharp one as its source, and a sprite is an image whose frame a repeating timer
 * advances.
 */
#include "engine/display/image.hpp"

#include <algorithm>
#include <utility>

#include "engine/display/blur.hpp"
#include "engine/display/stage.hpp"

namespace engine {

std::vector<Rect> Grid::frames() const {
    std::vector<Rect> all;
    for (int i = 0; i < count; ++i) {
        // Frames run along the rows: with 3 columns, number 4 is in row 1, column 1. With a margin
        // of 2, a width of 10 and a gap of 1, its left edge is at 2 + 11 = 13.
        const int row = i / columns;
        const int column = i % columns;
        all.push_back(Rect::at({margin + column * (frame.width + gap), margin + row * (frame.height + gap)}, frame));
    }
    return all;
}

Sheet make_sheet(Picture picture, Size content_size, std::vector<Rect> frames) {
    return std::make_shared<const ImageSheet>(ImageSheet{std::move(picture), content_size, std::move(frames)});
}

Image::Image(Stage& stage, std::string_view file, std::optional<Size> size)
    : Image(stage, stage.textures().require(file), size) {}

Image::Image(Stage& stage, Picture picture, std::optional<Size> size)
    : Drawable(stage, size.value_or(picture.size)), picture_(std::move(picture)) {}

// Frames count from 1. `at` runs even when a size is given, so a frame that the sheet lacks throws
// here.
Image::Image(Stage& stage, const Sheet& sheet, int frame, std::optional<Size> size)
    : Drawable(stage, size.value_or(sheet->frames.at(frame - 1).size())),
      picture_(sheet->picture),
      sheet_(sheet),
      frame_(frame) {}

void Image::set_repeat(Size tile) {
    tile_ = tile;
    changed();
}

void Image::set_blur(double horizontal, double vertical) {
    const Point width{horizontal, vertical};
    // Keeps the first texture, so that a later blur starts from it and not from an already blurred
    // one.
    if (!sharp_) {
        sharp_ = picture_.texture;
    }
    // The size is given at once and the function supplies the pixels. It holds the sharp texture
    // itself, not this image, and answers nothing when that has no bitmap to give.
    picture_.texture = stage().textures().make(blurred_size(sharp_->pixels(), width), [sharp = sharp_, width] {
        const auto bitmap = sharp->bitmap();
        return bitmap ? std::optional(blurred(*bitmap, width)) : std::nullopt;
    });
    changed();
}

void Image::set_frame(int frame) {
    frame_ = frame;
    changed();
}

void Image::paint(const Painter& painter) {
    // Tiles repeat the whole texture, so a sheet's frame plays no part here.
    if (tile_) {
        paint_tiles(painter, *tile_);
        return;
    }
    Rect region = Painter::whole_texture;
    if (sheet_) {
        const Rect& frame = sheet_->frames[frame_ - 1];
        const auto [width, height] = sheet_->content_size;
        // Texture coordinates are fractions of the sheet: a frame from 100 to 200 on a width of
        // 400 becomes 0.25 to 0.5.
        region = {frame.left / width, frame.top / height, frame.right / width, frame.bottom / height};
    }
    painter.picture(*picture_.texture, box(), region, color(), blend());
}

// Needs a tile with both sides above zero, since the loops advance by them.
void Image::paint_tiles(const Painter& painter, Size tile) const {
    const Rect all = box();
    for (int row = 0; row * tile.height < all.height(); ++row) {
        for (int column = 0; column * tile.width < all.width(); ++column) {
            const Point corner{all.left + column * tile.width, all.top + row * tile.height};
            // The last tiles are cut, not squeezed: tiles of 40 in a box of 100 leave 20 for the
            // third, which shows the texture from 0 to 0.5.
            const Rect part = Rect::at(corner, tile).intersected(all);
            const Rect region{0, 0, part.width() / tile.width, part.height() / tile.height};
            painter.picture(*picture_.texture, part, region, color(), blend());
        }
    }
}

Leaf Image::leaf(Leaf::Kind kind) const {
    return {.kind = kind,
            .file = picture_.file,
            .frame = sheet_ ? std::optional(frame_) : std::nullopt,
            .box = box(),
            .alpha = color().a};
}

Sprite::Sprite(Stage& stage, const Sheet& sheet, Duration period) : Image(stage, sheet, 1) {
    const int count = static_cast<int>(sheet->frames.size());
    // `period` is the time for one full round: 1000 ms over 4 frames gives each 250 ms. `shown`
    // counts from 0 and frames from 1, so after frame 4 it wraps to 0 and shows frame 1.
    ticker_ = stage.scheduler().every(period / count, [this, count, shown = 0]() mutable {
        shown = (shown + 1) % count;
        set_frame(shown + 1);
    });
    pause();
}

}  // namespace engine
