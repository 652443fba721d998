/*
 * Owns child objects and passes painting, describing, counting and hit tests down to them, the
 * first child at the back. Children come in through `adopt` and leave through `release`, which
 * keep `children_` and the child's `parent_` in step. A masked group paints its children into a
 * texture of its own and shows that texture until `content_changed_` asks for a new one. Clip and
 * mask limit touches as well as painting.
 */
#include "engine/display/group.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/display/stage.hpp"

namespace engine {

struct Group::Masking {
    std::shared_ptr<Texture> mask;
    Rect box;
    /// The masked children, kept at the mask's own resolution until one of them changes.
    std::shared_ptr<Texture> result;
    // One flag for each pixel of the mask, row by row, filled by the first touch inside the box.
    std::vector<bool> open_pixels;

    bool lets_through(Point point) {
        constexpr std::uint8_t half = 128;
        if (!box.contains(point)) {
            return false;
        }
        // If the mask's bitmap cannot be had, this stays empty: the touch is refused, and the next
        // one tries again.
        if (open_pixels.empty()) {
            const Bitmap bitmap = mask->bitmap().value_or(Bitmap{});
            for (const Pixel& pixel : bitmap.pixels) {
                open_pixels.push_back(pixel[3] >= half);
            }
        }
        const auto [width, height] = mask->pixels();
        // Scales from the box to the mask's pixels: in a box from -100 to 100 over 100 pixels, x =
        // 50 falls on pixel 75. The `min` keeps a result of exactly `width` in the last column.
        const int x = std::min(width - 1, static_cast<int>((point.x - box.left) / box.width() * width));
        const int y = std::min(height - 1, static_cast<int>((point.y - box.top) / box.height() * height));
        return !open_pixels.empty() && open_pixels[y * width + x];
    }
};

Group::Group(Stage& stage) : Object(stage) {}

Group::~Group() = default;

void Group::insert(Object& object, std::optional<std::size_t> index) {
    // Checked before anything moves, so a refused insert leaves the tree as it was.
    if (const auto* group = dynamic_cast<const Group*>(&object); group && group->contains(*this)) {
        throw std::logic_error("a group cannot be put inside itself");
    }
    if (!object.parent()) {
        return;
    }
    // Finds whether the object already stands where it is wanted, to spare it a release and a new
    // adoption. Without an index, the last of three children gives min(3, 2) = 2 and stays. Being
    // its parent means that `children_` is not empty, so the subtraction cannot wrap.
    const bool in_place = object.parent_ == this &&
                          children_[std::min(index.value_or(children_.size()), children_.size() - 1)].get() == &object;
    if (!in_place) {
        auto moved = object.parent_->release(object);
        // The index is limited only after the release, which may have shortened this same list:
        // the first of three children sent to index 3 lands at 2.
        adopt(std::move(moved), std::min(index.value_or(children_.size()), children_.size()));
    }
}

// Takes ownership in either case. If the group or the child has been removed, the child is retired
// and handed to the stage instead of destroyed here, so the reference that `add` returns still has
// an object behind it.
void Group::adopt(std::unique_ptr<Object> child, std::size_t index) {
    Object& adopted = *child;
    if (removed() || adopted.removed()) {
        adopted.retire();
        stage().removed_.push_back(std::move(child));
        return;
    }
    adopted.parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    adopted.changed();
}

// Takes one of this group's own children out and gives its ownership to the caller. The change is
// reported first, while the child is still linked to the group it leaves.
std::unique_ptr<Object> Group::release(Object& child) {
    child.changed();
    child.parent_ = nullptr;
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Object>::get);
    auto released = std::move(*place);
    children_.erase(place);
    return released;
}

void Group::for_each_child_safely(void (Object::*action)()) {
    // An `on_remove` may add, move or remove other children, so the list itself cannot be walked.
    std::vector<Object*> children;
    for (const auto& child : children_) {
        children.push_back(child.get());
    }
    // Goes from the topmost child down, and skips those that an earlier action has already taken
    // out of this group.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->parent_ == this) {
            ((*child)->*action)();
        }
    }
}

void Group::remove_children() {
    for_each_child_safely(&Object::remove);
}

void Group::retire_children() {
    for_each_child_safely(&Object::retire);
}

// Climbs from `object` through its parents, so the cost depends on its depth, not on the size of
// the group.
bool Group::contains(const Object& object) const {
    return &object == this || (object.parent_ && contains(*object.parent_));
}

void Group::set_anchor_children(bool anchored) {
    anchor_children_ = anchored;
    changed();
}

void Group::set_clip(std::optional<Size> size) {
    clip_ = size;
    changed();
}

void Group::set_mask(const std::optional<Mask>& mask) {
    masking_.reset();
    if (mask) {
        const Picture picture = stage().textures().require_mask(mask->file);
        // Scale changes the box, not the resolution: a mask of 200 by 100 at scale 0.5 covers 100
        // by 50 units, while the target keeps all the texture's pixels.
        const Size size{picture.size.width * mask->scale, picture.size.height * mask->scale};
        masking_ = std::make_unique<Masking>(Masking{picture.texture, Rect::centred(size, mask->centre),
                                                     stage().textures().make_target(picture.texture->pixels())});
    }
    // The new target holds nothing of the children yet, so it must be painted even if none of them
    // changed.
    content_changed_ = true;
    changed();
}

std::optional<Rect> Group::mask_box() const {
    return masking_ ? std::optional(masking_->box) : std::nullopt;
}

// A clip decides the extent alone. Otherwise it is the box around the children's boxes, hidden
// children included, or nothing if none has one.
std::optional<Rect> Group::extent() const {
    if (clip_) {
        return Rect::centred(*clip_);
    }
    std::optional<Rect> all;
    for (const auto& child : children_) {
        if (const auto box = child->extent()) {
            const Rect bounds = apply(child->to_parent(), *box);
            all = all ? all->united(bounds) : bounds;
        }
    }
    return all;
}

void Group::paint(const Painter& painter) {
    const Painter inner = clip_ ? painter.clipped(Rect::centred(*clip_)) : painter;
    if (masking_) {
        paint_masked(inner);
    } else {
        paint_children(inner);
    }
}

void Group::paint_children(const Painter& painter, std::size_t first) {
    for (std::size_t i = first; i < children_.size(); ++i) {
        if (Object& child = *children_[i]; child.shown()) {
            // Naming the child as owner lets its quads be told apart from those of its siblings
            // when screens are compared.
            child.paint(painter.within(child.to_parent(), child.alpha_).owned_by(&child));
        }
    }
}

void Group::want_textures(std::vector<Texture*>& wanted) const {
    // A masked group draws its children only when they have changed.
    if (!masking_ || content_changed_) {
        want_children_textures(wanted);
    }
    // The mask itself is drawn only when the result is made anew, so this condition must match the
    // one in `paint_masked`.
    if (masking_ && content_changed_) {
        wanted.push_back(masking_->mask.get());
    }
}

void Group::want_children_textures(std::vector<Texture*>& wanted, std::size_t first) const {
    for (std::size_t i = first; i < children_.size(); ++i) {
        if (const Object& child = *children_[i]; child.shown()) {
            child.want_textures(wanted);
        }
    }
}

void Group::paint_masked(const Painter& painter) {
    const Masking& masking = *masking_;
    if (std::exchange(content_changed_, false)) {
        stage().render(*masking.result, masking.box, Pixel{}, [&](const Painter& inner) {
            // Adds nothing of the mask's own colour and multiplies what the children left by its
            // alpha: 0 wipes a pixel, 1 keeps it, one half halves it.
            constexpr Blend keep_where_opaque{BlendFactor::zero, BlendFactor::source_alpha};
            paint_children(inner);
            inner.picture(*masking.mask, masking.box, Painter::whole_texture, white, keep_where_opaque);
        });
    }
    painter.picture(*masking.result, masking.box);
}

void Group::describe(const Describer& describer) const {
    for (const auto& child : children_) {
        if (child->shown()) {
            child->describe(describer.within(child->to_parent(), child->alpha_));
        }
    }
}

// Asks the children from the topmost down, each with the point in its own coordinates. A point
// outside the clip or the mask reaches none of them. A hidden child is still asked if it is
// `hit_testable_`, but one that is not `touchable_` is skipped with everything below it.
void Group::hit_test(Point point, std::vector<Object*>& hits) {
    if (clip_ && !Rect::centred(*clip_).contains(point)) {
        return;
    }
    if (masking_ && !masking_->lets_through(point)) {
        return;
    }
    for (auto each = children_.rbegin(); each != children_.rend(); ++each) {
        if (Object& child = **each; child.touchable_ && (child.shown() || child.hit_testable_)) {
            child.hit_test(unapply(child.to_parent(), point), hits);
        }
    }
}

std::size_t Group::count(bool (*matches)(const Object&)) const {
    std::size_t total = matches(*this) ? 1 : 0;
    for (const auto& child : children_) {
        total += child->count(matches);
    }
    return total;
}

}  // namespace engine
