/*
 * Checks reading and writing of PNG and JPEG files through the engine's texture store and its
 * graphics. Pictures are made in memory, damaged or encoded in unusual ways, written as documents
 * and loaded back. The tests then compare the pixels and the log lines, since a broken picture has
 * to be reported as well as refused. The last two tests cover encoding from a source that supplies
 * its rows band by band.
 */
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include "support/rig.hpp"

namespace {

using engine::Bitmap;
using engine::Directory;
using engine::ImageFormat;
using engine::Pixel;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A picture whose every pixel differs from its neighbours, so that a JPEG of it is mostly its scan.
Bitmap noise(engine::PixelSize size) {
    Bitmap bitmap{size, {}};
    std::uint32_t state = 1;
    for (int i = 0; i < size.width * size.height; ++i) {
        // The start value is fixed and unsigned arithmetic wraps, so the picture is the same on
        // each run. The lowest byte goes unused because the low bits of such a generator repeat
        // after a short cycle.
        state = state * 1103515245 + 12345;
        const auto byte = [&](int shift) { return static_cast<std::uint8_t>(state >> shift); };
        bitmap.pixels.push_back({byte(8), byte(16), byte(24), 255});
    }
    return bitmap;
}

/// `bytes` with the byte at `from_end` before the end changed.
std::string flipped(std::string bytes, std::size_t from_end) {
    // Counts from 1 for the last byte, so `from_end` must lie between 1 and the size.
    bytes[bytes.size() - from_end] ^= 0x5a;
    return bytes;
}

std::string cut(const std::string& bytes, double share) {
    return bytes.substr(0, static_cast<std::size_t>(static_cast<double>(bytes.size()) * share));
}

class ImageFiles : public test::EngineFixture {
protected:
    std::optional<Bitmap> decode(const std::string& name, const std::string& bytes) {
        write_document(name, bytes);
        // Clears the log just before loading, so that log_lines afterwards tells of this picture
        // alone.
        forget_events();
        const auto picture = engine.stage.textures().load(name, Directory::documents);
        return picture ? picture->texture->bitmap() : std::nullopt;
    }
    std::string jpeg(const Bitmap& bitmap) { return *graphics.encode_image(bitmap, ImageFormat::jpeg); }

    // These initialisers already use the graphics of the base class, which is built before them.
    std::string photo = jpeg(noise({64, 48}));
    std::string icon = png({16, 16}, {10, 20, 30, 255});
};

TEST_F(ImageFiles, APictureThatDoesNotDecodeIsToldOfOnceInTheLog) {
    const std::string whole_png = *graphics.encode_image(noise({64, 48}), ImageFormat::png);
    // A PNG ends in a 12-byte IEND chunk, so the 14th byte from the end lies in the check sum of
    // the chunk before it, and dropping 12 bytes removes just the end chunk. A JPEG ends in a
    // 2-byte marker. Both no_end files therefore still hold all their pixel data and must be
    // refused even so. For tables.jpg, size - 180 from the end is the byte at index 180.
    const struct {
        const char* name;
        std::string bytes;
        const char* remark;
    } cases[] = {
        {"crc.png", flipped(whole_png, 14), "IDAT: CRC error"},  // the check sum of the last pixels' chunk
        {"cut.png", cut(whole_png, 0.4), "Read Error"},
        {"no_end.png", whole_png.substr(0, whole_png.size() - 12), "Read Error"},
        {"cut.jpg", cut(photo, 0.4), "Premature end of JPEG file"},
        {"headers_only.jpg", photo.substr(0, 200), "Premature end of JPEG file"},
        {"no_end.jpg", photo.substr(0, photo.size() - 2), "Premature end of JPEG file"},
        {"tables.jpg", flipped(photo, photo.size() - 180), "Huffman"},
    };
    for (const auto& [name, bytes, remark] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(decode(name, bytes));
        // ElementsAre with a single matcher also demands that there be exactly one line.
        EXPECT_THAT(log_lines(), ElementsAre(AllOf(HasSubstr(name), HasSubstr("broken"), HasSubstr(remark))));
    }
}

TEST_F(ImageFiles, AWarningIsLoggedButThePictureStillDecodes) {
    // A few stray bytes before the scan.
    std::string stray = photo;
    // The bytes ff da are the marker that starts the scan, so the headers before it stay whole.
    stray.insert(stray.find("\xff\xda"), "abc");
    const auto decoded = decode("stray.jpg", stray);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size, (engine::PixelSize{64, 48}));
    EXPECT_THAT(log_lines(), ElementsAre(AllOf(HasSubstr("stray.jpg"), HasSubstr("extraneous bytes"))));

    ASSERT_TRUE(decode("whole.jpg", photo));
    ASSERT_TRUE(decode("whole.png", icon));
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(ImageFiles, AFileAskedForByBothItsNamesIsToldOfOnceUntilItChanges) {
    write_document("icon-hd.png", cut(icon, 0.5));
    // Only the -hd file exists, so both names lead to it and three failed loads may log one line
    // between them.
    for (const char* name : {"icon.png", "icon-hd.png", "icon.png"}) {
        EXPECT_FALSE(engine.stage.textures().load(name, Directory::documents)) << name;
    }
    EXPECT_EQ(log_lines().size(), 1U);

    // A longer piece of the picture changes the file but leaves it broken, which calls for a
    // second line. The log is not cleared in between, so the count goes from 1 to 2.
    write_document("icon-hd.png", cut(icon, 0.6));
    EXPECT_FALSE(engine.stage.textures().load("icon.png", Directory::documents));
    EXPECT_EQ(log_lines().size(), 2U);
}

/// A PNG written in one of libpng's own formats, from bytes of that format.
std::string png_of(std::uint32_t format, int width, const std::vector<std::uint8_t>& pixels,
                   const std::vector<std::uint8_t>& colormap = {}) {
    // libpng's simplified interface needs the structure zeroed and its version set before use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = 1;
    image.format = format;
    // A colour map entry takes four bytes, so the 8 bytes of the palette case make 2 entries.
    image.colormap_entries = static_cast<std::uint32_t>(colormap.size() / 4);
    std::string bytes(1024, '\0');
    // Goes in as the room in the buffer and comes out as the length written, to which the string
    // is then cut.
    png_alloc_size_t size = bytes.size();
    const void* map = colormap.empty() ? nullptr : colormap.data();
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, map));
    bytes.resize(size);
    return bytes;
}

TEST_F(ImageFiles, EveryKindOfPngBecomesPremultipliedRgba) {
    // Colours are expected multiplied by alpha: 200, 100, 50 at alpha 128 become 100, 50, 25, and
    // a blue of 255 at alpha 51 becomes 51. At alpha 0 the colour is lost altogether.
    const struct {
        const char* kind;
        std::string bytes;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"grey", png_of(PNG_FORMAT_GRAY, 2, {0, 200}), {{0, 0, 0, 255}, {200, 200, 200, 255}}},
        {"grey and alpha", png_of(PNG_FORMAT_GA, 2, {200, 255, 200, 0}), {{200, 200, 200, 255}, {0, 0, 0, 0}}},
        {"colour", png_of(PNG_FORMAT_RGB, 1, {10, 20, 30}), {{10, 20, 30, 255}}},
        {"colour and alpha", png_of(PNG_FORMAT_RGBA, 1, {200, 100, 50, 128}), {{100, 50, 25, 128}}},
        {"palette",
         png_of(PNG_FORMAT_RGBA_COLORMAP, 3, {0, 1, 1}, {255, 0, 0, 255, 0, 0, 255, 51}),
         {{255, 0, 0, 255}, {0, 0, 51, 51}, {0, 0, 51, 51}}},
    };
    for (const auto& [kind, bytes, pixels] : cases) {
        const auto decoded = decode("kind.png", bytes);
        ASSERT_TRUE(decoded) << kind;
        EXPECT_EQ(decoded->pixels, pixels) << kind;
    }
}

/// An 8 x 8 JPEG of one colour given as CMYK, inverted as Adobe's programs write it.
std::string cmyk_jpeg(Pixel cmyk) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before the compressor is created, since creating it can
    // already report an error.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = jpeg.image_height = 8;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_CMYK;
    // Picks the file's colour space from in_color_space, so that has to be set first.
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<Pixel> row(8, cmyk);
    while (jpeg.next_scanline < jpeg.image_height) {
        // The same row is passed each time; writing it moves next_scanline on, which ends the loop
        // after 8 rows.
        JSAMPROW rows[] = {row.front().data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The buffer came from malloc inside libjpeg and belongs to the caller, so it is copied here
    // and then freed.
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

TEST_F(ImageFiles, ACmykJpegBecomesRgb) {
    // With inverted inks 255 means no ink, and a channel is ink times black over 255: 255 * 128 /
    // 255 gives 128, and 128 * 128 / 255 gives 64.
    for (const auto& [cmyk, rgb] : {std::pair{Pixel{255, 0, 0, 255}, Pixel{255, 0, 0, 255}},
                                    std::pair{Pixel{255, 255, 128, 128}, Pixel{128, 128, 64, 255}}}) {
        const auto decoded = decode("cmyk.jpg", cmyk_jpeg(cmyk));
        ASSERT_TRUE(decoded);
        for (std::size_t channel = 0; channel < 4; ++channel) {
            // JPEG is lossy, hence the margin of 3.
            EXPECT_NEAR(decoded->at(4, 4)[channel], rgb[channel], 3) << channel;
        }
    }
}

TEST_F(ImageFiles, RowsReadABandAtATimeMakeTheFileThatTheWholeBitmapMakes) {
    constexpr int band = 3;  // does not divide the height
    const auto bitmap = std::make_shared<const Bitmap>(noise({16, 10}));
    for (const ImageFormat format : {ImageFormat::png, ImageFormat::jpeg}) {
        std::vector<std::pair<int, std::size_t>> asked;
        const engine::PixelRows whole = engine::PixelRows::of(bitmap);
        const engine::PixelRows rows{bitmap->size, band, [&](int top, std::span<Pixel> into) {
                                         // Rows are 16 pixels wide, so this records how many rows
                                         // were asked for.
                                         asked.emplace_back(top, into.size() / 16);
                                         whole.read(top, into);
                                     }};
        EXPECT_EQ(graphics.encode_image(rows, format), graphics.encode_image(*bitmap, format));
        // The 10 rows must be asked for once each, from the top down, and the last band holds only
        // the one row left over.
        EXPECT_THAT(asked, ElementsAre(std::pair(0, 3U), std::pair(3, 3U), std::pair(6, 3U), std::pair(9, 1U)));
    }
    const auto png = decode("rows.png", *graphics.encode_image(*bitmap, ImageFormat::png));
    ASSERT_TRUE(png);
    // PNG is lossless and the noise is opaque, so multiplying by alpha changes nothing and the
    // pixels must match exactly.
    EXPECT_EQ(png->pixels, bitmap->pixels);
}

TEST_F(ImageFiles, ARowSourceThatFailsMakesNoFile) {
    const engine::PixelRows failing{{16, 10}, 4, [](int top, std::span<Pixel>) {
                                        // The first band succeeds, so the failure comes when the
                                        // encoder is already at work, and the exception must still
                                        // reach the caller.
                                        if (top > 0) {
                                            throw std::runtime_error("the target is gone");
                                        }
                                    }};
    for (const ImageFormat format : {ImageFormat::png, ImageFormat::jpeg}) {
        EXPECT_THROW((void)graphics.encode_image(failing, format), std::runtime_error);
    }
    // A picture without width is no exception but an empty result.
    EXPECT_FALSE(graphics.encode_image(engine::PixelRows{{0, 10}, 4, [](int, std::span<Pixel>) {}}, ImageFormat::png));
}

}  // namespace
