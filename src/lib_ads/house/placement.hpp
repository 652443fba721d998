#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.hpp"

/// Where the parts of a creative go. The view's coordinates have their origin at its centre.
namespace lib_ads::house {

/// How blocks divide the view: stacked from the top, side by side from the left, or not at all.
enum class BlockFlow { portrait, landscape, none };

/// The blocks of those lengths, as far as they fit; a length that is not positive takes the rest.
/// There is always one at least.
std::vector<engine::Rect> lay_out_blocks(BlockFlow flow, std::span<const double> lengths, engine::Size view);

/// What an item asks for along one axis.
struct AxisRule {
    enum class Edge { none, start, end };

    double position = 0;     ///< for a fixed item
    double align = 0.5;      ///< for an aligned one: a fraction of its bounds
    Edge edge = Edge::none;  ///< for any other
    std::optional<double> anchor;
    double offset = 0;
};

struct PlacementRule {
    enum class Mode { fixed, relative, unplaced };

    Mode mode = Mode::fixed;
    std::size_t block = 0;  ///< from 1; a number that has no block means the whole view
    bool block_align = false;
    bool align_in_space = false;  ///< aligns within the room that the item leaves free
    AxisRule x;
    AxisRule y;
};

/// How an object stands in its parent.
struct Pose {
    engine::Point position{0, 0};
    engine::Point anchor{0.5, 0.5};

    friend bool operator==(const Pose&, const Pose&) = default;
};

/// An object before it is placed.
struct Subject {
    Pose pose;
    engine::Rect bounds;  ///< as it is drawn in that pose
    bool is_group = false;
};

/// The pose that `rule` gives to `subject`, offsets included.
Pose place(const PlacementRule& rule, const Subject& subject, std::span<const engine::Rect> blocks, engine::Size view);

/// The move that brings `bounds` back into the view. What is too large for it is held by its left or top edge.
engine::Point shift_into_view(const engine::Rect& bounds, engine::Size view);

}  // namespace lib_ads::house
