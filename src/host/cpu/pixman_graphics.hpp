#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "host/screen_graphics.hpp"

struct SDL_Window;

namespace host {

/// The graphics port drawn by the processor, on pixman: premultiplied pixels, composited in horizontal bands on several
/// threads. It needs no graphics device and loads no GL library.
class PixmanGraphics : public ScreenGraphics {
public:
    /// Draws the screen into `window`'s surface, first asked for when the screen is drawn or measured and again after a
    /// resize, and presents it with update rectangles. The window must outlive this. `threads` 0: one for each core.
    explicit PixmanGraphics(std::function<SDL_Window&()> window, int threads = 0);
    /// A screen of its own, of `screen` pixels, that is never shown.
    explicit PixmanGraphics(engine::PixelSize screen, int threads = 0);
    ~PixmanGraphics() override;

    engine::TextureId create_texture(engine::Bitmap bitmap) override;
    engine::TextureId create_target(engine::PixelSize size) override;
    void destroy_texture(engine::TextureId texture) override;
    void draw(engine::TextureId target, const engine::DrawList& list, std::optional<engine::Pixel> clear) override;
    engine::Bitmap read_pixels(engine::TextureId target) override;
    /// Shares the target's pixels, which are copied only if it is drawn on while they are kept.
    engine::PixelRows keep_pixels(engine::TextureId target) override;

    /// The window surface's, or the screen of its own. Throws `std::runtime_error` when the window has no surface, as
    /// where SDL knows no format for its pixels, or one in a format that this cannot draw.
    [[nodiscard]] engine::PixelSize screen_size() override;
    void present(std::span<const engine::Rect> changed) override;
    /// The bytes that the bands of the last `draw` drew on before drawing on its target, all together: nothing for
    /// quads that are drawn on it at once, and for the others, in each band, the largest one's box within the band.
    /// None of it is kept once `draw` has returned.
    [[nodiscard]] std::size_t scratch_of_last_frame() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace host
