#pragma once

#include <memory>

#include "game/context.hpp"

namespace game {

/// The scene "game": the child builds a cake, celebrates it and eats it. It stays loaded, and starts afresh at every
/// visit. Throws when the catalogue cannot be read.
std::unique_ptr<engine::Scene> make_game_scene(Context context);

}  // namespace game
