#pragma once

#include "engine/ports/graphics.hpp"

namespace engine {

/// A Gaussian blur, `width.x` by `width.y` pixels across. The result has fewer pixels where the blur leaves no detail
/// for them to hold, and never so many that making it would stall a frame for long.
Bitmap blurred(const Bitmap& source, Point width);

/// The size of what `blurred` makes of a source of that size.
PixelSize blurred_size(PixelSize source, Point width);

}  // namespace engine
