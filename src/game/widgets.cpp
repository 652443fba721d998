/*
 * Makes the pictures and buttons that the game's screens are put together from, and wraps or
 * absorbs what the child's touches set off.
 */
#include "game/widgets.hpp"

namespace game {

engine::Image& add_picture(engine::Group& parent, std::string_view file, engine::Size size, engine::Point position,
                           engine::Point anchor) {
    auto& picture = parent.add_at<engine::Image>(position, file, size);
    picture.set_anchor(anchor);
    return picture;
}

toolkit::Button& add_button(engine::Group& parent, const std::string& name, engine::Size size, engine::Point position,
                            Action on_release) {
    // The name "menu_close" gives "menu_close_11.png" and "menu_close_12.png".
    return toolkit::newButton(parent, {.defaultSrc = name + "_11.png",
                                       .defaultSize = size,
                                       .overSrc = name + "_12.png",
                                       .position = position,
                                       .multiClick = true,
                                       .onRelease = std::move(on_release)});
}

// The sounds are held by reference and must outlive the returned action, while the wrapped action
// is moved into it.
Action with_click(shell::Sounds& sounds, Action action) {
    return [&sounds, action = std::move(action)] {
        sounds.playSound(shell::SoundName::button);
        action();
    };
}

void swallow_touches(engine::Object& object) {
    // Answering true claims the touch, so it goes no further to what lies beneath.
    object.on_touch([](const engine::TouchEvent&) { return true; });
}

engine::Group& preload(engine::Group& parent, std::initializer_list<std::string_view> files) {
    auto& group = parent.add<engine::Group>();
    group.set_touchable(false);
    for (const std::string_view file : files) {
        // Tiny and fully transparent, the pictures bring their files into use without being seen.
        add_picture(group, file, {1, 1}, {0, 0}).set_color({0, 0, 0, 0});
    }
    return group;
}

}  // namespace game
