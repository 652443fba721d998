#pragma once

#include "engine/engine.hpp"

namespace game {

/// Fills the screen with small coloured rectangles, which fall round and round until the group is removed.
engine::Group& start_falling_rectangles(engine::Engine& engine, engine::Group& parent);

}  // namespace game
