#pragma once

#include "engine/display/group.hpp"
#include "engine/display/screen.hpp"
#include "shell/settings.hpp"

namespace shell {

/// Caps the visible area at the design area, and covers the screen beyond it with black bars on top of `parent`.
void letterbox(engine::Screen& screen, engine::Group& parent, const Settings& settings);

}  // namespace shell
