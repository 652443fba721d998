#include "game/cake.hpp"

#include <algorithm>

#include "game/widgets.hpp"

namespace game {

engine::Ref<engine::Group> Cake::masked_group() const {
    const auto found = std::find_if(placed_.rbegin(), placed_.rend(),
                                    [](const PlacedObject& object) { return object.record->mask.has_value(); });
    if (found == placed_.rend()) {
        return {};
    }
    return found->masked_group;
}

void Cake::place_fixed(const Record& item) {
    const engine::Point centre =
        places_.on_table(item.out_image_position.x - places_.middle(), item.out_image_position.y);
    PlacedObject& object = place(item, centre, engine::anchor::center);
    object.picture->set_alpha(item.alpha);
    if (item.mask) {
        object.masked_group = room_.cake.add<engine::Group>();
        object.masked_group->insert(*object.picture);
        object.masked_group->set_mask(engine::Mask{.file = *item.mask, .centre = centre, .scale = mask_scale_});
    }
    if (!item.eatable) {
        object.backdrop_copy = add_picture(*room_.capture_group, item.out_image, item.out_image_size, centre);
    }
}

engine::Image& Cake::place_free(const Record& item, engine::Point position, bool flip) {
    engine::Image& picture = *place(item, position, item.reference_point).picture;
    picture.set_scale({item.flip == flip ? 1 : -1, 1});
    return picture;
}

PlacedObject& Cake::place(const Record& item, engine::Point position, engine::Point anchor) {
    // The picture comes first: should it be missing, the cake stays as it was.
    PlacedObject object{&item, add_picture(room_.cake, item.out_image, item.out_image_size, position, anchor)};
    steps_.place(item);
    placed_.resize(steps_.placed().size() - 1);
    return placed_.emplace_back(std::move(object));
}

void Cake::drop_backdrop_copies() {
    for (const PlacedObject& object : placed_) {
        if (object.record->step == steps_.current()) {
            object.backdrop_copy.remove();
        }
    }
}

Steps::Back Cake::back() {
    const Steps::Back outcome = steps_.back();
    // An item taken off takes its backdrop copy with it, or the copy would show through the next change of scene.
    placed_.resize(steps_.placed().size());
    return outcome;
}

void Cake::reset() {
    steps_.reset();
    placed_.clear();
}

}  // namespace game
