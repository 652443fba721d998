#include "engine/display/snapshot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/stage.hpp"

namespace engine {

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

void Snapshot::paint(const Painter& painter) {
    const auto side = [&](double length) {
        return static_cast<int>(
            std::lround(std::clamp<double>(length * painter.density(), 1, Graphics::max_image_side)));
    };
    const PixelSize pixels{side(box_.width()), side(box_.height())};
    if (!texture_ || texture_->pixels() != pixels) {
        texture_ = stage().textures().make_target(pixels);
        rendered_children_ = 0;
        out_of_date_ = true;
    }
    if (std::exchange(out_of_date_, false)) {
        const std::size_t first = std::exchange(rendered_children_, child_count());
        stage().render(*texture_, box_, first == 0 ? std::optional(Pixel{}) : std::nullopt,
                       [&](const Painter& inner) { paint_children(inner, first); });
    }
    painter.picture(*texture_, box_);
}

void Snapshot::want_textures(std::vector<Texture*>& wanted) const {
    // A picture of another size is made anew, with all the children, which this leaves to `paint`.
    if (!texture_ || out_of_date_) {
        want_children_textures(wanted, texture_ ? rendered_children_ : 0);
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
