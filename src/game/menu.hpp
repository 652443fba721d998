#pragma once

#include <memory>

#include "game/context.hpp"

namespace services {
class Services;
}

namespace game {

/// The scene "menu": the title, Start, the music switch, and the services meant for parents. It removes itself after
/// every visit.
std::unique_ptr<engine::Scene> make_menu_scene(Context context, services::Services& services);

/// Preloads the menu's large pictures, in a group that shows nothing.
engine::Group& preload_menu(engine::Group& parent);

}  // namespace game
