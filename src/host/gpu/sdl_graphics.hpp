#pragma once

#include <functional>
#include <vector>

#include "host/screen_graphics.hpp"
#include "host/texture_table.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace host {

/// The graphics port on SDL's accelerated renderer.
class SdlGraphics : public ScreenGraphics {
public:
    /// `renderer` is first asked when pixels are needed, so a run that never draws opens no graphics device.
    /// The renderer must outlive this. Drawing throws when it lacks render targets or custom blends.
    explicit SdlGraphics(std::function<SDL_Renderer&()> renderer);
    ~SdlGraphics() override;

    engine::TextureId create_texture(engine::Bitmap bitmap) override;
    engine::TextureId create_target(engine::PixelSize size) override;
    void destroy_texture(engine::TextureId texture) override;
    void draw(engine::TextureId target, const engine::DrawList& list, std::optional<engine::Pixel> clear) override;
    engine::Bitmap read_pixels(engine::TextureId target) override;

    /// As large as the window's drawable.
    [[nodiscard]] engine::PixelSize screen_size() override;
    void present(std::span<const engine::Rect> changed) override;

    /// Null for `no_texture`.
    [[nodiscard]] SDL_Texture* find(engine::TextureId texture) const;
    /// The screen's own target, as large as the window's drawable, which keeps its pixels from one frame to the next:
    /// presenting leaves the window's back buffer undefined. Made anew, black, when the window's size changes.
    SDL_Texture& screen();

private:
    engine::TextureId create(engine::PixelSize size, int access);
    SDL_Texture& target_of(engine::TextureId texture);
    void draw_batch(const engine::DrawList::Batch& batch, const engine::Vertex* vertices);

    std::function<SDL_Renderer&()> renderer_;
    TextureTable<SDL_Texture*> textures_;
    SDL_Texture* screen_ = nullptr;
    engine::PixelSize screen_size_;
    std::vector<int> quad_indices_;
};

}  // namespace host
