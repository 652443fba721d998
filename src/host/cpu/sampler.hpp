#pragma once

#include <span>

#include "host/cpu/canvas.hpp"
#include "host/cpu/geometry.hpp"

namespace host::cpu {

#ifdef __SSE2__
/// The picture filtered at each pixel of `boxes` through `map` and tinted, into `into`, whose first pixel is `box`'s
/// top left. Edges are drawn out, as pixman's pad does. pixman's own way with a turned picture is twice as slow. The
/// picture is at least two texels across and down. Not inlined, so that its loop keeps all it needs in registers.
[[gnu::noinline]] void sample_turned(const Texels& picture, const Mapping& map, std::span<const pixman_box32_t> boxes,
                                     const PixelBox& box, engine::Pixel tint, std::uint32_t* into);
#endif

}  // namespace host::cpu
