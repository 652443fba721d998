/*
 * Scatters small rectangles over the visible screen in a new group and moves them from a frame
 * listener which that group owns.
 */
#include "game/falling_rectangles.hpp"

#include "engine/display/shapes.hpp"

namespace game {
namespace {

constexpr int rectangle_count = 300;
constexpr engine::Size rectangle_size{4, 6};
constexpr int slowest_fall = 2;  // units a frame
constexpr int fall_speeds = 3;

}  // namespace

engine::Group& start_falling_rectangles(engine::Engine& engine, engine::Group& parent) {
    const engine::Rect screen = engine.screen.visible();
    engine::Random& random = engine.random;
    auto& group = parent.add<engine::Group>();
    for (int i = 0; i < rectangle_count; ++i) {
        const engine::Point position = screen.point_at(engine::Point{random.fraction(), random.fraction()});
        group.add_at<engine::Rectangle>(position, rectangle_size,
                                        engine::Color{random.fraction(), random.fraction(), random.fraction()});
    }
    group.own(engine.bus.listen<engine::FrameEvent>([&group, screen](const engine::FrameEvent&) {
        for (std::size_t i = 0; i < group.child_count(); ++i) {
            engine::Object& rectangle = group.child(i);
            // The index picks the speed: i % 3 is 0, 1 or 2, so neighbours fall 2, 3 or 4 units a
            // frame.
            const double y = rectangle.y() + static_cast<double>(slowest_fall + i % fall_speeds);
            // Subtracting the height keeps the overshoot: with a top of 0 and a bottom of 480, y
            // 483 becomes 3.
            rectangle.set_y(y > screen.bottom ? y - screen.height() : y);
        }
    }));
    return group;
}

}  // namespace game
