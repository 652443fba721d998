/*
 * Turns PNG and JPEG files into premultiplied RGBA bitmaps, and bands of pixel rows into the bytes
 * of such files. Decoding goes through the file twice: a small parser first takes the type and
 * size from the header and bounds them, then libpng or libjpeg fills a bitmap allocated to that
 * size. Encoding drives one writer object, which starts the file, takes rows from top to bottom
 * and gives up its bytes at the end. Both libraries report through the same callbacks, which
 * collect the text of what went wrong and jump back to the last point set with setjmp.
 */
#include "host/image_files.hpp"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fmt/core.h>
#include <fstream>
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>
#include <span>

#include "host/c_handle.hpp"

namespace host::image_files {
namespace {

constexpr int jpeg_quality = 92;

// `none` goes with sides of zero, which `read_header` turns away, so `decode` can take whatever is
// not a PNG for a JPEG.
enum class Type { none, png, jpeg };

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Type type = Type::none;
};

// Takes up to four bytes, the highest first: 0x01 0x02 gives 258. Past the end of the stream `get`
// yields EOF, which goes in as 0xff, so the value means something only while the stream has not
// failed.
std::uint32_t read_big_endian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = value << 8U | static_cast<std::uint8_t>(in.get());
    }
    return value;
}

Header read_png_header(std::istream& in) {
    constexpr std::uint32_t first_chunk_name = 0x49484452;  // "IHDR"
    // The first chunk's name comes after the 8 bytes of the signature and the 4 of the chunk's
    // length; width and height follow it directly.
    in.seekg(12);
    if (read_big_endian(in, 4) != first_chunk_name) {
        return {};
    }
    // A braced list is evaluated from left to right, so the width is read before the height, as
    // they lie in the file.
    return {read_big_endian(in, 4), read_big_endian(in, 4), Type::png};
}

/// Walks the segments up to the one that starts the frame.
Header read_jpeg_header(std::istream& in) {
    constexpr int marker_lead = 0xff;
    // At the end of the stream `get` gives -1, which is no marker lead, so a file cut short ends
    // the walk.
    while (in.get() == marker_lead) {
        // A marker may have several 0xff bytes before it. All but the last are dropped here.
        if (in.peek() == marker_lead) {
            continue;
        }
        const int marker = in.get();
        const std::uint32_t length = read_big_endian(in, 2);
        // Baseline, extended and progressive frames. After the length come one byte of sample
        // precision, the height and then the width, so the height has to be read into a variable
        // first.
        if (marker >= 0xc0 && marker <= 0xc2) {
            in.ignore(1);
            const std::uint32_t height = read_big_endian(in, 2);
            return {read_big_endian(in, 2), height, Type::jpeg};
        }
        // The tables, the restart interval, and the application and comment segments can be
        // skipped by length. Anything else before a frame, such as the start of a scan, ends the
        // search with no size.
        const bool has_length = marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker >= 0xe0;
        if (!has_length || length < 2) {
            break;
        }
        // The length counts its own two bytes, already read: a segment of length 16 has 14 left. A
        // length below 2 would wrap round here, hence the check above.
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
    // The stream is tested as well as the sides, since bytes missing from a short file were read
    // as 0xff. A file that could not be opened fails here too.
    return in && fits(header.width) && fits(header.height) ? std::optional(header) : std::nullopt;
}

/// What a decoder said of one file, warnings and the error that stopped it alike.
struct Remarks {
    std::string text;

    // Remarks are joined to one line: "a" and then "b" make "a; b".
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

// libpng does not allow an error handler to return. The jump goes to the latest setjmp on this
// `png`, so that frame must still be active.
[[noreturn]] void on_png_error(png_structp png, png_const_charp message) {
    on_png_warning(png, message);
    png_longjmp(png, 1);
}

/// Reads the whole of a PNG into `rows` as RGBA, or says why not.
bool read_png(std::FILE* file, const Header& header, png_bytep* rows, Remarks& remarks) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &remarks, on_png_error, on_png_warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Changed after setjmp, so without volatile its value would be indeterminate after a jump.
    // `png` and `info` are not changed after that point and keep theirs.
    volatile bool whole = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        // `rows` has room for the header's size only; a decoder that found another size would
        // write outside it. A mismatch gives false without a remark.
        if (png_get_image_width(png, info) == header.width && png_get_image_height(png, info) == header.height) {
            // Together these bring each kind of PNG to four 8-bit channels: palettes, low depths
            // and transparency chunks are expanded, 16 bits cut to 8, grey spread to three
            // channels, and an opaque alpha added where there is none. They must be set before
            // png_read_update_info, which puts them into effect.
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
            png_set_interlace_handling(png);
            png_read_update_info(png, info);
            png_read_image(png, rows);
            // Reads on to the closing chunk, so a file that breaks off after its last row does not
            // count as whole.
            png_read_end(png, nullptr);
            whole = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return whole;
}

// `manager` has to stay the first member: libjpeg hands back only a pointer to it, which the
// callbacks cast to the whole struct.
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

// Stands in for libjpeg's own handler, which would end the process.
[[noreturn]] void on_jpeg_error(j_common_ptr jpeg) {
    add_jpeg_remark(jpeg);
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->jump, 1);
}

/// A warning is kept and decoding goes on, except where the data ended early: what would be drawn of the rest is grey.
void on_jpeg_message(j_common_ptr jpeg, int level) {
    constexpr int warning = -1;
    // Levels from 0 up are trace messages, and are dropped.
    if (level == warning) {
        jpeg->err->num_warnings++;
        if (jpeg->err->msg_code == JWRN_JPEG_EOF) {
            // Adds the remark itself and does not return, so the text is not added twice.
            on_jpeg_error(jpeg);
        }
        add_jpeg_remark(jpeg);
    }
}

/// Adobe's CMYK, which a JPEG keeps inverted, as RGBA in place.
void cmyk_to_rgba(std::span<engine::Pixel> row) {
    // Stored inverted, 255 means no ink, so each colour is simply its channel times black,
    // rounded: 200 with black at 128 gives (25600 + 127) / 255 = 100. `k` is overwritten with the
    // opaque alpha last, and the lambda holds a copy of it.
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
    // Set before the decompressor is created, since creating it can already report an error.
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
            // libjpeg turns four-component files into CMYK but not into RGB, so that last step is
            // done here row by row. Other files come out as RGBA with an opaque alpha.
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
    // Reached after a jump as well. The struct starts zeroed, so this also holds when creation
    // failed early. `file` stays open, for the caller to close.
    jpeg_destroy_decompress(&jpeg);
    return whole;
}

/// An image file made a band of rows at a time. A row source may throw, so the rows are read between the encoder's
/// calls, never inside them; each call that the encoder can leave by a jump has its own point to jump back to.
class Writer {
public:
    Writer(engine::ImageFormat format, engine::PixelSize size) : format_(format), size_(size) {
        ok_ = format == engine::ImageFormat::png ? start_png() : start_jpeg();
    }
    // The encoders keep pointers to members such as `remarks_`, `bytes_` and `jpeg_bytes_`, so a
    // writer must stay where it was made.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() {
        if (format_ == engine::ImageFormat::png) {
            png_destroy_write_struct(&png_, &png_info_);
        } else {
            jpeg_destroy_compress(&jpeg_);
            std::free(jpeg_bytes_);  // NOLINT(cppcoreguidelines-no-malloc): the encoder's own buffer
        }
    }

    [[nodiscard]] bool ok() const { return ok_; }

    // `rows` holds whole rows one after another: at a width of 100, 300 pixels are written from 0,
    // 100 and 200. The first row that fails ends the loop.
    void write(std::span<engine::Pixel> rows) {
        const auto width = static_cast<std::size_t>(size_.width);
        for (std::size_t top = 0; ok_ && top < rows.size(); top += width) {
            auto* row = rows[top].data();
            ok_ = format_ == engine::ImageFormat::png ? write_png(row) : write_jpeg(row);
        }
    }

    /// The file's bytes, when every row has been written.
    std::optional<std::string> finish() {
        ok_ = ok_ && (format_ == engine::ImageFormat::png ? end_png() : end_jpeg());
        if (!ok_) {
            return std::nullopt;
        }
        // The PNG string is moved out. The JPEG is copied, since its buffer is freed by the
        // destructor.
        return format_ == engine::ImageFormat::png
                   ? std::move(bytes_)
                   : std::string(reinterpret_cast<const char*>(jpeg_bytes_), jpeg_size_);
    }

private:
    static void append(png_structp png, png_bytep data, png_size_t length) {
        try {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
        } catch (const std::bad_alloc&) {
            png_error(png, "out of memory");
        }
    }

    bool start_png() {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &remarks_, on_png_error, on_png_warning);
        png_info_ = png_ != nullptr ? png_create_info_struct(png_) : nullptr;
        // The null test comes first because png_jmpbuf reads through `png_`.
        if (png_info_ == nullptr || setjmp(png_jmpbuf(png_)) != 0) {
            return false;
        }
        png_set_write_fn(png_, &bytes_, append, nullptr);
        png_set_IHDR(png_, png_info_, size_.width, size_.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png_, png_info_);
        return true;
    }
    bool write_png(png_bytep row) {
        // Set anew in each method: the point set by an earlier one died when that method returned.
        if (setjmp(png_jmpbuf(png_)) != 0) {
            return false;
        }
        png_write_row(png_, row);
        return true;
    }
    bool end_png() {
        if (setjmp(png_jmpbuf(png_)) != 0) {
            return false;
        }
        png_write_end(png_, png_info_);
        return true;
    }

    bool start_jpeg() {
        jpeg_.err = jpeg_std_error(&jpeg_errors_.manager);
        jpeg_errors_.manager.error_exit = on_jpeg_error;
        jpeg_errors_.remarks = &remarks_;
        jpeg_create_compress(&jpeg_);
        if (setjmp(jpeg_errors_.jump) != 0) {
            return false;
        }
        jpeg_mem_dest(&jpeg_, &jpeg_bytes_, &jpeg_size_);
        jpeg_.image_width = static_cast<JDIMENSION>(size_.width);
        jpeg_.image_height = static_cast<JDIMENSION>(size_.height);
        // A JPEG has no alpha: the fourth byte of each pixel is passed over where it lies.
        jpeg_.input_components = 4;
        // Must precede jpeg_set_defaults, which picks the file's colour space from it. The quality
        // comes after, as the defaults set one of their own.
        jpeg_.in_color_space = JCS_EXT_RGBX;
        jpeg_set_defaults(&jpeg_);
        jpeg_set_quality(&jpeg_, jpeg_quality, TRUE);
        jpeg_start_compress(&jpeg_, TRUE);
        return true;
    }
    bool write_jpeg(JSAMPROW row) {
        if (setjmp(jpeg_errors_.jump) != 0) {
            return false;
        }
        jpeg_write_scanlines(&jpeg_, &row, 1);
        return true;
    }
    bool end_jpeg() {
        if (setjmp(jpeg_errors_.jump) != 0) {
            return false;
        }
        // Writes out what is still buffered and settles `jpeg_bytes_` and `jpeg_size_`, which
        // `finish` reads only after this.
        jpeg_finish_compress(&jpeg_);
        return true;
    }

    engine::ImageFormat format_;
    engine::PixelSize size_;
    // Once false it stays false, and no further encoder call is made for rows or the ending.
    bool ok_ = false;
    Remarks remarks_;
    png_structp png_ = nullptr;
    png_infop png_info_ = nullptr;
    std::string bytes_;
    jpeg_compress_struct jpeg_{};
    JpegErrors jpeg_errors_{};
    unsigned char* jpeg_bytes_ = nullptr;
    unsigned long jpeg_size_ = 0;  // NOLINT(google-runtime-int): the encoder's type
};

void premultiply(std::span<engine::Pixel> pixels) {
    for (auto& [r, g, b, a] : pixels) {
        // Opaque pixels would come out unchanged. For others the product is rounded: 90 at alpha
        // 64 gives (5760 + 127) / 255 = 23, where plain division would give 22.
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

// Looks at the header alone, so a file with damaged picture data still has a size.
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
    // These point into `bitmap.pixels`, which must not be resized while the decoder runs.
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

std::optional<std::string> encode(const engine::PixelRows& rows, engine::ImageFormat format) {
    const auto [width, height] = rows.size;
    if (width <= 0 || height <= 0 || !rows.read) {
        return std::nullopt;
    }
    Writer writer(format, rows.size);
    // A band of zero or less becomes one row, and one taller than the image becomes the whole
    // image.
    const int band = std::clamp(rows.band, 1, height);
    std::vector<engine::Pixel> pixels(static_cast<std::size_t>(band) * width);
    // With 10 rows and a band of 4 this reads at 0, 4 and 8, the last time only 2 rows. If the
    // writer failed to start, no rows are read at all.
    for (int top = 0; top < height && writer.ok(); top += band) {
        const std::span<engine::Pixel> taken(pixels.data(),
                                             static_cast<std::size_t>(std::min(band, height - top)) * width);
        rows.read(top, taken);
        writer.write(taken);
    }
    return writer.finish();
}

}  // namespace host::image_files
