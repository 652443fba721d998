#pragma once

#include <bit>
#include <cstdint>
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
    engine::PixelSize size;
    std::vector<engine::Pixel> pixels;

    [[nodiscard]] Canvas canvas() {
        return {reinterpret_cast<std::uint32_t*>(pixels.data()), size.width * 4, size, PIXMAN_a8r8g8b8};
    }
};

}  // namespace host::cpu
