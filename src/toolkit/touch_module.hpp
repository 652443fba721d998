#pragma once

#include <optional>

#include "engine/display/group.hpp"

namespace toolkit::touch_module {

struct Hint {
    std::optional<engine::Point> position;  ///< the centre of the content area unless given
    double size = 30;                       ///< the radius that the outer ring grows to
    engine::Color color = engine::Color::from_bytes(255, 130, 255);
};

/// Shows where to tap: a dot and two rings grow and fade in `parent` (the stage's root will do), then remove
/// themselves.
void start(engine::Group& parent, const Hint& hint = {});

}  // namespace toolkit::touch_module
