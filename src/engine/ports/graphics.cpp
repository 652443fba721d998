#include "engine/ports/graphics.hpp"

#include <algorithm>

namespace engine {
namespace {

/// The rows of a bitmap handed over at a time: they are all in memory already, so a reader copies no more than these.
constexpr int rows_of_a_bitmap = 16;

}  // namespace

PixelRows PixelRows::of(std::shared_ptr<const Bitmap> bitmap) {
    const PixelSize size = bitmap->size;
    return {size, rows_of_a_bitmap, [bitmap = std::move(bitmap)](int top, std::span<Pixel> into) {
                const auto first = bitmap->pixels.begin() + static_cast<std::ptrdiff_t>(top) * bitmap->size.width;
                std::copy_n(first, std::min<std::ptrdiff_t>(std::ssize(into), bitmap->pixels.end() - first),
                            into.begin());
            }};
}

Bitmap PixelRows::bitmap() const {
    Bitmap whole{size,
                 std::vector<Pixel>(static_cast<std::size_t>(std::max(size.width, 0)) * std::max(size.height, 0))};
    const auto row = static_cast<std::size_t>(size.width);
    const int rows = std::max(band, 1);
    for (int top = 0; top < size.height; top += rows) {
        read(top, std::span(whole.pixels)
                      .subspan(static_cast<std::size_t>(top) * row,
                               static_cast<std::size_t>(std::min(rows, size.height - top)) * row));
    }
    return whole;
}

std::optional<std::string> Graphics::encode_image(const Bitmap& bitmap, ImageFormat format) {
    // Shared without a copy: the rows are read before this returns.
    return encode_image(PixelRows::of(std::shared_ptr<const Bitmap>(&bitmap, [](const Bitmap*) {})), format);
}

PixelRows Graphics::keep_pixels(TextureId target) {
    return PixelRows::of(std::make_shared<const Bitmap>(read_pixels(target)));
}

}  // namespace engine
