/*
 * Draws a tap hint from a dot and two delayed rings, which start small, grow while they fade, and
 * remove themselves at the end. With the default size of 30 the dot grows to radius 15, the first
 * ring to 30 and the second, 50 ms later, to 19.5.
 */
#include "toolkit/touch_module.hpp"

#include <array>

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"

namespace toolkit::touch_module {

using namespace std::chrono_literals;

namespace {

struct Ring {
    engine::Duration delay;
    double end_scale;
};

constexpr std::array<Ring, 2> rings{{{0ms, 1}, {50ms, 0.65}}};
constexpr auto dot_time = 550ms;
constexpr auto ring_time = 300ms;
constexpr double ring_width = 5;
constexpr double start_scale = 0.3;

void grow_and_vanish(engine::Circle& circle, engine::Duration time, double end_scale) {
    circle.set_scale(start_scale);
    circle.animate({.time = time, .scale = end_scale, .alpha = 0, .on_complete = [&circle] { circle.remove(); }})
        .detach();
}

}  // namespace

void start(engine::Group& parent, const Hint& hint) {
    const engine::Point centre = hint.position.value_or(parent.stage().screen().centre());
    grow_and_vanish(parent.add_at<engine::Circle>(centre, hint.size / 2, hint.color), dot_time, 1);
    for (const Ring ring : rings) {
        // This runs after start has returned, so it copies the hint, the centre and the ring. Only
        // the parent is held by reference, and the parent owns the timer.
        parent.own(parent.stage().scheduler().after(ring.delay, [&parent, hint, centre, ring] {
            auto& circle = parent.add_at<engine::Circle>(centre, hint.size, engine::transparent);
            circle.set_stroke(ring_width, hint.color);
            grow_and_vanish(circle, ring_time, ring.end_scale);
        }));
    }
}

}  // namespace toolkit::touch_module
