#include "host/image_files.hpp"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <fmt/core.h>
#include <fstream>
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>
#include <span>

#include "host/c_handle.hpp"
#include "host/sdl_surface.hpp"

namespace host::image_files {
namespace {

constexpr int jpeg_quality = 92;

enum class Type { none, png, jpeg };

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Type type = Type::none;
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
    return {read_big_endian(in, 4), read_big_endian(in, 4), Type::png};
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
            return {read_big_endian(in, 2), height, Type::jpeg};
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

/// What a decoder said of one file, warnings and the error that stopped it alike.
struct Remarks {
    std::string text;

    void add(const char* remark) {
        text += text.empty() ? "" : "; ";
        text += remark;
    }
};

// The decoders report an error by a jump that leaves their own frames, so nothing with a destructor may live between
// the point it jumps back to and the decoder's calls.

void on_png_warning(png_structp png, png_const_charp message) {
    static_cast<Remarks*>(png_get_error_ptr(png))->add(message);
}

[[noreturn]] void on_png_error(png_structp png, png_const_charp message) {
    on_png_warning(png, message);
    png_longjmp(png, 1);
}

/// Reads the whole of a PNG into `rows` as RGBA, or says why not.
bool read_png(std::FILE* file, const Header& header, png_bytep* rows, Remarks& remarks) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &remarks, on_png_error, on_png_warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    volatile bool whole = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        if (png_get_image_width(png, info) == header.width && png_get_image_height(png, info) == header.height) {
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
            png_set_interlace_handling(png);
            png_read_update_info(png, info);
            png_read_image(png, rows);
            png_read_end(png, nullptr);
            whole = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return whole;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    Remarks* remarks;
};

void add_jpeg_remark(j_common_ptr jpeg) {
    std::array<char, JMSG_LENGTH_MAX> message{};
    jpeg->err->format_message(jpeg, message.data());
    reinterpret_cast<JpegErrors*>(jpeg->err)->remarks->add(message.data());
}

[[noreturn]] void on_jpeg_error(j_common_ptr jpeg) {
    add_jpeg_remark(jpeg);
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->jump, 1);
}

/// A warning is kept and decoding goes on, except where the data ended early: what would be drawn of the rest is grey.
void on_jpeg_message(j_common_ptr jpeg, int level) {
    constexpr int warning = -1;
    if (level == warning) {
        jpeg->err->num_warnings++;
        if (jpeg->err->msg_code == JWRN_JPEG_EOF) {
            on_jpeg_error(jpeg);
        }
        add_jpeg_remark(jpeg);
    }
}

/// Adobe's CMYK, which a JPEG keeps inverted, as RGBA in place.
void cmyk_to_rgba(std::span<engine::Pixel> row) {
    for (auto& [c, m, y, k] : row) {
        const auto times_k = [black = k](int value) { return static_cast<std::uint8_t>((value * black + 127) / 255); };
        c = times_k(c);
        m = times_k(m);
        y = times_k(y);
        k = 255;
    }
}

/// Reads the whole of a JPEG into `rows` as RGBA, or says why not.
bool read_jpeg(std::FILE* file, const Header& header, JSAMPROW* rows, Remarks& remarks) {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = on_jpeg_error;
    errors.manager.emit_message = on_jpeg_message;
    errors.remarks = &remarks;
    volatile bool whole = false;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&jpeg);
        jpeg_stdio_src(&jpeg, file);
        jpeg_read_header(&jpeg, TRUE);
        if (jpeg.image_width == header.width && jpeg.image_height == header.height) {
            const bool cmyk = jpeg.num_components == 4;
            jpeg.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
            jpeg_start_decompress(&jpeg);
            while (jpeg.output_scanline < jpeg.output_height) {
                JSAMPROW row = rows[jpeg.output_scanline];
                jpeg_read_scanlines(&jpeg, &row, 1);
                if (cmyk) {
                    cmyk_to_rgba({reinterpret_cast<engine::Pixel*>(row), header.width});
                }
            }
            jpeg_finish_decompress(&jpeg);
            whole = true;
        }
    }
    jpeg_destroy_decompress(&jpeg);
    return whole;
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

std::optional<engine::Bitmap> decode(const std::filesystem::path& file, const Report& report) {
    const auto header = read_header(file);
    const CHandle<std::FILE, std::fclose> in(header ? std::fopen(file.c_str(), "rb") : nullptr);
    if (!in) {
        return std::nullopt;
    }
    // Decoded straight into the bitmap, so that there is only ever the one copy of the pixels.
    engine::Bitmap bitmap{{static_cast<int>(header->width), static_cast<int>(header->height)},
                          std::vector<engine::Pixel>(std::size_t{header->width} * header->height)};
    std::vector<std::uint8_t*> rows;
    rows.reserve(header->height);
    for (std::size_t top = 0; top < bitmap.pixels.size(); top += header->width) {
        rows.push_back(bitmap.pixels[top].data());
    }
    Remarks remarks;
    const bool whole = header->type == Type::png ? read_png(in.get(), *header, rows.data(), remarks)
                                                 : read_jpeg(in.get(), *header, rows.data(), remarks);
    if (!remarks.text.empty() && report) {
        report(fmt::format("Picture {} {}: {}", file.filename().string(), whole ? "decoded with warnings" : "is broken",
                           remarks.text));
    }
    if (!whole) {
        return std::nullopt;
    }
    premultiply(bitmap.pixels);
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
