#pragma once

#include <filesystem>

#include "engine/ports/graphics.hpp"

namespace scenes {

/// The screen at a fraction of its size, each pixel the mean of a square `factor` pixels a side (fewer at the right and
/// bottom edges). Small enough to keep in the tree, and still changed by a small object's alpha or a moved edge.
engine::Bitmap reduced(const engine::Bitmap& screen, int factor);

/// The part of a picture `width` by `height` pixels from `left`, `top`, cut to the picture.
engine::Bitmap cropped(const engine::Bitmap& picture, int left, int top, int width, int height);

/// Each pixel as a square `factor` pixels a side, so that a small picture can be looked at.
engine::Bitmap enlarged(const engine::Bitmap& picture, int factor);

/// How far a picture is from the one expected.
struct Difference {
    int over = 0;     ///< pixels with a channel further than the tolerance; all of them when the sizes differ
    int largest = 0;  ///< the largest difference of a channel
    /// The expected picture faded to grey, with the pixels over the tolerance in red.
    engine::Bitmap picture;
};

Difference compare(const engine::Bitmap& expected, const engine::Bitmap& actual, int tolerance);

/// Reads a PNG file; throws when it cannot.
engine::Bitmap read_png(const std::filesystem::path& file);
/// Writes one, making its folder; throws when it cannot.
void write_png(const engine::Bitmap& picture, const std::filesystem::path& file);

}  // namespace scenes
