#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <pixman.h>
#include <vector>

#include "engine/ports/graphics.hpp"
#include "host/pixel_box.hpp"

namespace host::cpu {

static_assert(std::endian::native == std::endian::little, "pixels are kept as 32-bit ARGB words");

/// Memory to draw on.
struct Canvas {
    std::uint32_t* bits = nullptr;
    int stride = 0;  ///< in bytes
    engine::PixelSize size;
    pixman_format_code_t format = PIXMAN_a8r8g8b8;

    [[nodiscard]] PixelBox box() const { return {0, 0, size.width, size.height}; }
    [[nodiscard]] pixman_image_t* image() const {
        return pixman_image_create_bits_no_clear(format, size.width, size.height, bits, stride);
    }
};

/// A texture or a target: premultiplied ARGB words, in the memory of the bitmap it was made from.
struct Texels {
    using Words = std::vector<engine::Pixel>;

    engine::PixelSize size;
    /// Shared with whoever keeps them to read as they are; drawing on them first gives this a copy of its own.
    std::shared_ptr<Words> pixels = std::make_shared<Words>();

    /// To read.
    [[nodiscard]] Canvas canvas() const {
        return {reinterpret_cast<std::uint32_t*>(pixels->data()), size.width * 4, size, PIXMAN_a8r8g8b8};
    }
    /// To draw on.
    [[nodiscard]] Canvas to_draw_on() {
        if (pixels.use_count() > 1) {
            pixels = std::make_shared<Words>(*pixels);
        }
        return canvas();
    }
};

}  // namespace host::cpu
