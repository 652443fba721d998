/*
 * Keeps the state of a display object, the transforms made from it and the end of its life.
 * Setters go through `assign`, which marks the enclosing groups as changed when the difference can
 * be seen. `animate` hands a `Mover` to the scheduler, whose steps come back through those same
 * setters. `remove` first retires the object and its children, then moves it from its parent to
 * the stage.
 */
#include "engine/display/object.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "engine/display/stage.hpp"

namespace engine {
namespace {

/// Moves an object's properties from wherever they are at its first step to a tween's targets.
class Mover {
public:
    Mover(Object& object, const Tween& tween)
        : object_(object), easing_(tween.easing), to_{tween.x,
                                                      tween.y,
                                                      tween.x_scale ? tween.x_scale : tween.scale,
                                                      tween.y_scale ? tween.y_scale : tween.scale,
                                                      tween.rotation,
                                                      tween.alpha} {}

    // Each step reads all six properties and writes them back, so one without a target keeps what
    // other code has set meanwhile.
    void operator()(double progress) {
        Values values{object_.x(),       object_.y(),        object_.scale().x,
                      object_.scale().y, object_.rotation(), object_.alpha()};
        if (!std::exchange(started_, true)) {
            from_ = values;
        }
        // The last step skips the easing, so the targets are reached exactly.
        const double eased = progress < 1 ? ease(easing_, progress) : 1;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (to_[i]) {
                values[i] = std::lerp(from_[i], *to_[i], eased);
            }
        }
        const auto [x, y, x_scale, y_scale, rotation, alpha] = values;
        object_.set_position({x, y});
        object_.set_scale({x_scale, y_scale});
        object_.set_rotation(rotation);
        object_.set_alpha(alpha);
    }

private:
    using Values = std::array<double, 6>;

    Object& object_;
    Easing easing_;
    std::array<std::optional<double>, 6> to_;
    Values from_{};
    bool started_ = false;
};

}  // namespace

Object::Object(Stage& stage) : stage_(stage) {}

Object::~Object() = default;

template <class T>
void Object::assign(T& property, T value) {
    if (property != value) {
        // Visibility is read on both sides of the write: going from alpha 1 to 0 must mark the
        // ancestors just as going from 0 to 1 does.
        const bool was_shown = shown();
        property = value;
        if (was_shown || shown()) {
            mark_ancestors();
        }
    }
}

void Object::set_position(Point position) {
    assign(position_, position);
}

void Object::set_scale(Point scale) {
    assign(scale_, scale);
}

void Object::set_rotation(double degrees) {
    assign(rotation_, degrees);
}

void Object::set_alpha(double alpha) {
    // The comparison also turns a NaN into 0.
    assign(alpha_, alpha > 0 ? std::min(alpha, 1.0) : 0);
}

void Object::set_visible(bool visible) {
    assign(visible_, visible);
}

void Object::set_anchor(Point anchor) {
    assign(anchor_, anchor);
}

void Object::changed() {
    if (shown()) {
        mark_ancestors();
    }
}

void Object::mark_ancestors() {
    // A frozen group ends the walk unmarked. A hidden one is marked and ends it there, and showing
    // it later marks those above.
    for (Group* group = parent_; group && !group->frozen_; group = group->shown() ? group->parent_ : nullptr) {
        group->content_changed_ = true;
    }
}

Transform Object::to_parent() const {
    const Point pivot = uses_anchor() ? extent().value_or(Rect{}).point_at(anchor_) : Point{0, 0};
    return placement(position_, scale_, rotation_, pivot);
}

Transform Object::to_stage() const {
    return parent_ ? parent_->to_stage() * to_parent() : to_parent();
}

Rect Object::bounds() const {
    return apply(to_parent(), extent().value_or(Rect{}));
}

Rect Object::stage_bounds() const {
    return apply(to_stage(), extent().value_or(Rect{}));
}

void Object::on_touch(TouchListener listener) {
    touch_listener_ = listener && !removed() ? std::make_shared<const TouchListener>(std::move(listener)) : nullptr;
}

void Object::hit_test(Point point, std::vector<Object*>& hits) {
    if (const auto box = extent(); box && box->contains(point)) {
        hits.push_back(this);
    }
}

Transition Object::animate(Tween tween) {
    const auto task = stage_.scheduler().start(
        {tween.delay, tween.time, std::move(tween.on_start), Mover(*this, tween), std::move(tween.on_complete)});
    // The `Mover` holds a plain reference to this object, so the task must not outlive it.
    own(Handle(task));
    return Transition(task);
}

void Object::own(Handle handle) {
    if (!removed()) {
        // Dropping ended handles here keeps the list short on an object that is animated again and
        // again.
        std::erase_if(owned_, [](const Handle& earlier) { return !earlier.active(); });
        owned_.push_back(std::move(handle));
    }
}

void Object::to_front() {
    if (parent()) {
        parent_->insert(*this);
    }
}

void Object::to_back() {
    if (parent()) {
        parent_->insert(*this, 0);
    }
}

void Object::remove() {
    // Also stops a call made from within `on_remove`, and one on a child that an ancestor's
    // removal has already retired.
    if (retiring_) {
        return;
    }
    retire();
    if (parent_) {
        stage_.removed_.push_back(parent_->release(*this));
    }
}

void Object::retire() {
    if (std::exchange(retiring_, true)) {
        return;
    }
    if (!stage_.clearing_) {
        on_remove();
    }
    retire_children();
    // From here `removed()` is true, so `own` and `on_touch` keep nothing new while the listener
    // and handles are being destroyed below.
    lifetime_.end();
    touch_listener_.reset();
    owned_.clear();
}

}  // namespace engine
