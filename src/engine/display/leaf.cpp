/*
 * Collects leaves in stage terms, leaving out those whose combined alpha is 0.
 */
#include "engine/display/leaf.hpp"

#include <utility>

namespace engine {

void Describer::add(Leaf leaf) const {
    leaf.alpha *= alpha;
    if (leaf.alpha <= 0) {
        return;
    }
    leaf.box = apply(to_stage, leaf.box);
    // A negative determinant means the axes are flipped.
    leaf.mirrored = to_stage[0][0] * to_stage[1][1] < to_stage[0][1] * to_stage[1][0];
    leaf.in_snapshot = in_snapshot;
    leaves->push_back(std::move(leaf));
}

}  // namespace engine
