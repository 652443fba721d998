/*
 * Draws quads, plain or textured, into some rows of a target through pixman. For each quad,
 * `draw_quad` lists the covered pixels in `boxes_` and makes them the target's clip, then
 * `composite` either draws straight onto the target or prepares the quad in scratch memory and
 * draws that. The later steps read the same `boxes_`, so a band handles one quad at a time. Images
 * made along the way are released by the function that asked for them, except those in `images_`,
 * which last as long as the band.
 */
#include "host/cpu/band.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <new>
#include <stdexcept>
#include <sys/mman.h>
#include <utility>

#include "host/cpu/sampler.hpp"

namespace host::cpu {
namespace {

using engine::Pixel;
using engine::Vertex;

/// Scratch for this many pixels or fewer is kept by each thread that draws bands, from frame to frame: the quads that
/// need it are most often small, such as a tinted button, and mapping it anew for each would take longer than drawing
/// them. Larger scratch is mapped for the band alone.
constexpr std::size_t kept_by_each_thread = 32 * 1024;

// Multiplying by 257 repeats the byte in both halves of the 16-bit value, so the ends of the range
// meet: 0 stays 0 and 255 becomes 65535.
pixman_color_t to_pixman(Pixel color) {
    const auto wide = [](std::uint8_t value) { return static_cast<std::uint16_t>(value * 257); };
    return {wide(color[0]), wide(color[1]), wide(color[2]), wide(color[3])};
}

pixman_image_t* solid(Pixel color) {
    const pixman_color_t pixman = to_pixman(color);
    return pixman_image_create_solid_fill(&pixman);
}

bool same_colour(const Vertex* corners) {
    return std::all_of(corners + 1, corners + 4, [&](const Vertex& corner) { return corner.color == corners->color; });
}

/// The colour of a quad at a point, interpolated from its corners over the two triangles it is drawn as.
class Shading {
public:
    // The triangles 0-1-2 and 0-2-3 share the diagonal from corner 0 to corner 2. One without area
    // has no plane and borrows the other's; `side_` is then close to zero, but either choice gives
    // the same colour. If neither has area, `at` answers transparent.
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

    // A point on corner 1's side of the diagonal takes the first plane, any other the second. The
    // level is held to 0 to 255 because a pixel centre near an edge can lie slightly outside the
    // exact quad, where the plane runs past its corners' values.
    [[nodiscard]] Pixel at(double x, double y) const {
        const auto& plane = planes_[(cross(corners_[2], x, y) > 0) == (side_ > 0) ? 0 : 1];
        Pixel color{};
        if (plane) {
            for (int channel = 0; channel < 4; ++channel) {
                const auto& [value, per_x, per_y] = (*plane)[channel];
                const double level = value + per_x * (x - corners_[0].x) + per_y * (y - corners_[0].y);
                color[channel] = static_cast<std::uint8_t>(pixel_within(std::round(level), 0, 255));
            }
        }
        return color;
    }

private:
    /// For each channel: its value at the first corner and how it changes along x and along y.
    using Plane = std::array<std::array<double, 3>, 4>;

    // The sign tells on which side of the line from the first corner to `to` the point lies; on
    // the line it is zero.
    [[nodiscard]] double cross(const Vertex& to, double x, double y) const {
        return (to.x - corners_[0].x) * (y - corners_[0].y) - (to.y - corners_[0].y) * (x - corners_[0].x);
    }

    // Solves for the two slopes that lead from `a` to the values at `b` and `c`. With corners
    // (0,0), (4,0), (4,4) and levels 0, 200, 200, `det` is 16, the slope along x is (200 * 4 - 200
    // * 0) / 16 = 50 and along y it is 0. `det` is twice the triangle's area, and near zero there
    // is nothing to divide by.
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

    // Not owned: the four corners must outlive this object.
    const Vertex* corners_;
    std::array<std::optional<Plane>, 2> planes_;
    double side_;
};

// `a * b / 255` to the nearest whole number, without dividing: 128 times 128 gives 64, and 255
// leaves the other factor unchanged.
std::uint8_t times(std::uint8_t a, std::uint8_t b) {
    const int product = a * b + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

}  // namespace

// Source factor one with destination factor `source_alpha` leaves the switch and reaches the
// throw, as does a source factor other than one or zero.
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

Band::Mapped::Mapped(std::size_t pixels) : bytes_(pixels * sizeof(Pixel)) {
    void* mapped = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    pixels_ = static_cast<Pixel*>(mapped);
}

// Lets go of its own pixels before taking the other's, and leaves the other empty so that its
// destructor unmaps nothing.
Band::Mapped& Band::Mapped::operator=(Mapped&& other) noexcept {
    if (this != &other) {
        unmap();
        pixels_ = std::exchange(other.pixels_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

Band::Mapped::~Mapped() {
    unmap();
}

// Leaves `pixels_` as it was, so a caller must overwrite it at once or be the destructor.
void Band::Mapped::unmap() {
    if (pixels_) {
        munmap(pixels_, bytes_);
    }
}

// The image spans the whole target, so positions need no shifting by the band's first row. Nothing
// but the boxes passed to pixman keeps the drawing within `rows_`.
Band::Band(const Canvas& target, const PixelBox& rows) : rows_(rows), whole_(target.box()), target_(target.image()) {}

Band::~Band() {
    for (const auto& [texels, image] : images_) {
        pixman_image_unref(image);
    }
    pixman_image_unref(target_);
}

void Band::clear(Pixel color) {
    const pixman_box32_t box{rows_.left, rows_.top, rows_.right, rows_.bottom};
    const pixman_color_t pixman = to_pixman(color);
    pixman_image_fill_boxes(PIXMAN_OP_SRC, target_, &pixman, 1, &box);
}

// Quads are drawn in list order, since each may blend with what the earlier ones left.
void Band::draw(std::span<const Run> runs) {
    for (const Run& run : runs) {
        const PixelBox within = run.clip.intersected(rows_);
        if (within.empty()) {
            continue;
        }
        for (std::size_t quad = 0; quad < run.batch->quad_count; ++quad) {
            draw_quad(run, run.vertices + 4 * quad, within);
        }
    }
}

void Band::draw_quad(const Run& run, const Vertex* corners, const PixelBox& within) {
    const PixelBox box = cover(corners, within, boxes_);
    if (box.empty()) {
        return;
    }
    std::optional<Mapping> map;
    if (run.texture) {
        map = mapping(corners, run.texture->size, whole_);
        if (!map) {
            return;
        }
    }
    pixman_region32_t region;
    pixman_region32_init_rects(&region, boxes_.data(), static_cast<int>(boxes_.size()));
    // `composite` works on the whole bounding box, and this clip keeps it off the pixels that a
    // turned quad leaves bare. It is lifted afterwards so that it does not limit later drawing.
    pixman_image_set_clip_region32(target_, &region);
    composite(run, corners, box, map);
    pixman_image_set_clip_region32(target_, nullptr);
    pixman_region32_fini(&region);
}

void Band::composite(const Run& run, const Vertex* corners, const PixelBox& box, const std::optional<Mapping>& map) {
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
    // Where the picture is read from for the box's first pixel. An unscaled picture whose left
    // edge is at 100 has a shift of -100, so a box starting at 110 reads from texel 10. With a
    // transform, the shift counts from the quad's own corner instead.
    const int x = box.left + map->shift_x;
    const int y = box.top + map->shift_y;
    // Colours are premultiplied, so equal channels mean plain fading: {128, 128, 128, 128} can be
    // applied as a mask in the same pass, while {255, 0, 0, 255} needs each channel treated apart.
    const bool grey = tint[0] == tint[3] && tint[1] == tint[3] && tint[2] == tint[3];
    const auto& m = map->transform.matrix;
    const bool turned = m[0][1] != 0 || m[1][0] != 0;
#ifdef __SSE2__
    // For turned pictures that need blending between texels, and have at least two each way.
    // `sample_turned` is given the tint as well, which is why the tinting step below leaves such
    // quads out.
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
        sample_turned(*run.texture, *map, boxes_, box, tint, reinterpret_cast<std::uint32_t*>(scratch_at_));
    } else
#endif
    {
        pixman_image_composite32(PIXMAN_OP_SRC, texture, nullptr, image, x, y, 0, 0, 0, 0, width, height);
    }
    if (constexpr Pixel white{255, 255, 255, 255}; tint != white && !own_filter) {
        // What is there, kept by as much as white is let through the tint.
        pixman_image_t* light = solid(white);
        pixman_image_t* colour = solid(tint);
        // With component alpha, each channel is multiplied by the tint's own: {255, 128, 0, 255}
        // keeps red, about halves green and clears blue. For a grey tint the alpha alone gives the
        // same result.
        pixman_image_set_component_alpha(colour, grey ? 0 : 1);
        pixman_image_composite32(PIXMAN_OP_IN_REVERSE, light, colour, image, 0, 0, 0, 0, 0, 0, width, height);
        pixman_image_unref(colour);
        pixman_image_unref(light);
    }
    pixman_image_composite32(run.op, image, nullptr, target_, 0, 0, 0, 0, box.left, box.top, width, height);
    pixman_image_unref(image);
}

// The image still holds what earlier quads left, so callers must write every covered pixel before
// reading it, and release the image when done. Scratch is replaced only when a quad needs more
// than any before: after one of 60000 pixels, one of 20000 uses the same mapping.
pixman_image_t* Band::scratch(const PixelBox& box) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (const auto pixels = static_cast<std::size_t>(width) * height; pixels > scratch_pixels_) {
        if (pixels <= kept_by_each_thread) {
            // Belongs to the calling thread, and `scratch_at_` goes on pointing to it, so a band
            // has to do all its drawing on one thread.
            thread_local const auto kept = std::make_unique_for_overwrite<Pixel[]>(kept_by_each_thread);
            scratch_at_ = kept.get();
        } else {
            // The old mapping goes first, so that the two are never held together. The size is
            // zeroed in case the new mapping throws, or it would promise memory that is gone.
            scratch_ = Mapped();
            scratch_pixels_ = 0;
            scratch_ = Mapped(pixels);  // pages are touched only where drawn on
            scratch_at_ = scratch_.get();
        }
        scratch_pixels_ = pixels;
    }
    pixman_image_t* image = Canvas{reinterpret_cast<std::uint32_t*>(scratch_at_), width * 4, {width, height}}.image();
    pixman_region32_t region;
    pixman_region32_init_rects(&region, boxes_.data(), static_cast<int>(boxes_.size()));
    // The boxes are in target positions, while the scratch image starts at the box's corner.
    // pixman copies the region, so it can be freed at once.
    pixman_region32_translate(&region, -box.left, -box.top);
    pixman_image_set_clip_region32(image, &region);
    pixman_region32_fini(&region);
    return image;
}

void Band::shaded(const Run& run, const Vertex* corners, const PixelBox& box, const std::optional<Mapping>& map) {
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
            // Set back by `box.left` so that `x` can stay a target position. With a box at (10, 5)
            // and 20 wide, pixel (12, 6) is at 20 - 10 + 12 = 22: second row, third pixel.
            Pixel* line = scratch_at_ + static_cast<std::ptrdiff_t>(y - box.top) * width - box.left;
            for (int x = row.x1; x < row.x2; ++x) {
                // Taken at the pixel's centre, as `cover` does when it decides which pixels belong
                // to the quad.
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

// One image is kept for each texture and pointed at its memory, which must stay in place while the
// band lives. Callers borrow it and must not release it. Transform and filter are set on every
// call, since the last quad's would otherwise remain.
pixman_image_t* Band::sampled(Texels& texels, const Mapping& map) {
    auto [at, made] = images_.try_emplace(&texels, nullptr);
    if (made) {
        at->second = texels.canvas().image();
        // Reads beyond the picture take its nearest edge texel, so blending at the border does not
        // mix in transparency.
        pixman_image_set_repeat(at->second, PIXMAN_REPEAT_PAD);
    }
    pixman_image_t* image = at->second;
    // A shifted picture needs no transform, because the caller adds the whole-texel shift to the
    // source position.
    pixman_image_set_transform(image, map.shifted ? nullptr : &map.transform);
    pixman_image_set_filter(image, map.texel_for_pixel ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return image;
}

}  // namespace host::cpu
