#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/easing.hpp"
#include "engine/core/events.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/lifetime.hpp"
#include "engine/display/leaf.hpp"
#include "engine/display/transform.hpp"

namespace engine {

class Group;
class Painter;
class Stage;
class Texture;

/// Named reference points, as anchors.
namespace anchor {
inline constexpr Point top_left{0, 0};
inline constexpr Point top_center{0.5, 0};
inline constexpr Point top_right{1, 0};
inline constexpr Point center_left{0, 0.5};
inline constexpr Point center{0.5, 0.5};
inline constexpr Point center_right{1, 0.5};
inline constexpr Point bottom_left{0, 1};
inline constexpr Point bottom_center{0.5, 1};
inline constexpr Point bottom_right{1, 1};
}  // namespace anchor

/// A transition of an object. Each target that is given is reached from the value at the end of the delay.
struct Tween {
    Duration time{};
    Duration delay{};
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;  ///< both axes, unless one is given itself
    std::optional<double> x_scale;
    std::optional<double> y_scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Easing easing = Easing::linear;
    std::function<void()> on_start;
    std::function<void()> on_complete;
};

/// Answers true to consume the touch.
using TouchListener = std::function<bool(const TouchEvent&)>;

/// A node of the display tree. It is made by `Group::add` and owned by its parent.
///
/// `remove()` ends its life at once, with its listener, transitions, owned handles and touch focus, but its memory
/// stays until the end of the turn: a button may remove its own dialog. To refer to an object that may be removed by
/// someone else, keep a `Ref`.
class Object {
public:
    explicit Object(Stage& stage);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] Stage& stage() const { return stage_; }
    /// Null while the object is being constructed and once it has been removed.
    [[nodiscard]] Group* parent() const { return removed() ? nullptr : parent_; }

    [[nodiscard]] Point position() const { return position_; }
    [[nodiscard]] double x() const { return position_.x; }
    [[nodiscard]] double y() const { return position_.y; }
    [[nodiscard]] Point scale() const { return scale_; }
    /// Degrees, clockwise.
    [[nodiscard]] double rotation() const { return rotation_; }
    [[nodiscard]] double alpha() const { return alpha_; }
    [[nodiscard]] bool visible() const { return visible_; }
    [[nodiscard]] Point anchor() const { return anchor_; }

    void set_position(Point position);
    void set_y(double y) { set_position({position_.x, y}); }
    void set_scale(Point scale);
    void set_scale(double scale) { set_scale({scale, scale}); }
    void set_rotation(double degrees);
    /// Held between 0 and 1.
    void set_alpha(double alpha);
    void set_visible(bool visible);
    /// The point of its box, in fractions, that stands at its position and that it turns and scales about.
    void set_anchor(Point anchor);

    /// Its own box before anchor, scale and rotation; nothing for an empty group. Hidden children count.
    [[nodiscard]] virtual std::optional<Rect> extent() const = 0;
    /// The size of `extent()`.
    [[nodiscard]] Size size() const { return extent().value_or(Rect{}).size(); }
    /// The upright box around it, in its parent's coordinates.
    [[nodiscard]] Rect bounds() const;
    [[nodiscard]] Rect stage_bounds() const;
    [[nodiscard]] Transform to_parent() const;
    [[nodiscard]] Transform to_stage() const;

    /// Replaces its touch listener; an empty one takes it away. It hears touches on itself and on its children.
    void on_touch(TouchListener listener);
    /// Takes touches even while it is hidden or at alpha 0.
    void set_hit_testable(bool hit_testable) { hit_testable_ = hit_testable; }
    /// With false, touches pass through it and its children.
    void set_touchable(bool touchable) { touchable_ = touchable; }

    /// Starts a transition, which ends with the object at the latest: detaching it is safe when its callbacks touch
    /// nothing shorter-lived.
    Transition animate(Tween tween);
    /// Keeps a timer, listener or request until it ends or the object is removed.
    void own(Handle handle);

    void to_front();
    void to_back();
    /// Removes it with all its children. Doing so again does nothing.
    void remove();
    [[nodiscard]] bool removed() const { return lifetime_.ended(); }
    /// Ends when the object is removed.
    [[nodiscard]] const Lifetime& lifetime() const { return lifetime_; }

protected:
    /// To be called when what `paint` would draw has changed.
    void changed();

    /// Runs once, when it or an ancestor is being removed, while it and its children are still whole.
    virtual void on_remove() {}
    virtual void paint(const Painter& painter) = 0;
    virtual void describe(const Describer& describer) const = 0;
    /// Adds the textures that `paint` would ask for now, so that those still to be made can be made together first.
    virtual void want_textures(std::vector<Texture*>& /*wanted*/) const {}
    /// Adds the objects under `point` (in its own coordinates), front to back.
    virtual void hit_test(Point point, std::vector<Object*>& hits);
    [[nodiscard]] virtual bool uses_anchor() const { return true; }

private:
    friend class Group;
    friend class Stage;

    [[nodiscard]] bool shown() const { return visible_ && alpha_ > 0; }
    /// Tells the ancestors, as far up as the change can be seen.
    void mark_ancestors();
    template <class T>
    void assign(T& property, T value);
    /// Ends the life of the object and of its children.
    void retire();
    virtual void retire_children() {}
    [[nodiscard]] virtual std::size_t count(bool (*matches)(const Object&)) const { return matches(*this) ? 1 : 0; }

    Stage& stage_;
    Group* parent_ = nullptr;
    Point position_{0, 0};
    Point scale_{1, 1};
    Point anchor_ = anchor::center;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool hit_testable_ = false;
    bool touchable_ = true;
    bool retiring_ = false;
    std::shared_ptr<const TouchListener> touch_listener_;
    std::vector<Handle> owned_;
    Lifetime lifetime_;
};

}  // namespace engine
