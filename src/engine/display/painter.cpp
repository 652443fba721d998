/*
 * Turns boxes and corners in an object's own coordinates into pixel vertices and batches of a draw
 * list. Setting up a painter for a child, owner or clip changes a copy, so the caller's stays as
 * it was, while the copies go on adding to the same list. A quad first adds its four vertices and
 * is then counted into a batch.
 */
#include "engine/display/painter.hpp"

#include <cmath>
#include <glm/common.hpp>

namespace engine {
namespace {

// A NaN fails the comparison and becomes 0, which keeps the later cast to a byte in range.
double unit(double value) {
    return value > 0 ? std::min(value, 1.0) : 0;
}

}  // namespace

Painter Painter::within(const Transform& to_parent, double alpha) const {
    Painter inner = *this;
    inner.transform_ = transform_ * to_parent;
    inner.alpha_ *= alpha;
    return inner;
}

Painter Painter::owned_by(const void* owner) const {
    Painter inner = *this;
    inner.owner_ = owner;
    return inner;
}

Painter Painter::clipped(const Rect& box) const {
    Painter inner = *this;
    const Rect pixels = apply(transform_, box);
    // Nested clips can only narrow the area.
    inner.clip_ = clip_ ? clip_->intersected(pixels) : pixels;
    return inner;
}

void Painter::picture(Texture& texture, const Rect& box, const Rect& region, Color tint, Blend blend) const {
    // Passed on, a texture without an id would be drawn as a plain box of the tint, as `fill`
    // does.
    if (texture.id() != no_texture) {
        add_box(&texture, box, region, tint, blend);
    }
}

void Painter::aligned_picture(Texture& texture, const Rect& box, Color tint, Blend blend) const {
    const Point corner = apply(transform_, Point{box.left, box.top});
    Painter aligned = *this;
    // The shift is in pixels, so it goes on the left, after the transform: a corner at (10.4,
    // 20.7) moves by (-0.4, 0.3).
    aligned.transform_ = placement(glm::round(corner) - corner) * transform_;
    aligned.picture(texture, box, whole_texture, tint, blend);
}

void Painter::fill(const Rect& box, Color color, Blend blend) const {
    if (color.a > 0) {
        add_box(nullptr, box, whole_texture, color, blend);
    }
}

void Painter::fill(const std::array<Corner, 4>& corners, Blend blend) const {
    for (const Corner& corner : corners) {
        add_vertex(corner.position, premultiplied(corner.color), {0, 0});
    }
    count_quad(nullptr, blend);
}

double Painter::density() const {
    // The length in pixels of one unit down the object's y axis, which rotation does not change;
    // the horizontal scale is not considered.
    return std::hypot(transform_[1][0], transform_[1][1]);
}

void Painter::add_box(Texture* texture, const Rect& box, const Rect& region, Color tint, Blend blend) const {
    const Pixel color = premultiplied(tint);
    add_vertex({box.left, box.top}, color, {region.left, region.top});
    add_vertex({box.right, box.top}, color, {region.right, region.top});
    add_vertex({box.right, box.bottom}, color, {region.right, region.bottom});
    add_vertex({box.left, box.bottom}, color, {region.left, region.bottom});
    count_quad(texture, blend);
}

void Painter::add_vertex(Point position, Pixel color, Point uv) const {
    const Point pixel = apply(transform_, position);
    list_->vertices.push_back({static_cast<float>(pixel.x), static_cast<float>(pixel.y), color,
                               static_cast<float>(uv.x), static_cast<float>(uv.y)});
}

void Painter::count_quad(Texture* drawn, Blend blend) const {
    const TextureId texture = drawn ? drawn->id() : no_texture;
    auto& batches = list_->batches;
    // Only the last batch is compared, because joining an earlier one would change the painting
    // order.
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend ||
        batches.back().clip != clip_) {
        batches.push_back({texture, blend, clip_});
    }
    ++batches.back().quad_count;
    if (origins_) {
        origins_->push_back({owner_, drawn ? drawn->version() : 0});
    }
}

Pixel Painter::premultiplied(Color color) const {
    const double alpha = unit(color.a) * unit(alpha_);
    const auto byte = [alpha](double component) {
        // Full value gives 255 and half gives 127. `byte(1)` is the alpha on the same scale, so no
        // colour component exceeds it.
        return static_cast<std::uint8_t>(unit(component) * alpha * 255.999);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace engine
