/*
 * Lines a box with four corner pieces and four stretched edge pieces, each pair turned by the same
 * angle.
 */
#include "game/puzzle_frame.hpp"

#include "game/widgets.hpp"

namespace game {

void add_frame(engine::Group& parent, const FramePieces& pieces, const engine::Rect& box) {
    namespace anchor = engine::anchor;
    struct Side {
        engine::Point corner;
        engine::Point edge;
        double rotation;
        double length;
    };
    const double side = pieces.side;
    // The pieces' centres lie half a piece inside the box: for pieces of 40 in a box from 0 to
    // 400, they run from 20 to 380.
    const auto centres = engine::Rect::centred({box.width() - side, box.height() - side}, box.centre());
    for (const auto& [corner, edge, rotation, length] :
         {Side{anchor::top_left, anchor::top_center, 0, box.width()},
          {anchor::bottom_left, anchor::center_left, -90, box.height()},
          {anchor::top_right, anchor::center_right, 90, box.height()},
          {anchor::bottom_right, anchor::bottom_center, 180, box.width()}}) {
        add_picture(parent, pieces.corner, {side, side}, centres.point_at(corner)).set_rotation(rotation);
        // The size is that before turning, so the upright edges take the box's height as their
        // width.
        add_picture(parent, pieces.edge, {length - 2 * side, side}, centres.point_at(edge)).set_rotation(rotation);
    }
}

}  // namespace game
