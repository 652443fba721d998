#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/transform.hpp"

namespace engine {

/// One thing that is drawn, as tools and tests see it.
struct Leaf {
    enum class Kind { image, sprite, text, shape, particle };

    Kind kind = Kind::shape;
    std::string file;
    std::optional<int> frame;  ///< from 1
    std::optional<std::string> text;
    Rect box;  ///< on the stage
    double alpha = 1;
    bool mirrored = false;
    bool in_snapshot = false;
};

/// What an object describes itself to: the counterpart of `Painter`.
struct Describer {
    std::vector<Leaf>* leaves = nullptr;
    Transform to_stage{1};
    double alpha = 1;
    bool in_snapshot = false;

    [[nodiscard]] Describer within(const Transform& to_parent, double own_alpha = 1) const {
        return {leaves, to_stage * to_parent, alpha * own_alpha, in_snapshot};
    }
    /// Adds a leaf whose `box` and `alpha` are the object's own.
    void add(Leaf leaf) const;
};

}  // namespace engine
