/*
 * Blurs a bitmap in two runs of the same pass: each blurs along the rows, shrinks them and writes
 * them out as columns, so the second run covers the other direction and turns the picture upright
 * again. The passes and `blurred_size` all take their lengths from `shrunk`, so the size of a
 * result is known before its pixels are made.
 */
#include "engine/display/blur.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/vector_float4.hpp>
#include <vector>

namespace engine {
namespace {

// A blur reaches three sigmas to each side of its centre: a width of 60 has a sigma of 10.
constexpr double sigmas_across = 6;
/// A wider blur is made on fewer pixels instead.
constexpr double widest_sigma = 3;
constexpr int longest_side = 512;

double sigma_of(double width, int length) {
    return width > 0 ? std::min(width / sigmas_across, static_cast<double>(length)) : 0;
}

// A width of 36 has a sigma of 6, twice the widest, so 300 pixels become 150, while 1500 would
// become 750 and stop at 512.
int shrunk(int length, double width) {
    const double factor = std::max(1.0, sigma_of(width, length) / widest_sigma);
    return std::clamp(static_cast<int>(std::ceil(length / factor)), 1, longest_side);
}

/// Blurs the rows while shrinking them, and turns them into columns: done twice, that blurs both ways.
Bitmap blur_rows_into_columns(const Bitmap& source, double width) {
    const auto [length, rows] = source.size;
    const int new_length = shrunk(length, width);
    const double step = static_cast<double>(length) / new_length;
    // Never narrower than shrinking needs in order not to alias.
    const double sigma = std::max(sigma_of(width, length), step / 3);

    Bitmap result{{rows, new_length}, std::vector<Pixel>(static_cast<std::size_t>(rows) * new_length)};
    std::vector<float> weights;
    for (int x = 0; x < new_length; ++x) {
        // Maps the centres of pixels, not their edges: with a step of 2, pixel 0 lands at 0.5,
        // midway between source pixels 0 and 1.
        const double centre = (x + 0.5) * step - 0.5;
        const double reach = sigma * sigmas_across / 2;
        const int first = std::max(0, static_cast<int>(std::ceil(centre - reach)));
        const int last = std::min(length - 1, static_cast<int>(std::floor(centre + reach)));
        float total = 0;
        weights.clear();
        for (int i = first; i <= last; ++i) {
            total += weights.emplace_back(std::exp(-std::pow((i - centre) / sigma, 2) / 2));
        }
        for (int y = 0; y < rows; ++y) {
            glm::vec4 sum(0);
            const Pixel* pixel = &source.at(first, y);
            for (const float weight : weights) {
                sum += weight * glm::vec4((*pixel)[0], (*pixel)[1], (*pixel)[2], (*pixel)[3]);
                ++pixel;
            }
            // The window is cut short at the edges, so dividing by the weights really used keeps
            // the borders from darkening.
            const auto byte = [&](int channel) { return static_cast<std::uint8_t>(std::lround(sum[channel] / total)); };
            result.pixels[static_cast<std::size_t>(x) * rows + y] = {byte(0), byte(1), byte(2), byte(3)};
        }
    }
    return result;
}

}  // namespace

Bitmap blurred(const Bitmap& source, Point width) {
    return blur_rows_into_columns(blur_rows_into_columns(source, width.x), width.y);
}

PixelSize blurred_size(PixelSize source, Point width) {
    return {shrunk(source.width, width.x), shrunk(source.height, width.y)};
}

}  // namespace engine
