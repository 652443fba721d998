#pragma once

#include <string_view>

#include "engine/display/group.hpp"

namespace game {

/// A border of square pictures: one for the top-left corner and one for the top edge, turned for the others.
struct FramePieces {
    std::string_view corner;
    std::string_view edge;
    double side = 0;
};

/// Lines the inside of `box` with the pieces.
void add_frame(engine::Group& parent, const FramePieces& pieces, const engine::Rect& box);

}  // namespace game
