#include "host/pixman_graphics.hpp"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <fmt/format.h>
#include <malloc.h>
#include <mutex>
#include <pixman.h>
#include <span>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

namespace host {
namespace {

using engine::Bitmap;
using engine::Pixel;
using engine::PixelSize;
using engine::TextureId;
using engine::Vertex;

static_assert(std::endian::native == std::endian::little, "pixels are kept as 32-bit ARGB words");

/// Fewer rows than this are not worth a thread of their own.
constexpr int rows_per_band = 32;
/// With more threads than this, the bands of a phone's screen would be too thin to be worth one.
constexpr int most_threads = 16;
/// Bands for each thread: a band that takes longer is then made up for by the others.
constexpr int bands_per_thread = 4;
/// A change of fewer pixels than this is not worth waking the threads for.
constexpr std::int64_t pixels_worth_threads = 128 * 1024;
/// Nor is a band with fewer pixels than this worth one.
constexpr std::int64_t pixels_per_band = 16 * 1024;
/// A texture of this size, freed, leaves pages with the allocator that are worth handing back.
constexpr int pixels_worth_returning = 512 * 512;

/// Whole pixels, edges exclusive on the right and at the bottom.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] Box intersected(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

/// A clip rectangle in whole pixels, each edge rounded to the nearest as the accelerated back end does.
Box clip_box(const engine::Rect& rect) {
    static constexpr double far_off = 1 << 15;
    const auto pixel = [](double edge) {
        return edge > 0 ? static_cast<int>(std::lround(std::min(edge, far_off))) : 0;
    };
    return {pixel(rect.left), pixel(rect.top), pixel(rect.right), pixel(rect.bottom)};
}

/// Memory to draw on.
struct Canvas {
    std::uint32_t* bits = nullptr;
    int stride = 0;  ///< in bytes
    PixelSize size;
    pixman_format_code_t format = PIXMAN_a8r8g8b8;

    [[nodiscard]] Box box() const { return {0, 0, size.width, size.height}; }
    [[nodiscard]] pixman_image_t* image() const {
        return pixman_image_create_bits_no_clear(format, size.width, size.height, bits, stride);
    }
};

/// A texture or a target: premultiplied ARGB words, in the memory of the bitmap it was made from.
struct Surface {
    PixelSize size;
    std::vector<Pixel> pixels;

    [[nodiscard]] Canvas canvas() {
        return {reinterpret_cast<std::uint32_t*>(pixels.data()), size.width * 4, size, PIXMAN_a8r8g8b8};
    }
};

/// Turns red-green-blue-alpha bytes into ARGB words in place.
void to_words(std::vector<Pixel>& pixels) {
    for (Pixel& pixel : pixels) {
        std::swap(pixel[0], pixel[2]);
    }
}

pixman_color_t to_pixman(Pixel color) {
    const auto wide = [](std::uint8_t value) { return static_cast<std::uint16_t>(value * 257); };
    return {wide(color[0]), wide(color[1]), wide(color[2]), wide(color[3])};
}

pixman_image_t* solid(Pixel color) {
    const pixman_color_t pixman = to_pixman(color);
    return pixman_image_create_solid_fill(&pixman);
}

pixman_op_t to_pixman(engine::Blend blend) {
    using enum engine::BlendFactor;
    const auto [source, destination] = blend;
    if (source == one) {
        switch (destination) {
            case zero: return PIXMAN_OP_SRC;
            case one: return PIXMAN_OP_ADD;
            case one_minus_source_alpha: return PIXMAN_OP_OVER;
            case source_alpha: break;
        }
    } else if (source == zero) {
        switch (destination) {
            case zero: return PIXMAN_OP_CLEAR;
            case one: return PIXMAN_OP_DST;
            case one_minus_source_alpha: return PIXMAN_OP_OUT_REVERSE;
            case source_alpha: return PIXMAN_OP_IN_REVERSE;
        }
    }
    throw std::invalid_argument(fmt::format("cannot blend with source factor {} and destination factor {}",
                                            static_cast<int>(source), static_cast<int>(destination)));
}

pixman_format_code_t to_pixman(std::uint32_t format) {
    switch (format) {
        case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
        case SDL_PIXELFORMAT_RGB888: return PIXMAN_x8r8g8b8;
        case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_a8b8g8r8;
        case SDL_PIXELFORMAT_BGR888: return PIXMAN_x8b8g8r8;
        case SDL_PIXELFORMAT_RGB565: return PIXMAN_r5g6b5;
        default: break;
    }
    throw std::runtime_error(fmt::format("cannot draw on a window of pixel format {}", SDL_GetPixelFormatName(format)));
}

bool same_colour(const Vertex* corners) {
    return std::all_of(corners + 1, corners + 4, [&](const Vertex& corner) { return corner.color == corners->color; });
}

/// Where a convex quad covers pixel centres within `within`, as boxes a row high, rows alike merged. Left edges are
/// inside, right edges outside, as a rasteriser fills two triangles that share an edge.
Box cover(const Vertex* quad, const Box& within, std::vector<pixman_box32_t>& boxes) {
    boxes.clear();
    // Corners on a grid of 1/256 pixel, as a rasteriser places them, so that edges through pixel centres fall alike.
    const auto snapped = [](float value) { return std::round(static_cast<double>(value) * 256) / 256; };
    struct Corner {
        double x, y;
    };
    std::array<Corner, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        corners[i] = {snapped(quad[i].x), snapped(quad[i].y)};
    }
    double top = corners[0].y;
    double bottom = top;
    for (int i = 1; i < 4; ++i) {
        top = std::min(top, corners[i].y);
        bottom = std::max(bottom, corners[i].y);
    }
    const int first = std::max(within.top, static_cast<int>(std::ceil(top - 0.5)));
    const int end = std::min(within.bottom, static_cast<int>(std::ceil(bottom - 0.5)));
    Box covered{within.right, end, within.left, first};
    for (int row = first; row < end; ++row) {
        const double y = row + 0.5;
        double left = INFINITY;
        double right = -INFINITY;
        for (int i = 0; i < 4; ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % 4];
            if (from.y != to.y && y >= std::min(from.y, to.y) && y < std::max(from.y, to.y)) {
                const double x = from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (!(left < right)) {
            continue;
        }
        const int x0 = std::max(within.left, static_cast<int>(std::ceil(left - 0.5)));
        const int x1 = std::min(within.right, static_cast<int>(std::ceil(right - 0.5)));
        if (x0 >= x1) {
            continue;
        }
        if (!boxes.empty() && boxes.back().y2 == row && boxes.back().x1 == x0 && boxes.back().x2 == x1) {
            boxes.back().y2 = row + 1;
        } else {
            boxes.push_back({x0, row, x1, row + 1});
        }
        covered = {std::min(covered.left, x0), std::min(covered.top, row), std::max(covered.right, x1),
                   std::max(covered.bottom, row + 1)};
    }
    return covered;
}

/// How a quad's pixels map onto its texture's: from the target's pixels to the texture's.
struct Mapping {
    /// From pixels counted from `-shift_x`, `-shift_y` of the target, so that its 16.16 entries stay small however far
    /// off the quad lies: a picture shrunk a hundred times near a wide screen's right edge would overflow them.
    pixman_transform_t transform;
    /// No more than a whole shift, by `shift_x` and `shift_y`; the transform is then not needed.
    bool shifted = false;
    int shift_x = 0, shift_y = 0;
    /// Each pixel falls on the centre of a texel, so that filtering would change nothing.
    bool texel_for_pixel = false;
};

/// Nothing for a quad with no area. The quad is a parallelogram, as any rectangle placed by an affine transform is.
std::optional<Mapping> mapping(const Vertex* corners, PixelSize texture) {
    const auto texel = [&](const Vertex& corner) {
        return std::pair{static_cast<double>(corner.u) * texture.width, static_cast<double>(corner.v) * texture.height};
    };
    const auto [u0, v0] = texel(corners[0]);
    const auto [u1, v1] = texel(corners[1]);
    const auto [u3, v3] = texel(corners[3]);
    // The quad's sides as columns, in pixels and in texels.
    const double ax = corners[1].x - corners[0].x, ay = corners[1].y - corners[0].y;
    const double bx = corners[3].x - corners[0].x, by = corners[3].y - corners[0].y;
    const double det = ax * by - bx * ay;
    if (std::abs(det) < 1e-9) {
        return std::nullopt;
    }
    // Texels per pixel: the texel sides times the inverse of the pixel sides.
    const double m00 = ((u1 - u0) * by - (u3 - u0) * ay) / det;
    const double m01 = ((u3 - u0) * ax - (u1 - u0) * bx) / det;
    const double m10 = ((v1 - v0) * by - (v3 - v0) * ay) / det;
    const double m11 = ((v3 - v0) * ax - (v1 - v0) * bx) / det;
    double tx = u0 - m00 * corners[0].x - m01 * corners[0].y;
    double ty = v0 - m10 * corners[0].x - m11 * corners[0].y;

    Mapping result{};
    constexpr double near = 1.0 / 256;
    const auto whole = [&](double value) { return std::abs(value - std::round(value)) < near; };
    const auto unit_or_zero = [&](double value) { return whole(value) && std::abs(std::round(value)) <= 1; };
    const bool axes = unit_or_zero(m00) && unit_or_zero(m01) && unit_or_zero(m10) && unit_or_zero(m11) &&
                      std::abs(std::round(m00 * m11 - m01 * m10)) == 1;
    // A pixel centre lands on a texel centre when its texel coordinates are a half.
    const double centre_u = m00 * 0.5 + m01 * 0.5 + tx;
    const double centre_v = m10 * 0.5 + m11 * 0.5 + ty;
    result.texel_for_pixel = axes && whole(centre_u - 0.5) && whole(centre_v - 0.5);
    if (result.texel_for_pixel && std::round(m00) == 1 && std::round(m11) == 1) {
        result.shifted = true;
        result.shift_x = static_cast<int>(std::round(tx));
        result.shift_y = static_cast<int>(std::round(ty));
    } else {
        const double x = std::floor(corners[0].x);
        const double y = std::floor(corners[0].y);
        result.shift_x = -static_cast<int>(x);
        result.shift_y = -static_cast<int>(y);
        tx += m00 * x + m01 * y;
        ty += m10 * x + m11 * y;
    }
    const auto fixed = [](double value) { return pixman_double_to_fixed(value); };
    result.transform = {
        {{fixed(m00), fixed(m01), fixed(tx)}, {fixed(m10), fixed(m11), fixed(ty)}, {0, 0, pixman_fixed_1}}};
    return result;
}

#ifdef __SSE2__
/// The picture filtered at each pixel of `boxes` through `map` and tinted, into `into`, whose first pixel is `box`'s
/// top left. Edges are drawn out, as pixman's pad does. pixman's own way with a turned picture is twice as slow. The
/// picture is at least two texels across and down. Not inlined, so that its loop keeps all it needs in registers.
[[gnu::noinline]] void sample_turned(const Surface& surface, const Mapping& map, std::span<const pixman_box32_t> boxes,
                                     const Box& box, Pixel tint, std::uint32_t* into) {
    // Copied out, since a store to `into` might otherwise change them for all the compiler knows.
    const auto m = map.transform.matrix;
    const std::int64_t u_per_x = m[0][0];
    const std::int64_t v_per_x = m[1][0];
    const int width = box.right - box.left;
    const auto* texels = reinterpret_cast<const std::uint32_t*>(surface.pixels.data());
    const int stride = surface.size.width;
    // The last texels that have one more to their right and below them.
    const int last_x = surface.size.width - 2;
    const int last_y = surface.size.height - 2;
    constexpr std::int64_t half = pixman_fixed_1 / 2;
    constexpr int whole = 256;
    const __m128i zero = _mm_setzero_si128();
    // Each channel times the tint's, rounded as pixman multiplies; a channel to each lane, blue first, for two pixels.
    const auto [red, green, blue, alpha] = tint;
    const __m128i tints = _mm_set_epi16(alpha, red, green, blue, alpha, red, green, blue);
    const bool tinted = tint != Pixel{255, 255, 255, 255};
    const auto tinted_by = [&](__m128i levels) {
        if (!tinted) {
            return levels;
        }
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(levels, tints), _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
    };
    // Two texels side by side, a channel to each 16-bit lane.
    const auto pair = [&](const std::uint32_t* first) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)), zero);
    };
    for (const pixman_box32_t row : boxes) {
        for (int y = row.y1; y < row.y2; ++y) {
            // The texel coordinates of the first pixel's centre, less half a texel, so that texel centres are whole.
            const std::int64_t centre_x = std::int64_t{row.x1 + map.shift_x} * pixman_fixed_1 + half;
            const std::int64_t centre_y = std::int64_t{y + map.shift_y} * pixman_fixed_1 + half;
            std::int64_t u = ((m[0][0] * centre_x + m[0][1] * centre_y) >> 16) + m[0][2] - half;
            std::int64_t v = ((m[1][0] * centre_x + m[1][1] * centre_y) >> 16) + m[1][2] - half;
            std::uint32_t* out = into + static_cast<std::ptrdiff_t>(y - box.top) * width + (row.x1 - box.left);
            // Each pixel's two texels weighed, the left one in the lower half; two pixels are then mixed at once.
            const auto weighed = [&] {
                // The texel above and to the left, and 256ths of the way to the next ones.
                auto left = static_cast<int>(u >> 16);
                auto top = static_cast<int>(v >> 16);
                auto right = static_cast<int>((u >> 8) & 0xff);
                auto down = static_cast<int>((v >> 8) & 0xff);
                u += u_per_x;
                v += v_per_x;
                if (left < 0) {
                    left = right = 0;
                } else if (left > last_x) {
                    left = last_x;
                    right = whole;
                }
                if (top < 0) {
                    top = down = 0;
                } else if (top > last_y) {
                    top = last_y;
                    down = whole;
                }
                const std::uint32_t* upper = texels + static_cast<std::ptrdiff_t>(top) * stride + left;
                const __m128i across = _mm_set1_epi16(static_cast<short>(down));
                const __m128i column = _mm_srli_epi16(
                    _mm_add_epi16(_mm_mullo_epi16(pair(upper), _mm_sub_epi16(_mm_set1_epi16(whole), across)),
                                  _mm_mullo_epi16(pair(upper + stride), across)),
                    8);
                const auto to_right = static_cast<short>(right);
                const auto to_left = static_cast<short>(whole - right);
                return _mm_mullo_epi16(
                    column, _mm_set_epi16(to_right, to_right, to_right, to_right, to_left, to_left, to_left, to_left));
            };
            int x = row.x1;
            for (; x + 1 < row.x2; x += 2, out += 2) {
                const __m128i first = weighed();
                const __m128i second = weighed();
                const __m128i mixed = tinted_by(_mm_srli_epi16(
                    _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)), 8));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(mixed, zero));
            }
            if (x < row.x2) {
                const __m128i last = weighed();
                const __m128i mixed = tinted_by(_mm_srli_epi16(_mm_add_epi16(last, _mm_srli_si128(last, 8)), 8));
                *out = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
            }
        }
    }
}
#endif

/// The colour of a quad at a point, interpolated from its corners over the two triangles it is drawn as.
class Shading {
public:
    explicit Shading(const Vertex* corners) : corners_(corners) {
        planes_[0] = plane(corners[0], corners[1], corners[2]);
        planes_[1] = plane(corners[0], corners[2], corners[3]);
        if (!planes_[0]) {
            planes_[0] = planes_[1];
        } else if (!planes_[1]) {
            planes_[1] = planes_[0];
        }
        side_ = cross(corners[2], corners[1].x, corners[1].y);
    }

    [[nodiscard]] Pixel at(double x, double y) const {
        const auto& plane = planes_[(cross(corners_[2], x, y) > 0) == (side_ > 0) ? 0 : 1];
        Pixel color{};
        if (plane) {
            for (int channel = 0; channel < 4; ++channel) {
                const auto& [value, per_x, per_y] = (*plane)[channel];
                const double level = value + per_x * (x - corners_[0].x) + per_y * (y - corners_[0].y);
                color[channel] = static_cast<std::uint8_t>(std::clamp(std::lround(level), 0L, 255L));
            }
        }
        return color;
    }

private:
    /// For each channel: its value at the first corner and how it changes along x and along y.
    using Plane = std::array<std::array<double, 3>, 4>;

    [[nodiscard]] double cross(const Vertex& to, double x, double y) const {
        return (to.x - corners_[0].x) * (y - corners_[0].y) - (to.y - corners_[0].y) * (x - corners_[0].x);
    }

    static std::optional<Plane> plane(const Vertex& a, const Vertex& b, const Vertex& c) {
        const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
        const double det = bx * cy - cx * by;
        if (std::abs(det) < 1e-9) {
            return std::nullopt;
        }
        Plane plane;
        for (int channel = 0; channel < 4; ++channel) {
            const double fa = a.color[channel];
            const double fb = b.color[channel] - fa;
            const double fc = c.color[channel] - fa;
            plane[channel] = {fa, (fb * cy - fc * by) / det, (fc * bx - fb * cx) / det};
        }
        return plane;
    }

    const Vertex* corners_;
    std::array<std::optional<Plane>, 2> planes_;
    double side_;
};

std::uint8_t times(std::uint8_t a, std::uint8_t b) {
    const int product = a * b + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

/// One batch of the list, with what it needs looked up beforehand.
struct Run {
    const engine::DrawList::Batch* batch;
    Surface* texture;
    pixman_op_t op;
    Box clip;
    const Vertex* vertices;
};

/// Draws a list within some rows of a target, with pixman images of its own.
class Band {
public:
    /// `scratch` holds a pixel for each of `rows`, and is the band's alone while it draws.
    Band(const Canvas& target, const Box& rows, Pixel* scratch)
        : rows_(rows), target_(target.image()), scratch_(scratch) {}
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;
    ~Band() {
        for (const auto& [surface, image] : images_) {
            pixman_image_unref(image);
        }
        pixman_image_unref(target_);
    }

    void clear(Pixel color) {
        const pixman_box32_t box{rows_.left, rows_.top, rows_.right, rows_.bottom};
        const pixman_color_t pixman = to_pixman(color);
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target_, &pixman, 1, &box);
    }

    void draw(std::span<const Run> runs) {
        for (const Run& run : runs) {
            const Box within = run.clip.intersected(rows_);
            if (within.empty()) {
                continue;
            }
            for (std::size_t quad = 0; quad < run.batch->quad_count; ++quad) {
                draw_quad(run, run.vertices + 4 * quad, within);
            }
        }
    }

private:
    void draw_quad(const Run& run, const Vertex* corners, const Box& within) {
        const Box box = cover(corners, within, boxes_);
        if (box.empty()) {
            return;
        }
        std::optional<Mapping> map;
        if (run.texture) {
            map = mapping(corners, run.texture->size);
            if (!map) {
                return;
            }
        }
        pixman_region32_t region;
        pixman_region32_init_rects(&region, boxes_.data(), static_cast<int>(boxes_.size()));
        pixman_image_set_clip_region32(target_, &region);
        composite(run, corners, box, map);
        pixman_image_set_clip_region32(target_, nullptr);
        pixman_region32_fini(&region);
    }

    void composite(const Run& run, const Vertex* corners, const Box& box, const std::optional<Mapping>& map) {
        const int width = box.right - box.left;
        const int height = box.bottom - box.top;
        const Pixel tint = corners->color;
        if (!same_colour(corners)) {
            shaded(run, corners, box, map);
            return;
        }
        if (!run.texture) {
            pixman_image_t* source = solid(tint);
            pixman_image_composite32(run.op, source, nullptr, target_, 0, 0, 0, 0, box.left, box.top, width, height);
            pixman_image_unref(source);
            return;
        }
        pixman_image_t* texture = sampled(*run.texture, *map);
        const int x = box.left + map->shift_x;
        const int y = box.top + map->shift_y;
        const bool grey = tint[0] == tint[3] && tint[1] == tint[3] && tint[2] == tint[3];
        const auto& m = map->transform.matrix;
        const bool turned = m[0][1] != 0 || m[1][0] != 0;
#ifdef __SSE2__
        const bool own_filter =
            turned && !map->texel_for_pixel && run.texture->size.width > 1 && run.texture->size.height > 1;
#else
        const bool own_filter = false;
#endif
        // pixman scales a picture quickly only as a source that it copies or draws over what is there. Otherwise one
        // pass is quicker than three.
        if (grey && !own_filter && (map->shifted || turned || run.op == PIXMAN_OP_OVER || run.op == PIXMAN_OP_SRC)) {
            pixman_image_t* fade = tint[3] == 255 ? nullptr : solid(tint);
            pixman_image_composite32(run.op, texture, fade, target_, x, y, 0, 0, box.left, box.top, width, height);
            if (fade) {
                pixman_image_unref(fade);
            }
            return;
        }
        // Sampled first on its own, tinted there channel by channel, and then drawn as it stands: each step on the
        // covered pixels alone.
        pixman_image_t* image = scratch(box);
#ifdef __SSE2__
        if (own_filter) {
            sample_turned(*run.texture, *map, boxes_, box, tint, reinterpret_cast<std::uint32_t*>(scratch_));
        } else
#endif
        {
            pixman_image_composite32(PIXMAN_OP_SRC, texture, nullptr, image, x, y, 0, 0, 0, 0, width, height);
        }
        if (constexpr Pixel white{255, 255, 255, 255}; tint != white && !own_filter) {
            // What is there, kept by as much as white is let through the tint.
            pixman_image_t* light = solid(white);
            pixman_image_t* colour = solid(tint);
            pixman_image_set_component_alpha(colour, grey ? 0 : 1);
            pixman_image_composite32(PIXMAN_OP_IN_REVERSE, light, colour, image, 0, 0, 0, 0, 0, 0, width, height);
            pixman_image_unref(colour);
            pixman_image_unref(light);
        }
        pixman_image_composite32(run.op, image, nullptr, target_, 0, 0, 0, 0, box.left, box.top, width, height);
        pixman_image_unref(image);
    }

    /// A picture of the band's own for what covers `box`, drawn on only where the quad covers it.
    pixman_image_t* scratch(const Box& box) {
        const int width = box.right - box.left;
        const int height = box.bottom - box.top;
        pixman_image_t* image = Canvas{reinterpret_cast<std::uint32_t*>(scratch_), width * 4, {width, height}}.image();
        pixman_region32_t region;
        pixman_region32_init_rects(&region, boxes_.data(), static_cast<int>(boxes_.size()));
        pixman_region32_translate(&region, -box.left, -box.top);
        pixman_image_set_clip_region32(image, &region);
        pixman_region32_fini(&region);
        return image;
    }

    /// A quad whose colour changes across it: each pixel worked out here, then drawn.
    void shaded(const Run& run, const Vertex* corners, const Box& box, const std::optional<Mapping>& map) {
        const int width = box.right - box.left;
        const int height = box.bottom - box.top;
        pixman_image_t* image = scratch(box);
        if (run.texture) {
            pixman_image_t* texture = sampled(*run.texture, *map);
            pixman_image_composite32(PIXMAN_OP_SRC, texture, nullptr, image, box.left + map->shift_x,
                                     box.top + map->shift_y, 0, 0, 0, 0, width, height);
        }
        const Shading shading(corners);
        for (const pixman_box32_t& row : boxes_) {
            for (int y = row.y1; y < row.y2; ++y) {
                Pixel* line = scratch_ + static_cast<std::ptrdiff_t>(y - box.top) * width - box.left;
                for (int x = row.x1; x < row.x2; ++x) {
                    const auto [r, g, b, a] = shading.at(x + 0.5, y + 0.5);
                    Pixel& pixel = line[x];  // blue, green, red, alpha
                    pixel = run.texture
                                ? Pixel{times(pixel[0], b), times(pixel[1], g), times(pixel[2], r), times(pixel[3], a)}
                                : Pixel{b, g, r, a};
                }
            }
        }
        pixman_image_composite32(run.op, image, nullptr, target_, 0, 0, 0, 0, box.left, box.top, width, height);
        pixman_image_unref(image);
    }

    /// The band's own image of a texture, placed and filtered for one quad.
    pixman_image_t* sampled(Surface& surface, const Mapping& map) {
        auto [at, made] = images_.try_emplace(&surface, nullptr);
        if (made) {
            at->second = surface.canvas().image();
            pixman_image_set_repeat(at->second, PIXMAN_REPEAT_PAD);
        }
        pixman_image_t* image = at->second;
        pixman_image_set_transform(image, map.shifted ? nullptr : &map.transform);
        pixman_image_set_filter(image, map.texel_for_pixel ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr,
                                0);
        return image;
    }

    Box rows_;
    pixman_image_t* target_;
    std::unordered_map<const Surface*, pixman_image_t*> images_;
    std::vector<pixman_box32_t> boxes_;
    Pixel* scratch_;
};

/// Threads that each take bands until none is left, made once.
class Pool {
public:
    explicit Pool(int threads) {
        for (int i = 1; i < threads; ++i) {
            workers_.emplace_back([this] { work(); });
        }
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }

    /// Runs `job` for each of `count` bands, on this thread too, and returns when all are done.
    void run(int count, const std::function<void(int)>& job) {
        std::unique_lock lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        ++round_;
        wake_.notify_all();
        take(lock);
        done_.wait(lock, [&] { return next_ == count_ && busy_ == 0; });
        job_ = nullptr;
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (std::uint64_t seen = 0;;) {
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) {
                return;
            }
            seen = round_;
            take(lock);
        }
    }

    void take(std::unique_lock<std::mutex>& lock) {
        while (job_ && next_ < count_) {
            const int band = next_++;
            ++busy_;
            lock.unlock();
            (*job_)(band);
            lock.lock();
            --busy_;
        }
        done_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0, next_ = 0, busy_ = 0;
    std::uint64_t round_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> workers_;  // last, so that they are joined before the rest goes
};

}  // namespace

struct PixmanGraphics::State {
    std::function<SDL_Window&()> window;
    Surface own_screen;
    int threads = 1;
    std::unique_ptr<Pool> pool;
    std::unordered_map<TextureId, Surface> textures;
    TextureId last_id = engine::no_texture;
    bool large_texture_freed = false;
    /// What the bands of a frame draw on before they draw on the target, a row for each of its rows, kept from frame to
    /// frame. It is made here, whichever threads draw the bands, and only grows to the largest target drawn, so the
    /// memory that it takes does not creep as the threads take turns at the larger changes.
    std::unique_ptr<Pixel[]> scratch;
    std::size_t scratch_pixels = 0;

    Pixel* scratch_for(std::size_t pixels) {
        if (pixels > scratch_pixels) {
            scratch.reset();
            scratch = std::make_unique_for_overwrite<Pixel[]>(pixels);  // pages are touched only where drawn on
            scratch_pixels = pixels;
        }
        return scratch.get();
    }

    Canvas canvas(TextureId target) {
        if (target != engine::no_texture) {
            return textures.at(target).canvas();
        }
        if (!window) {
            own_screen.pixels.resize(static_cast<std::size_t>(own_screen.size.width) * own_screen.size.height);
            return own_screen.canvas();
        }
        SDL_Surface* surface = SDL_GetWindowSurface(&window());
        if (!surface) {
            throw std::runtime_error(fmt::format("cannot draw on the window: {}", SDL_GetError()));
        }
        return {static_cast<std::uint32_t*>(surface->pixels),
                surface->pitch,
                {surface->w, surface->h},
                to_pixman(surface->format->format)};
    }

    void run_bands(int count, const std::function<void(int)>& job) {
        if (count <= 1 || threads <= 1) {
            for (int band = 0; band < count; ++band) {
                job(band);
            }
            return;
        }
        if (!pool) {
            pool = std::make_unique<Pool>(threads);
        }
        pool->run(count, job);
    }
};

PixmanGraphics::PixmanGraphics(std::function<SDL_Window&()> window, int threads) : PixmanGraphics({0, 0}, threads) {
    // Otherwise SDL may show the window's surface through a GL renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    state_->window = std::move(window);
}

PixmanGraphics::PixmanGraphics(PixelSize screen, int threads) : state_(std::make_unique<State>()) {
    state_->own_screen.size = screen;  // its pixels are made when it is first drawn on
    state_->threads = threads > 0
                          ? threads
                          : std::min(most_threads, static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
}

PixmanGraphics::~PixmanGraphics() = default;

TextureId PixmanGraphics::create_texture(Bitmap bitmap) {
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.size.width) * bitmap.size.height);
    to_words(bitmap.pixels);
    state_->textures[++state_->last_id] = {bitmap.size, std::move(bitmap.pixels)};
    return state_->last_id;
}

TextureId PixmanGraphics::create_target(PixelSize size) {
    return create_texture({size, {}});
}

void PixmanGraphics::destroy_texture(TextureId texture) {
    if (const auto node = state_->textures.extract(texture)) {
        const PixelSize size = node.mapped().size;
        state_->large_texture_freed = state_->large_texture_freed || size.width * size.height >= pixels_worth_returning;
    }
}

void PixmanGraphics::draw(TextureId target, const engine::DrawList& list, std::optional<Pixel> clear) {
    const Canvas canvas = state_->canvas(target);
    std::vector<Run> runs;
    const Vertex* vertices = list.vertices.data();
    for (const auto& batch : list.batches) {
        Surface* texture = batch.texture == engine::no_texture ? nullptr : &state_->textures.at(batch.texture);
        const Box clip = batch.clip ? clip_box(*batch.clip).intersected(canvas.box()) : canvas.box();
        if (texture == nullptr || texture->size.width > 0) {
            runs.push_back({&batch, texture, to_pixman(batch.blend), clip, vertices});
        }
        vertices += 4 * batch.quad_count;
    }
    // Only the rows that something may be drawn in are shared out, and a few of them are drawn here: waking the
    // threads would take longer than the small change that a bouncing button makes.
    Box reach = clear ? canvas.box() : Box{};
    for (const Run& run : runs) {
        if (!run.clip.empty()) {
            reach = reach.empty() ? run.clip
                                  : Box{std::min(reach.left, run.clip.left), std::min(reach.top, run.clip.top),
                                        std::max(reach.right, run.clip.right), std::max(reach.bottom, run.clip.bottom)};
        }
    }
    if (reach.empty()) {
        return;
    }
    const int top = reach.top;
    const int rows = reach.bottom - reach.top;
    const auto area = static_cast<std::int64_t>(rows) * (reach.right - reach.left);
    const int worth_threads =
        area < pixels_worth_threads
            ? 1
            : static_cast<int>(std::min<std::int64_t>(rows / rows_per_band, area / pixels_per_band));
    const int bands = std::clamp(worth_threads, 1, bands_per_thread * state_->threads);
    Pixel* scratch = state_->scratch_for(static_cast<std::size_t>(rows) * canvas.size.width);
    state_->run_bands(bands, [&](int band) {
        const int first = rows * band / bands;
        Band drawing(canvas, {0, top + first, canvas.size.width, top + rows * (band + 1) / bands},
                     scratch + static_cast<std::ptrdiff_t>(first) * canvas.size.width);
        if (clear) {
            drawing.clear(*clear);
        }
        drawing.draw(runs);
    });
}

Bitmap PixmanGraphics::read_pixels(TextureId target) {
    const Canvas canvas = state_->canvas(target);
    Bitmap bitmap{canvas.size, std::vector<Pixel>(static_cast<std::size_t>(canvas.size.width) * canvas.size.height)};
    pixman_image_t* from = canvas.image();
    pixman_image_t* to = pixman_image_create_bits_no_clear(PIXMAN_a8b8g8r8, canvas.size.width, canvas.size.height,
                                                           reinterpret_cast<std::uint32_t*>(bitmap.pixels.data()),
                                                           canvas.size.width * 4);
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, canvas.size.width, canvas.size.height);
    pixman_image_unref(to);
    pixman_image_unref(from);
    return bitmap;
}

void PixmanGraphics::present(std::span<const engine::Rect> changed) {
    if (!state_->window || changed.empty()) {
        return;
    }
    SDL_Window& window = state_->window();
    const PixelSize size = state_->canvas(engine::no_texture).size;
    std::vector<SDL_Rect> rects;
    for (const engine::Rect& rect : changed) {
        // Outwards to whole pixels.
        const auto edge = [](double value, int most) {
            return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(most)));
        };
        const int left = edge(std::floor(rect.left), size.width);
        const int top = edge(std::floor(rect.top), size.height);
        const int right = edge(std::ceil(rect.right), size.width);
        const int bottom = edge(std::ceil(rect.bottom), size.height);
        if (right > left && bottom > top) {
            rects.push_back({left, top, right - left, bottom - top});
        }
    }
    if (!rects.empty()) {
        SDL_UpdateWindowSurfaceRects(&window, rects.data(), static_cast<int>(rects.size()));
    }
}

std::size_t PixmanGraphics::kept_for_drawing() const {
    return state_->scratch_pixels * sizeof(Pixel);
}

void PixmanGraphics::return_freed_memory() {
#ifdef __GLIBC__
    if (std::exchange(state_->large_texture_freed, false)) {
        malloc_trim(0);
    }
#endif
}

}  // namespace host
