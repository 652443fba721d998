#pragma once

#include <deque>
#include <functional>

#include "engine/display/group.hpp"

namespace engine {

/// A window, centred on its origin, onto content that is dragged up and down. Let go in motion, the content glides on;
/// it never passes either end. A touch during the glide only stops it.
class ScrollView : public Group {
public:
    ScrollView(Stage& stage, Size size);

    /// What scrolls. Its origin is the window's top-left corner while nothing is scrolled.
    [[nodiscard]] Group& content() const { return content_; }
    /// How far the content has moved up.
    [[nodiscard]] double offset() const { return -window_.height / 2 - content_.y(); }

    /// How much there is to see, from the content's origin down.
    void set_scroll_height(double height);
    /// A locked view still takes touches, but does not move.
    void set_locked(bool locked) { locked_ = locked; }
    /// For the listeners of what lies in the content: takes over a touch that has turned into a vertical drag, so that
    /// they hear no more of it.
    void take_over_drag(const TouchEvent& event);
    /// `moved` runs each time the content has moved, and once more when a glide has ended. `gliding` says that it runs
    /// in the frames of a glide, where it must arm and cancel no timer or transition.
    void on_scroll(std::function<void(bool gliding)> moved) { moved_ = std::move(moved); }

private:
    struct Sample {
        Duration time;
        double y;
    };

    bool touch(const TouchEvent& event);
    void take_focus(const TouchEvent& event);
    void follow(const TouchEvent& event);
    void glide();
    void stop_gliding();
    void move_content(double y, bool gliding = false);
    [[nodiscard]] double content_y(double offset) const;

    Size window_;
    Group& content_;
    double scroll_height_;
    bool locked_ = false;
    double offset_at_start_ = 0;
    std::deque<Sample> recent_;  ///< where the finger has lately been
    Transition glide_;
    std::function<void(bool)> moved_;
};

}  // namespace engine
