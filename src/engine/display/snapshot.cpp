#include "engine/display/snapshot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/drawable.hpp"
#include "engine/display/stage.hpp"

namespace engine {
namespace {

/// Adds to `all` the box, mapped by `outward`, in which `object` can put colour on clear pixels. False when some part
/// of it cannot say where it draws.
bool add_reach(const Object& object, const Transform& outward, std::optional<Rect>& all) {
    const auto unite = [&](const Rect& box) {
        // Not a number where it is flattened to nothing or turned while infinitely large: it then draws nothing.
        if (const Rect area = apply(outward, box); area.left <= area.right && area.top <= area.bottom) {
            all = all ? all->united(area) : area;
        }
    };
    const auto* group = dynamic_cast<const Group*>(&object);
    // A mask's picture is filtered at its own pixels, which spread beyond the children, but never beyond its box.
    if (const auto mask = group ? group->mask_box() : std::nullopt) {
        unite(*mask);
        return true;
    }
    if (group) {
        for (std::size_t i = 0; i < group->child_count(); ++i) {
            const Object& child = group->child(i);
            if (!add_reach(child, outward * child.to_parent(), all)) {
                return false;
            }
        }
        return true;
    }
    // One that only takes colour away has nothing to take where the picture is clear.
    if (const auto* drawable = dynamic_cast<const Drawable*>(&object);
        drawable && drawable->blend().source == BlendFactor::zero) {
        return true;
    }
    const auto extent = object.extent();
    if (!extent) {
        return false;
    }
    unite(*extent);
    return true;
}

}  // namespace

Snapshot::Snapshot(Stage& stage, Size size) : Group(stage), box_(Rect::centred(size)) {
    set_frozen(true);
}

void Snapshot::invalidate() {
    rendered_children_ = 0;
    render_additions();
}

void Snapshot::render_additions() {
    out_of_date_ = true;
    changed();
}

std::optional<Rect> Snapshot::reach(std::size_t first) const {
    std::optional<Rect> all;
    for (std::size_t i = first; i < child_count(); ++i) {
        if (!add_reach(child(i), child(i).to_parent(), all)) {
            all = box_;
            break;
        }
    }
    all = all ? std::optional(all->intersected(box_)) : std::nullopt;
    if (!all || all->empty()) {
        return std::nullopt;
    }
    // Whole pixels of the box's own grid, so that each is the one it would be in a picture of the whole box, and one
    // clear pixel more on each side, so that a filtered picture fades out at its edges as the whole would.
    const double across = grid_.width / box_.width();
    const double down = grid_.height / box_.height();
    return Rect{std::max(0.0, std::floor((all->left - box_.left) * across) - 1),
                std::max(0.0, std::floor((all->top - box_.top) * down) - 1),
                std::min<double>(grid_.width, std::ceil((all->right - box_.left) * across) + 1),
                std::min<double>(grid_.height, std::ceil((all->bottom - box_.top) * down) + 1)};
}

std::size_t Snapshot::first_to_render() const {
    if (rendered_children_ == 0) {
        return 0;
    }
    // Children that reach beyond the picture have it made anew, for them all.
    const auto added = reach(rendered_children_);
    return !added || (texture_ && pixels_.united(*added) == pixels_) ? rendered_children_ : 0;
}

Rect Snapshot::area_of(const Rect& pixels) const {
    const auto x = [&](double pixel) { return std::lerp(box_.left, box_.right, pixel / grid_.width); };
    const auto y = [&](double pixel) { return std::lerp(box_.top, box_.bottom, pixel / grid_.height); };
    return {x(pixels.left), y(pixels.top), x(pixels.right), y(pixels.bottom)};
}

void Snapshot::paint(const Painter& painter) {
    const auto side = [&](double length) {
        return static_cast<int>(
            std::lround(std::clamp<double>(length * painter.density(), 1, Graphics::max_image_side)));
    };
    if (const PixelSize grid{side(box_.width()), side(box_.height())}; grid != grid_) {
        grid_ = grid;
        rendered_children_ = 0;
        out_of_date_ = true;
    }
    if (std::exchange(out_of_date_, false)) {
        const std::size_t first = first_to_render();
        if (first == 0) {
            const auto pixels = reach(0);
            pixels_ = pixels.value_or(Rect{});
            if (const PixelSize size{static_cast<int>(pixels_.width()), static_cast<int>(pixels_.height())};
                !texture_ || texture_->pixels() != size) {
                texture_.reset();  // before the next is made, so that the two are never held at once
                if (pixels) {
                    texture_ = stage().textures().make_target(size);
                }
            }
        }
        rendered_children_ = child_count();
        if (texture_) {
            stage().render(*texture_, area_of(pixels_), first == 0 ? std::optional(Pixel{}) : std::nullopt,
                           [&](const Painter& inner) { paint_children(inner, first); });
        }
    }
    if (texture_) {
        painter.picture(*texture_, area_of(pixels_));
    }
}

void Snapshot::want_textures(std::vector<Texture*>& wanted) const {
    // A picture of another size is made anew, with all the children, which this leaves to `paint`.
    if (out_of_date_) {
        want_children_textures(wanted, first_to_render());
    }
}

void Snapshot::describe(const Describer& describer) const {
    Describer inner = describer;
    inner.in_snapshot = true;
    Group::describe(inner);
}

void Snapshot::hit_test(Point point, std::vector<Object*>& hits) {
    if (box_.contains(point)) {
        hits.push_back(this);
    }
}

}  // namespace engine
