/*
 * Stacks debug buttons by a running height, which moves on after a button is placed or a gap is
 * asked for.
 */
#include "toolkit/debug_column.hpp"

namespace toolkit {

namespace {

constexpr engine::Size button_size{150, 30};
constexpr double font_size = 12;
constexpr double pitch = 25;
// Comes on top of the pitch: after buttons at 0 and 25, a gap puts the next one at 60, not 50.
constexpr double gap = 10;

}  // namespace

engine::PushButton& DebugColumn::add_button(std::string label, std::function<void()> action) {
    auto& button = add_at<engine::PushButton>({0, next_y_}, std::move(label), button_size, font_size);
    button.on_release = std::move(action);
    next_y_ += pitch;
    return button;
}

engine::PushButton& DebugColumn::add_switch(std::function<std::string()> label, std::function<void()> action) {
    auto& button = add_button(label(), {});
    // Set after the button exists, because the closure needs a reference to it.
    button.on_release = [&button, label = std::move(label), action = std::move(action)] {
        action();
        button.set_label(label());
    };
    return button;
}

void DebugColumn::add_gap() {
    next_y_ += gap;
}

}  // namespace toolkit
