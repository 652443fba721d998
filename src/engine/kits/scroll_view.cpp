/*
 * Scrolls by moving content_ vertically, with content_y turning an offset into a clamped position
 * and move_content setting it and telling the listener. A touch goes through take_focus, which
 * notes where the content stands, then follow, which moves it and records samples, and at its end
 * glide, which turns those samples into a speed. Taking hold of the view or changing its height
 * stops a running glide first.
 */
#include "engine/kits/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/easing.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"

namespace engine {

namespace {

constexpr double drag_threshold = 10;
/// The finger's speed is its mean over this time, so one that has come to rest starts no glide.
constexpr Duration speed_window{100};
constexpr double slowest_glide = 0.05;  // units per ms
constexpr double deceleration = 0.002;  // units per ms, each ms

}  // namespace

ScrollView::ScrollView(Stage& stage, Size size)
    : Group(stage),
      window_(size),
      content_(add_at<Group>({-size.width / 2, -size.height / 2})),
      scroll_height_(size.height) {
    // An unseen rectangle behind the content that can still be hit, so a drag may also begin in
    // the gaps between things.
    auto& backing = add<Rectangle>(size);
    backing.set_visible(false);
    backing.set_hit_testable(true);
    backing.to_back();
    set_clip(size);
    on_touch([this](const TouchEvent& event) { return touch(event); });
}

void ScrollView::set_scroll_height(double height) {
    scroll_height_ = height;
    stop_gliding();
    // Clamps the present offset anew. With a window of 400 and an offset of 500, a new height of
    // 600 brings the offset back to 200.
    move_content(content_y(offset()));
}

void ScrollView::take_over_drag(const TouchEvent& event) {
    if (event.phase == TouchPhase::moved && std::abs(event.position.y - event.start.y) > drag_threshold) {
        take_focus(event);
    }
}

void ScrollView::take_focus(const TouchEvent& event) {
    stop_gliding();
    stage().set_focus(*this);
    // Read after the glide has stopped. The drag is still measured from event.start, so on a
    // takeover the content also makes up the distance the finger went before it.
    offset_at_start_ = offset();
    recent_.clear();
    follow(event);
}

bool ScrollView::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        take_focus(event);
    } else if (stage().has_focus(*this)) {
        follow(event);
        if (event.is_over()) {
            stage().release_focus();
        }
        if (event.phase == TouchPhase::ended) {
            glide();
        }
    } else {
        take_over_drag(event);  // the finger has already slid off the thing it began on
    }
    return true;
}

void ScrollView::follow(const TouchEvent& event) {
    if (locked_) {
        return;
    }
    // Both points are brought into the view's own units, so the content keeps pace with the finger
    // when the view is scaled. A finger moving up gives a negative value, which raises the offset.
    const double dragged = unapply(to_stage(), event.position).y - unapply(to_stage(), event.start).y;
    move_content(content_y(offset_at_start_ - dragged));
    const Duration now = stage().scheduler().now();
    recent_.push_back({now, dragged});
    // The sample just added has age 0, so the queue cannot run empty here.
    while (now - recent_.front().time > speed_window) {
        recent_.pop_front();
    }
}

void ScrollView::glide() {
    // A view locked throughout the touch has no samples, and samples of a single moment would mean
    // dividing by zero.
    if (recent_.empty() || recent_.back().time == recent_.front().time) {
        return;
    }
    const double speed = (recent_.back().y - recent_.front().y) / (recent_.back().time - recent_.front().time).count();
    // Braking distance, with the sign of the speed kept. At -1 unit per ms the offset grows by 1 /
    // 0.004 = 250 units, and the time below comes to 500 ms; with only 100 units left it is 200
    // ms.
    const double target = content_y(offset() - speed * std::abs(speed) / (2 * deceleration));
    if (std::abs(speed) < slowest_glide || target == content_.y()) {
        return;
    }
    // Braking evenly, it covers the distance at half its first speed. Near an end it therefore brakes harder.
    const Duration time{2 * std::abs((target - content_.y()) / speed)};
    // Keeps a touch during the glide from reaching the things in the content; stop_gliding turns
    // this back.
    content_.set_touchable(false);
    const auto step = [this, from = content_.y(), target](double progress) {
        move_content(progress < 1 ? std::lerp(from, target, ease(Easing::out_quad, progress)) : target, true);
    };
    const auto stop = [this] {
        stop_gliding();
        move_content(content_.y());
    };
    const auto motion = stage().scheduler().start({.time = time, .on_progress = step, .on_complete = stop});
    content_.own(Handle(motion));
    glide_ = Transition(motion);
}

void ScrollView::stop_gliding() {
    glide_.cancel();
    content_.set_touchable(true);
}

void ScrollView::move_content(double y, bool gliding) {
    content_.set_y(y);
    if (moved_) {
        moved_(gliding);
    }
}

double ScrollView::content_y(double offset) const {
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow. Content of 300 in a window of 400 thus stays at offset 0.
    return -window_.height / 2 - std::clamp(offset, 0.0, std::max(0.0, scroll_height_ - window_.height));
}

}  // namespace engine
