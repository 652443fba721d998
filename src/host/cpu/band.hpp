#pragma once

#include <optional>
#include <pixman.h>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/cpu/canvas.hpp"
#include "host/cpu/geometry.hpp"

namespace host::cpu {

/// Throws `std::invalid_argument` for a blend that pixman has no operator for.
pixman_op_t to_pixman(engine::Blend blend);

/// One batch of the list, with what it needs looked up beforehand.
struct Run {
    const engine::DrawList::Batch* batch;
    Texels* texture;
    pixman_op_t op;
    PixelBox clip;
    const engine::Vertex* vertices;
};

/// Draws a list within some rows of a target, with pixman images of its own: each quad shaded or sampled, tinted and
/// composited on the pixels it covers.
class Band {
public:
    /// `scratch` holds a pixel for each of `rows`, and is the band's alone while it draws.
    Band(const Canvas& target, const PixelBox& rows, engine::Pixel* scratch);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;
    ~Band();

    void clear(engine::Pixel color);
    void draw(std::span<const Run> runs);

private:
    void draw_quad(const Run& run, const engine::Vertex* corners, const PixelBox& within);
    void composite(const Run& run, const engine::Vertex* corners, const PixelBox& box,
                   const std::optional<Mapping>& map);
    /// A picture of the band's own for what covers `box`, drawn on only where the quad covers it.
    pixman_image_t* scratch(const PixelBox& box);
    /// A quad whose colour changes across it: each pixel worked out here, then drawn.
    void shaded(const Run& run, const engine::Vertex* corners, const PixelBox& box, const std::optional<Mapping>& map);
    /// The band's own image of a texture, placed and filtered for one quad.
    pixman_image_t* sampled(Texels& texels, const Mapping& map);

    PixelBox rows_;
    /// The whole target, which the mappings are measured from: a clip, a band or a piece redrawn alone must sample each
    /// pixel as the whole screen drawn at once does.
    PixelBox whole_;
    pixman_image_t* target_;
    std::unordered_map<const Texels*, pixman_image_t*> images_;
    std::vector<pixman_box32_t> boxes_;
    engine::Pixel* scratch_;
};

}  // namespace host::cpu
