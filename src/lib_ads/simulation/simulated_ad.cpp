/*
 * Builds a test ad as one object on the stage and runs it until it reports a result. The
 * constructor lays out background, title and close mark, then either draws ten still figures once
 * or starts two repeating timers, one for the countdown and one for the moving ripples. Both kinds
 * of content take their figures from next_figure and put them into the same layer. Both endings, a
 * touch on the mark and a finished countdown, go through finish.
 */
#include "lib_ads/simulation/simulated_ad.hpp"

#include <chrono>

#include "engine/core/text.hpp"
#include "engine/display/shapes.hpp"
#include "lib_ads/ad_unit.hpp"
#include "shell/shell.hpp"

namespace lib_ads {
namespace {

using namespace std::chrono_literals;

constexpr const char* content_layer = "content";
constexpr double margin = 20;
constexpr double heading_height = 50;
constexpr double title_size = 20;
constexpr double provider_size = 14;
constexpr double mark_size = 16;
constexpr double counter_size = 10;

constexpr int video_seconds = 3;
constexpr auto ripple_period = 50ms;
constexpr int shortest_ripple_ms = 1000;
constexpr int longest_ripple_ms = 3000;
constexpr double ripple_start_scale = 0.1;

constexpr int shapes_at_once = 10;
constexpr int smallest_radius = 30;
constexpr int largest_radius = 60;
constexpr int rotation_step = 20;
constexpr int figures_to_a_square = 3;
// A square of this side fits exactly inside the circle of the same radius: radius 30 gives a side
// of about 42.4 and a diagonal of 60. So the distance kept from the edges for a circle also holds
// for a square at any rotation.
constexpr double side_per_radius = 1.4142;

}  // namespace

SimulatedAd::SimulatedAd(engine::Stage& stage, shell::Shell& shell, AdType kind, const std::string& provider,
                         std::function<void(bool)> on_finish)
    : ManagedObject(stage, shell),
      random_(shell.engine.random),
      on_finish_(std::move(on_finish)),
      area_(engine::Rect::centred(stage.screen().visible().size())) {
    own(shell.back_key.block());
    add<engine::Rectangle>(area_.size(), random_color()).on_touch([](const engine::TouchEvent&) { return true; });
    // The layer must exist before any figure is made, because add_shape dereferences it without a
    // test.
    add_layer(content_layer);
    add_text(engine::upper_case(engine::replace_all(name_of(kind), "_", " ")), title_size, {0, area_.top + margin});
    if (!provider.empty()) {
        add_text(fmt::format("<= {} =>", provider), provider_size, {0, area_.top + 2 * margin});
    }
    if (kind == AdType::interstitial) {
        add_close_mark();
        draw_still_content();
    } else {
        start_countdown();
        add_close_mark();
        start_moving_content();
    }
    // Positions inside the ad count from its middle, since area_ is centred on the origin. With a
    // visible size of 320 by 480 the close mark is at {140, -220}, and this call moves the origin
    // to the middle of the screen.
    set_position(stage.screen().centre());
}

engine::Text& SimulatedAd::add_text(std::string text, double size, engine::Point position) {
    return add_at<engine::Text>(position, std::move(text), engine::TextStyle{.size = size, .color = engine::black});
}

void SimulatedAd::add_close_mark() {
    add_text("X", mark_size, {area_.right - margin, area_.top + margin})
        .on_touch([this](const engine::TouchEvent& event) {
            // Acts on the first phase alone, so the later phases of the same touch do not finish
            // the ad again. A still ad has no other way to end, and so reports false.
            if (event.phase == engine::TouchPhase::began) {
                finish(false);
            }
            return true;
        });
}

void SimulatedAd::start_countdown() {
    seconds_left_ = video_seconds;
    engine::Text& countdown = add_text(std::to_string(seconds_left_), mark_size, {0, 0});
    const auto tick = [this, &countdown] {
        countdown.set_text(std::to_string(--seconds_left_));
        if (seconds_left_ == 0) {
            finish(true);
        }
    };
    // The timer is limited to as many ticks as there are seconds. The text starts at 3, the ticks
    // show 2, 1 and 0, and the last one finishes with true.
    timers["countdown"] = stage().scheduler().every(1s, tick, video_seconds);
}

void SimulatedAd::draw_still_content() {
    for (int i = 0; i < shapes_at_once; ++i) {
        add_shape(next_figure()).set_color(random_color());
    }
}

void SimulatedAd::start_moving_content() {
    engine::Text& counter = add_text("0", counter_size, {0, area_.bottom - margin / 2});
    // The text gives the number of shapes now in the layer: each ripple adds ten, and shapes leave
    // as their animations complete.
    timers["content"] = stage().scheduler().every(ripple_period, [this, &counter] {
        add_ripple();
        counter.set_text(std::to_string(layer(content_layer)->child_count()));
    });
}

// Starts ten shapes of one figure, one after another, which grow from a tenth of their size to
// full size. With a time of 2000 ms they start at 0, 200, up to 1800 ms, and the last one is
// full-grown at 3800 ms.
void SimulatedAd::add_ripple() {
    const Figure figure = next_figure();
    const engine::Duration time(random_.integer(shortest_ripple_ms, longest_ripple_ms));
    for (int i = 0; i < shapes_at_once; ++i) {
        // The count only goes up, so a name is not used twice and destroy_item removes just the
        // shape whose animation has completed.
        const std::string name = fmt::format("content_{}", ++shape_count_);
        engine::Drawable& shape = add_item(name, add_shape(figure));
        // Stays hidden through its delay; otherwise the waiting shapes would show as small ones
        // without their colour.
        shape.set_visible(false);
        shape.set_scale(ripple_start_scale);
        const auto appear = [this, &shape] {
            shape.set_color(random_color());
            shape.set_visible(true);
        };
        items[name].transition = shape.animate({.time = time,
                                                .delay = time * i / shapes_at_once,
                                                .scale = 1,
                                                .easing = engine::Easing::out_sine,
                                                .on_start = appear,
                                                .on_complete = [this, name] { destroy_item(name); }});
    }
}

engine::Drawable& SimulatedAd::add_shape(const Figure& figure) {
    engine::Group& content = *layer(content_layer);
    if (!figure.square) {
        return content.add_at<engine::Circle>(figure.centre, figure.radius);
    }
    const double side = side_per_radius * figure.radius;
    auto& square = content.add_at<engine::Rectangle>(figure.centre, engine::Size{side, side});
    square.set_rotation(figure.rotation);
    return square;
}

SimulatedAd::Figure SimulatedAd::next_figure() {
    const int radius = random_.integer(smallest_radius, largest_radius);
    // Keeps the whole figure inside the bounds: for -160 to 160 and radius 30, the centre lies
    // between -130 and 130. The bounds must be at least two radii apart, up to 120, or the range
    // turns round.
    const auto between = [&](double low, double high) {
        return random_.integer(static_cast<int>(low) + radius, static_cast<int>(high) - radius);
    };
    // Squares are figures 3, 6, 9 and so on, which makes three among ten still figures. A ripple
    // takes a single figure, so there every third ripple is made of squares.
    return {.radius = radius,
            .centre = {between(area_.left, area_.right), between(area_.top + heading_height, area_.bottom)},
            .rotation = static_cast<double>(random_.integer(0, 360 / rotation_step) * rotation_step),
            .square = ++figure_count_ % figures_to_a_square == 0};
}

engine::Color SimulatedAd::random_color() {
    return {random_.fraction(), random_.fraction(), random_.fraction(), 1};
}

// The callback is a member, so it runs before the object is torn down. Code that calls this must
// not use the ad afterwards.
void SimulatedAd::finish(bool success) {
    on_finish_(success);
    destroy();
}

}  // namespace lib_ads
