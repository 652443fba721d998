/*
 * Places a button at the lower right of the visible screen and runs on_press_ once its press
 * bounce has ended. Two bus events drive it further: a remote config event starts the pop-up or
 * the shrinking, and news of apps adds or removes the badge. enabled_ is off from a press or the
 * start of shrinking until that animation completes, when enable turns it on again.
 */
#include "services/crosspromo_button.hpp"

#include <array>

#include "services/lib_remote_config.hpp"
#include "services/overlay_input.hpp"
#include "shell/shell.hpp"
#include "toolkit/ui_effects.hpp"

namespace services {

using namespace std::chrono_literals;

namespace {

struct Look {
    const char* picture;
    engine::Size size;
    engine::Size badge_size;
    engine::Point badge_position;
};

Look look_for(ButtonOptions options) {
    constexpr Look full{"cross_v3/more_zenori_games.png", {88, 83}, {25, 25}, {35, -12}};
    constexpr Look mini{"cross_v3/more_zenori_mini.png", {55, 33}, {15, 15}, {21, -13}};
    return options.mini ? mini : full;
}

constexpr double sunk_below_edge = 12;
constexpr double vanishing_scale = 0.01;
constexpr auto shrink_time = 150ms;
// This sequence and the next both end at scale 1, which leaves the button at its normal size.
constexpr std::array<toolkit::BounceStep, 3> pop_up{{{150ms, 1.1}, {70ms, 0.9}, {60ms, 1}}};
constexpr std::array<toolkit::BounceStep, 5> press_bounce{
    {{100ms, 1.1, 0.9}, {90ms, 0.91, 1.09}, {80ms, 1.08, 0.92}, {70ms, 0.93, 1.07}, {60ms, 1, 1}}};

}  // namespace

CrosspromoButton::CrosspromoButton(engine::Stage& stage, shell::Shell& shell, CrosspromoFeed& feed,
                                   ButtonOptions options, std::function<void()> on_press)
    : ManagedObject(stage, shell),
      feed_(feed),
      options_(options),
      on_press_(std::move(on_press)),
      picture_(add_item("button", add<engine::Image>(look_for(options).picture, look_for(options).size))) {
    feed.debug("Creating crosspromo button");
    // Uses the feed at the very end of the button's life, so the feed must outlive it.
    on_destroy = [this] { feed_.debug("Destroying crosspromo button"); };
    const engine::Rect visible = stage.screen().visible();
    const engine::Size size = picture_.size();
    const double margin = visible.height() > visible.width() ? 5 : 10;
    // On a visible area of 320 by 480 with its origin at zero, the full button of 88 by 83 is
    // centred at {271, 450.5}. Its lower edge then lies 12 below the screen.
    set_position({visible.right - size.width / 2 - margin, visible.bottom - size.height / 2 + sunk_below_edge});
    set_visible(shell.settings.more_zenori_games.value_or(false));

    picture_.on_touch([this](const engine::TouchEvent& event) {
        if (enabled_ && ends_on(picture_, event)) {
            press();
        }
        return true;
    });
    own(shell.engine.bus.listen<RemoteConfigEvent>(
        [this, &shell](const auto&) { remote_config_event(shell.settings.more_zenori_games.value_or(false)); }));
    own(shell.engine.bus.listen<NewCrosspromoApps>([this](const auto& event) { new_crosspromo_apps(event.status); }));
}

void CrosspromoButton::press() {
    const auto bounced = [this] {
        enable();
        on_press_();
    };
    enabled_ = false;
    // The button may be destroyed while it bounces; the guard then keeps the callback from
    // running.
    transition = toolkit::bounce(*this, press_bounce, {.callback = lifetime().guard(bounced)});
}

void CrosspromoButton::enable() {
    enabled_ = true;
    // Gives up the focus only if the picture holds it, so a focus held elsewhere is left alone.
    if (stage().has_focus(picture_)) {
        stage().release_focus();
    }
}

// An event that agrees with the present visibility changes nothing. While the button shrinks it
// still counts as visible, until hide has run.
void CrosspromoButton::remote_config_event(bool switched_on) {
    if (switched_on && !visible()) {
        set_scale(vanishing_scale);
        transition = toolkit::bounce(*this, pop_up);
        feed_.refresh_in_background();
    } else if (!switched_on && visible()) {
        const auto hide = [this] {
            set_visible(false);
            enable();
        };
        // A press now would start its own bounce in the same transition and replace the one that
        // is to hide the button.
        enabled_ = false;
        transition = animate({.time = shrink_time, .scale = vanishing_scale, .on_complete = hide});
    }
}

void CrosspromoButton::new_crosspromo_apps(bool status) {
    if (!status) {
        destroy_item("exclamation");
    } else if (!items.contains("exclamation")) {
        const Look look = look_for(options_);
        add_item("exclamation", add_at<engine::Image>(look.badge_position, "cross_v3/new_mini.png", look.badge_size));
    }
}

}  // namespace services
