#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "shell/sounds.hpp"
#include "toolkit/ui.hpp"

namespace game {

using Action = std::function<void()>;

/// A picture of the resources on top of `parent`, with its `anchor` at `position`.
engine::Image& add_picture(engine::Group& parent, std::string_view file, engine::Size size, engine::Point position,
                           engine::Point anchor = engine::anchor::center);

/// A repeatable button, whose pictures are `name` followed by "_11.png" and, while it is pressed, "_12.png".
toolkit::Button& add_button(engine::Group& parent, const std::string& name, engine::Size size, engine::Point position,
                            Action on_release);

/// `action`, after the click that buttons make.
Action with_click(shell::Sounds& sounds, Action action);

/// Keeps every touch on `object` from what lies below it.
void swallow_touches(engine::Object& object);

/// Adds the pictures wholly transparent, in a group of their own. Nothing shows, but the next frame decodes them and
/// gets the graphics driver ready, so that whatever shows them later comes up sooner.
engine::Group& preload(engine::Group& parent, std::initializer_list<std::string_view> files);

}  // namespace game
