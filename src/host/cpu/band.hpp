#pragma once

#include <memory>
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
    Band(const Canvas& target, const PixelBox& rows);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;
    ~Band();

    void clear(engine::Pixel color);
    void draw(std::span<const Run> runs);
    /// The pixels that the band has drawn on before drawing them on the target: those of the largest quad's box within
    /// its rows among the quads that could not be drawn on the target at once, none if there was no such quad.
    [[nodiscard]] std::size_t scratch_pixels() const { return scratch_pixels_; }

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
    /// Pixels mapped for the band alone, whose pages go back to the system when they are unmapped.
    class Mapped {
    public:
        Mapped() = default;
        explicit Mapped(std::size_t pixels);
        Mapped(const Mapped&) = delete;
        Mapped& operator=(Mapped&& other) noexcept;
        ~Mapped();
        [[nodiscard]] engine::Pixel* get() const { return pixels_; }

    private:
        void unmap();

        engine::Pixel* pixels_ = nullptr;
        std::size_t bytes_ = 0;
    };

    /// What the quads draw on: the thread's own small scratch, or one mapped for the first larger quad and only grown,
    /// so that a band of many quads maps it once, and given back with the band, so that what a frame takes for it is
    /// not kept while nothing draws. Mapped, not allocated: the threads would keep freed scratch of every size in
    /// their arenas, which would grow from frame to frame.
    engine::Pixel* scratch_at_ = nullptr;
    Mapped scratch_;
    std::size_t scratch_pixels_ = 0;
};

}  // namespace host::cpu
