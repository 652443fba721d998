#pragma once

#include <optional>
#include <pixman.h>
#include <vector>

#include "engine/ports/graphics.hpp"
#include "host/pixel_box.hpp"

namespace host::cpu {

/// Where a convex quad covers pixel centres within `within`, as boxes a row high, rows alike merged, and the box that
/// holds them. Left edges are inside, right edges outside, as a rasteriser fills two triangles that share an edge.
PixelBox cover(const engine::Vertex* quad, const PixelBox& within, std::vector<pixman_box32_t>& boxes);

/// How a quad's pixels map onto its texture's: from the target's pixels to the texture's.
struct Mapping {
    /// From pixels counted from `-shift_x`, `-shift_y` of the target, near those that the quad covers, so that
    /// its 16.16 entries and the pixels given to it stay small however far off the quad's corners lie: a picture shrunk
    /// a hundred times near a wide screen's right edge would overflow them, and so would one magnified until its
    /// corners lie far beyond the screen.
    pixman_transform_t transform;
    /// No more than a whole shift, by `shift_x` and `shift_y`; the transform is then not needed.
    bool shifted = false;
    int shift_x = 0, shift_y = 0;
    /// Each pixel falls on the centre of a texel, so that filtering would change nothing.
    bool texel_for_pixel = false;
};

/// For a quad drawn within `within`. Nothing for a quad with no area, or with a corner that is not a number. The quad
/// is a parallelogram, as any rectangle placed by an affine transform is.
std::optional<Mapping> mapping(const engine::Vertex* corners, engine::PixelSize texture, const PixelBox& within);

}  // namespace host::cpu
