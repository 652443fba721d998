/*
 * Swings an object by a chain of short rotations. `start_shake` checks the loop count and starts
 * one swing, whose completion calls `next_swing`, which picks the next direction and comes back to
 * `start_shake`. The pivot is moved while the shake is on and put back when it stops at rest.
 */
#include "toolkit/shake.hpp"

#include "toolkit/ui_effects.hpp"

namespace toolkit {

// The members are set in the order of their declaration, so `amplitude_` must read `params_`;
// `params` has been moved from by then.
ShakeEffect::ShakeEffect(engine::Object& object, engine::Random& random, ShakeParams params)
    : object_(object),
      random_(random),
      params_(std::move(params)),
      rest_rotation_(object.rotation()),
      rest_anchor_(object.anchor()),
      amplitude_(params_.angle) {}

void ShakeEffect::start_shake() {
    // Tested before each swing, but `cycles_` grows after a swing back, so a finite shake ends at
    // the rest angle.
    if (!params_.loops || cycles_ < *params_.loops) {
        shift_pivot(true);
        swing();
        return;
    }
    stop_shake();
    cycles_ = 0;
    if (const auto callback = params_.callback) {  // a copy: it may drop this effect
        callback();
    }
}

void ShakeEffect::stop_shake(bool keep_pose) {
    turning_.cancel();
    if (!keep_pose) {
        object_->set_rotation(rest_rotation_);
        // The next start then begins a new cycle. With `keep_pose` the phase is kept, and the
        // swing goes on from there.
        swing_ = Swing::out;
        shift_pivot(false);
    }
}

void ShakeEffect::stop(engine::Point offset, std::function<void()> callback) {
    stop_sequence(turning_, *object_, std::move(callback));
    object_->set_position(object_->position() - offset);
}

void ShakeEffect::swing() {
    if (swing_ == Swing::out) {
        cycle_time_ = engine::Duration(random_.integer(params_.time_min, params_.time_max.value_or(params_.time_min)));
    }
    double target = rest_rotation_;
    if (swing_ != Swing::back) {
        target = swing_ == Swing::out ? amplitude_ : -amplitude_;
        // Lowered after the target is taken: angle 10 with a factor of 0.1 swings to 10, then -9,
        // then 8.1.
        amplitude_ *= 1 - params_.angle_decrease_factor;
    }
    // The shares of a cycle add up to 1. For 500 ms a full one takes 125 out, 250 across and 125
    // back; a half one takes 250 and 250.
    const double share = params_.half_shake || swing_ == Swing::across ? 0.5 : 0.25;
    turning_ =
        object_->animate({.time = cycle_time_ * share, .rotation = target, .on_complete = [this] { next_swing(); }});
}

void ShakeEffect::next_swing() {
    if (swing_ == Swing::back) {
        swing_ = Swing::out;
        ++cycles_;
    } else {
        swing_ = swing_ == Swing::out && !params_.half_shake ? Swing::across : Swing::back;
    }
    start_shake();
}

void ShakeEffect::shift_pivot(bool shifted) {
    const engine::Size size = object_->size();
    // The flag keeps the offset from being applied twice, and an object without size would divide
    // by 0.
    if (shifted == shifted_ || size.width <= 0 || size.height <= 0) {
        return;
    }
    shifted_ = shifted;
    const engine::Point offset = params_.reference_offset;
    object_->set_anchor(shifted ? rest_anchor_ + offset / engine::Point{size.width, size.height} : rest_anchor_);
    object_->set_position(object_->position() + (shifted ? offset : -offset));
}

std::unique_ptr<ShakeEffect> add_shake_effect(engine::Object& object, engine::Random& random, ShakeParams params) {
    return std::make_unique<ShakeEffect>(object, random, std::move(params));
}

std::unique_ptr<ShakeEffect> shake(engine::Object& object, engine::Random& random, ShakeParams params) {
    auto effect = add_shake_effect(object, random, std::move(params));
    effect->start_shake();
    return effect;
}

}  // namespace toolkit
