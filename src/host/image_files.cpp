#include "host/image_files.hpp"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <span>

#include "host/pages.hpp"
#include "host/sdl_surface.hpp"

namespace host::image_files {
namespace {

constexpr int jpeg_quality = 92;
/// Rows converted at a time, so that a decoded picture and its bitmap are not both whole in memory at once.
constexpr int rows_per_band = 64;

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    const char* type = "";
};

std::uint32_t read_big_endian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = value << 8U | static_cast<std::uint8_t>(in.get());
    }
    return value;
}

Header read_png_header(std::istream& in) {
    constexpr std::uint32_t first_chunk_name = 0x49484452;  // "IHDR"
    in.seekg(12);
    if (read_big_endian(in, 4) != first_chunk_name) {
        return {};
    }
    return {read_big_endian(in, 4), read_big_endian(in, 4), "PNG"};
}

/// Walks the segments up to the one that starts the frame.
Header read_jpeg_header(std::istream& in) {
    constexpr int marker_lead = 0xff;
    while (in.get() == marker_lead) {
        if (in.peek() == marker_lead) {
            continue;
        }
        const int marker = in.get();
        const std::uint32_t length = read_big_endian(in, 2);
        if (marker >= 0xc0 && marker <= 0xc2) {
            in.ignore(1);
            const std::uint32_t height = read_big_endian(in, 2);
            return {read_big_endian(in, 2), height, "JPG"};
        }
        const bool has_length = marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker >= 0xe0;
        if (!has_length || length < 2) {
            break;
        }
        in.ignore(length - 2);
    }
    return {};
}

/// The decoders allocate whatever a header claims, so the claim is checked first.
std::optional<Header> read_header(const std::filesystem::path& file) {
    constexpr std::uint32_t png_start = 0x8950;
    constexpr std::uint32_t jpeg_start = 0xffd8;
    std::ifstream in(file, std::ios::binary);
    const std::uint32_t start = read_big_endian(in, 2);
    const Header header = start == png_start    ? read_png_header(in)
                          : start == jpeg_start ? read_jpeg_header(in)
                                                : Header{};
    const auto fits = [](std::uint32_t side) { return side > 0 && side <= engine::Graphics::max_image_side; };
    return in && fits(header.width) && fits(header.height) ? std::optional(header) : std::nullopt;
}

/// A stream that appends to the string in its `data1`.
SDL_RWops* stream_into(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// Pixels of a bitmap's size, as SDL sees them.
Surface surface_over(engine::Pixel* pixels, int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
}

void premultiply(std::span<engine::Pixel> pixels) {
    for (auto& [r, g, b, a] : pixels) {
        if (a != 255) {
            const auto scaled = [alpha = a](int value) {
                return static_cast<std::uint8_t>((value * alpha + 127) / 255);
            };
            r = scaled(r);
            g = scaled(g);
            b = scaled(b);
        }
    }
}

}  // namespace

std::optional<engine::PixelSize> size_of(const std::filesystem::path& file) {
    if (const auto header = read_header(file)) {
        return engine::PixelSize{static_cast<int>(header->width), static_cast<int>(header->height)};
    }
    return std::nullopt;
}

std::optional<engine::Bitmap> decode(const std::filesystem::path& file) {
    const auto header = read_header(file);
    const Surface decoded(header ? IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, header->type) : nullptr);
    if (!decoded) {
        return std::nullopt;
    }
    const int width = decoded->w;
    engine::Bitmap bitmap{{width, decoded->h}, {}};
    bitmap.pixels.reserve(static_cast<std::size_t>(width) * decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    // Band by band, the bitmap's pages are taken as the decoded ones are given back: nothing reads those again.
    for (int top = 0; top < decoded->h; top += rows_per_band) {
        SDL_Rect band{0, top, width, std::min(rows_per_band, decoded->h - top)};
        const std::size_t done = bitmap.pixels.size();
        bitmap.pixels.resize(done + static_cast<std::size_t>(width) * band.h);
        const std::span pixels = std::span(bitmap.pixels).subspan(done);
        if (SDL_BlitSurface(decoded.get(), &band, surface_over(pixels.data(), width, band.h).get(), nullptr) != 0) {
            return std::nullopt;
        }
        premultiply(pixels);
        if (!SDL_MUSTLOCK(decoded.get())) {
            give_back_pages(
                static_cast<std::uint8_t*>(decoded->pixels) + static_cast<std::ptrdiff_t>(top) * decoded->pitch,
                static_cast<std::size_t>(band.h) * decoded->pitch);
        }
    }
    return bitmap;
}

std::optional<std::string> encode(engine::Bitmap bitmap, engine::ImageFormat format) {
    const auto [width, height] = bitmap.size;
    Surface surface;
    if (format == engine::ImageFormat::png) {
        surface = surface_over(bitmap.pixels.data(), width, height);
    } else {
        // A JPEG has no alpha. Its colours are packed where they are, which spares the encoder a copy of its own.
        auto* packed = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
        for (const auto& [r, g, b, a] : bitmap.pixels) {
            const std::array colour{r, g, b};  // read before the packed pixel can overlap it
            packed = std::ranges::copy(colour, packed).out;
        }
        surface = Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), width, height, 24, width * 3,
                                                             SDL_PIXELFORMAT_RGB24));
    }
    if (!surface) {
        return std::nullopt;
    }
    std::string bytes;
    const int status = format == engine::ImageFormat::png
                           ? IMG_SavePNG_RW(surface.get(), stream_into(bytes), 1)
                           : IMG_SaveJPG_RW(surface.get(), stream_into(bytes), 1, jpeg_quality);
    return status == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace host::image_files
