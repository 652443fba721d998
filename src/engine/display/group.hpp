#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/object.hpp"
#include "engine/display/ref.hpp"

namespace engine {

/// A bitmap mask: white shows and takes touches; black and everything outside it does neither.
/// One of its pixels is one unit at scale 1.
struct Mask {
    std::string_view file;  ///< of the resources
    Point centre{0, 0};     ///< in the group's coordinates
    double scale = 1;
};

/// Holds other objects, the first at the back. It ignores its anchor unless its children are anchored.
class Group : public Object {
public:
    explicit Group(Stage& stage);
    ~Group() override;

    /// Makes a `T(stage, args...)` as the topmost child. Give a braced argument its type: `Size{50, 50}`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(stage(), std::forward<Args>(args)...);
        T& made = *child;
        adopt(std::move(child), children_.size());
        return made;
    }
    /// The same, standing at `position`.
    template <class T, class... Args>
    T& add_at(Point position, Args&&... args) {
        T& made = add<T>(std::forward<Args>(args)...);
        made.set_position(position);
        return made;
    }
    /// Moves `object` here from wherever it is, keeping its own coordinates: on top, or at `index` (from 0).
    /// Throws when that would make it its own ancestor.
    void insert(Object& object, std::optional<std::size_t> index = {});
    void remove_children();

    [[nodiscard]] std::size_t child_count() const { return children_.size(); }
    [[nodiscard]] Object& child(std::size_t index) const { return *children_.at(index); }
    /// True for the group itself and everything below it.
    [[nodiscard]] bool contains(const Object& object) const;

    /// With true, the anchor applies to the box around the children.
    void set_anchor_children(bool anchored);
    /// With a size, the group is a clipping container: only that box, centred on its origin, shows and takes touches,
    /// and the anchor applies to it.
    void set_clip(std::optional<Size> size);
    void set_mask(const std::optional<Mask>& mask);
    /// Where the mask lets the children show, in the group's coordinates; nothing without a mask.
    [[nodiscard]] std::optional<Rect> mask_box() const;

    [[nodiscard]] std::optional<Rect> extent() const override;

protected:
    void paint(const Painter& painter) override;
    void describe(const Describer& describer) const override;
    void want_textures(std::vector<Texture*>& wanted) const override;
    void hit_test(Point point, std::vector<Object*>& hits) override;
    [[nodiscard]] bool uses_anchor() const override { return anchor_children_ || clip_; }

    /// Paints the children from number `first` on.
    void paint_children(const Painter& painter, std::size_t first = 0);
    /// What painting them would ask for.
    void want_children_textures(std::vector<Texture*>& wanted, std::size_t first = 0) const;
    /// With true, a change to a child is not a change to the group.
    void set_frozen(bool frozen) { frozen_ = frozen; }

private:
    friend class Object;
    friend class Stage;
    struct Masking;

    void adopt(std::unique_ptr<Object> child, std::size_t index);
    std::unique_ptr<Object> release(Object& child);
    void for_each_child_safely(void (Object::*action)());
    void paint_masked(const Painter& painter);
    void retire_children() override;
    [[nodiscard]] std::size_t count(bool (*matches)(const Object&)) const override;

    std::vector<std::unique_ptr<Object>> children_;
    std::optional<Size> clip_;
    std::unique_ptr<Masking> masking_;
    bool anchor_children_ = false;
    bool frozen_ = false;
    bool content_changed_ = true;
};

}  // namespace engine
