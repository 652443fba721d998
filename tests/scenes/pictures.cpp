/*
 * Does the pixel work for comparing screens with stored pictures: shrinking, cutting, enlarging,
 * measuring differences, and reading and writing PNG files through libpng's simplified interface.
 * Pixels lie row by row without gaps, so the one at x, y has the index y * width + x. The
 * functions share no state, and those that change a picture return a new one.
 */
#include "scenes/pictures.hpp"

#include <algorithm>
#include <cstdlib>
#include <png.h>
#include <stdexcept>

namespace scenes {
namespace {

constexpr int channels = 4;
constexpr engine::Pixel over_tolerance{255, 0, 0, 255};
/// The faded picture keeps a quarter of its contrast, on a light grey, so that the red stands out.
constexpr int faded_base = 160;
constexpr int faded_share = 4;

engine::Pixel faded(const engine::Pixel& pixel) {
    const int grey = (pixel[0] + pixel[1] + pixel[2]) / 3;
    // Black becomes 160 - 160 / 4 = 120 and white 160 + 95 / 4 = 183, so every grey lands between
    // these two.
    const auto level = static_cast<std::uint8_t>(faded_base + (grey - faded_base) / faded_share);
    return {level, level, level, 255};
}

}  // namespace

engine::Bitmap reduced(const engine::Bitmap& screen, int factor) {
    const auto [width, height] = screen.size;
    // Rounds up, so that a last, incomplete square still gets a pixel: a width of 10 with a factor
    // of 4 gives 3, the last covering 2 columns. The factor must be at least 1.
    const engine::PixelSize size{(width + factor - 1) / factor, (height + factor - 1) / factor};
    engine::Bitmap small{size, std::vector<engine::Pixel>(static_cast<std::size_t>(size.width) * size.height)};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            std::array<int, channels> sums{};
            int count = 0;
            // The squares stop at the screen's edge. Each still holds at least one pixel, because
            // the size was rounded up, so count is never 0 below.
            for (int row = y * factor; row < std::min(height, (y + 1) * factor); ++row) {
                for (int column = x * factor; column < std::min(width, (x + 1) * factor); ++column) {
                    const engine::Pixel& pixel = screen.at(column, row);
                    for (int c = 0; c < channels; ++c) {
                        sums[c] += pixel[c];
                    }
                    ++count;
                }
            }
            engine::Pixel& mean = small.pixels[static_cast<std::size_t>(y) * size.width + x];
            for (int c = 0; c < channels; ++c) {
                // Adding half the count rounds to the nearest value instead of down: a sum of 11
                // over 4 pixels gives 13 / 4 = 3, not 2.
                mean[c] = static_cast<std::uint8_t>((sums[c] + count / 2) / count);
            }
        }
    }
    return small;
}

engine::Bitmap cropped(const engine::Bitmap& picture, int left, int top, int width, int height) {
    // With left and top held within the picture, the sizes below cannot turn negative through
    // them. A part 20 wide from 90 in a picture 100 wide is cut to 10, and one that starts past
    // the edge is empty.
    left = std::clamp(left, 0, picture.size.width);
    top = std::clamp(top, 0, picture.size.height);
    const engine::PixelSize size{std::min(width, picture.size.width - left),
                                 std::min(height, picture.size.height - top)};
    engine::Bitmap part{size, {}};
    part.pixels.reserve(static_cast<std::size_t>(size.width) * size.height);
    for (int y = top; y < top + size.height; ++y) {
        const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.size.width + left;
        part.pixels.insert(part.pixels.end(), row, row + size.width);
    }
    return part;
}

engine::Bitmap enlarged(const engine::Bitmap& picture, int factor) {
    const engine::PixelSize size{picture.size.width * factor, picture.size.height * factor};
    engine::Bitmap large{size, std::vector<engine::Pixel>(static_cast<std::size_t>(size.width) * size.height)};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Integer division picks the source pixel: with a factor of 3, columns 0 to 2 come
            // from column 0 and 3 to 5 from column 1.
            large.pixels[static_cast<std::size_t>(y) * size.width + x] = picture.at(x / factor, y / factor);
        }
    }
    return large;
}

Difference compare(const engine::Bitmap& expected, const engine::Bitmap& actual, int tolerance) {
    Difference difference{.picture = expected};
    // Pixels of different sizes cannot be paired by index, so this reports the largest possible
    // difference, counts the pixels of the bigger picture and returns early with a wholly red one.
    if (expected.size.width != actual.size.width || expected.size.height != actual.size.height) {
        difference.over = static_cast<int>(std::max(expected.pixels.size(), actual.pixels.size()));
        difference.largest = 255;
        std::ranges::fill(difference.picture.pixels, over_tolerance);
        return difference;
    }
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        int largest = 0;
        for (int c = 0; c < channels; ++c) {
            // A pixel is judged by its worst channel, alpha included, not by their sum.
            largest = std::max(largest, std::abs(expected.pixels[i][c] - actual.pixels[i][c]));
        }
        difference.largest = std::max(difference.largest, largest);
        // A difference equal to the tolerance still passes: with a tolerance of 8, 8 is not
        // counted and 9 is. The largest difference is recorded either way.
        difference.over += largest > tolerance ? 1 : 0;
        difference.picture.pixels[i] = largest > tolerance ? over_tolerance : faded(expected.pixels[i]);
    }
    return difference;
}

engine::Bitmap read_png(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    engine::Bitmap picture;
    if (png_image_begin_read_from_file(&image, file.c_str()) != 0) {
        // Set between the two steps: the first has read the header, and the second converts
        // whatever the file holds to four bytes a pixel, written straight into the bitmap.
        image.format = PNG_FORMAT_RGBA;
        picture.size = {static_cast<int>(image.width), static_cast<int>(image.height)};
        picture.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) != 0) {
            return picture;
        }
    }
    // Both failures end up here. The message is an array inside the struct itself, so it can still
    // be read after the free.
    png_image_free(&image);
    throw std::runtime_error("cannot read the picture " + file.string() + ": " + image.message);
}

void write_png(const engine::Bitmap& picture, const std::filesystem::path& file) {
    // Screens are opaque, so only the colours are kept, which keeps the file a quarter smaller.
    std::vector<std::uint8_t> colours;
    colours.reserve(picture.pixels.size() * 3);
    for (const auto& [r, g, b, a] : picture.pixels) {
        colours.insert(colours.end(), {r, g, b});
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.size.width),
                    .height = static_cast<png_uint_32>(picture.size.height),
                    .format = PNG_FORMAT_RGB};
    // Must come before the write, as libpng does not create folders.
    std::filesystem::create_directories(file.parent_path());
    if (png_image_write_to_file(&image, file.c_str(), 0, colours.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot write the picture " + file.string() + ": " + image.message);
    }
}

}  // namespace scenes
