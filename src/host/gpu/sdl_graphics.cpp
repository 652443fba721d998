#include "host/gpu/sdl_graphics.hpp"

#include <SDL.h>
#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>
#include <utility>

#include "host/gpu/sdl_blend.hpp"
#include "host/pages.hpp"
#include "host/pixel_box.hpp"

namespace host {
namespace {

using engine::Bitmap;
using engine::Pixel;
using engine::PixelSize;
using engine::TextureId;

constexpr int indices_per_quad = 6;
/// Rows of a picture handed to the driver at a time.
constexpr int rows_per_upload = 64;
/// Pixels read back at a time, few enough that SDL's copy of them comes from the allocator's small blocks.
constexpr int pixels_per_read = 16 * 1024;

void check(bool worked, std::string_view what) {
    if (!worked) {
        throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
    }
}

SDL_Rect to_sdl(const engine::Rect& rect) {
    const PixelBox box = clip_pixels(rect);
    return {box.left, box.top, box.width(), box.height()};
}

/// SDL's GL renderers draw into a target through a framebuffer that they keep for each size of target, and a texture
/// deleted while it is attached to a framebuffer that is not bound stays in memory until another target of its size
/// takes its place, which may be never. So a target is taken off its framebuffer first.
void detach_from_framebuffer(SDL_Renderer* renderer, SDL_Texture* target) {
    using Attach = void (*)(unsigned target, unsigned attachment, unsigned texture_target, unsigned texture, int level);
    constexpr unsigned framebuffer = 0x8D40;
    constexpr unsigned colour_attachment = 0x8CE0;
    constexpr unsigned texture_2d = 0x0DE1;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) {
        return;
    }
    // Asked each time: the library goes with the last window that used it, and may come back elsewhere.
    const auto attach = reinterpret_cast<Attach>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    // A target that stayed current since it was drawn into is bound again, so that it is its framebuffer that lets go.
    if (SDL_GetRenderTarget(renderer) == target) {
        SDL_SetRenderTarget(renderer, nullptr);
    }
    if (attach && SDL_SetRenderTarget(renderer, target) == 0) {
        SDL_RenderFlush(renderer);
        attach(framebuffer, colour_attachment, texture_2d, 0, 0);
        SDL_SetRenderTarget(renderer, nullptr);
    }
}

}  // namespace

SdlGraphics::SdlGraphics(std::function<SDL_Renderer&()> renderer)
    : ScreenGraphics(Renderer::gpu), renderer_(std::move(renderer)) {}

SdlGraphics::~SdlGraphics() {
    if (screen_) {
        SDL_DestroyTexture(screen_);
    }
    for (const auto& [id, texture] : textures_) {
        SDL_DestroyTexture(texture);
    }
}

TextureId SdlGraphics::create(PixelSize size, int access) {
    SDL_Texture* texture = SDL_CreateTexture(&renderer_(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height);
    check(texture != nullptr, "make a texture");
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return textures_.add(texture);
}

TextureId SdlGraphics::create_texture(Bitmap bitmap) {
    const auto [width, height] = bitmap.size;
    const TextureId id = create(bitmap.size, SDL_TEXTUREACCESS_STATIC);
    const int pitch = width * static_cast<int>(sizeof(Pixel));
    // Band by band, handing back the pages of each once the driver has copied it, so that a driver that keeps its
    // textures in memory never holds the picture twice.
    for (int top = 0; top < height; top += rows_per_upload) {
        const SDL_Rect band{0, top, width, std::min(rows_per_upload, height - top)};
        Pixel* pixels = bitmap.pixels.data() + static_cast<std::ptrdiff_t>(top) * width;
        check(SDL_UpdateTexture(find(id), &band, pixels, pitch) == 0, "fill a texture");
        give_back_pages(pixels, static_cast<std::size_t>(band.h) * pitch);
    }
    return id;
}

TextureId SdlGraphics::create_target(PixelSize size) {
    return create(size, SDL_TEXTUREACCESS_TARGET);
}

void SdlGraphics::destroy_texture(TextureId texture) {
    if (SDL_Texture* const taken = textures_.take(texture).value_or(nullptr)) {
        int access = 0;
        SDL_QueryTexture(taken, nullptr, &access, nullptr, nullptr);
        if (access == SDL_TEXTUREACCESS_TARGET) {
            detach_from_framebuffer(&renderer_(), taken);
        }
        SDL_DestroyTexture(taken);
        texture_freed();
    }
}

PixelSize SdlGraphics::screen_size() {
    // Measured without making the window the target: changing targets makes the driver hand on what it was given.
    PixelSize size;
    SDL_GL_GetDrawableSize(SDL_RenderGetWindow(&renderer_()), &size.width, &size.height);
    return size;
}

SDL_Texture& SdlGraphics::screen() {
    SDL_Renderer* renderer = &renderer_();
    const PixelSize size = screen_size();
    if (!screen_ || size != screen_size_) {
        if (screen_) {
            SDL_DestroyTexture(std::exchange(screen_, nullptr));
        }
        screen_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
        check(screen_ != nullptr, "make the screen");
        screen_size_ = size;
        SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer, screen_);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
    }
    return *screen_;
}

SDL_Texture& SdlGraphics::target_of(TextureId texture) {
    return texture == engine::no_texture ? screen() : *textures_.at(texture);
}

void SdlGraphics::present(std::span<const engine::Rect> changed) {
    if (changed.empty()) {
        return;
    }
    SDL_Renderer* renderer = &renderer_();
    SDL_Texture& shown = screen();
    check(SDL_SetRenderTarget(renderer, nullptr) == 0, "draw into the window");
    check(SDL_RenderCopy(renderer, &shown, nullptr, nullptr) == 0, "show the screen");
    SDL_RenderPresent(renderer);
}

SDL_Texture* SdlGraphics::find(TextureId texture) const {
    return texture == engine::no_texture ? nullptr : textures_.at(texture);
}

void SdlGraphics::draw(TextureId target, const engine::DrawList& list, std::optional<Pixel> clear) {
    SDL_Renderer* renderer = &renderer_();
    check(SDL_SetRenderTarget(renderer, &target_of(target)) == 0, "draw into a texture");
    if (clear) {
        const auto [r, g, b, a] = *clear;
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderClear(renderer);
    }
    const engine::Vertex* vertices = list.vertices.data();
    for (const auto& batch : list.batches) {
        draw_batch(batch, vertices);
        vertices += 4 * batch.quad_count;
    }
    // The target stays: the screen is drawn again and again between two presents.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlGraphics::draw_batch(const engine::DrawList::Batch& batch, const engine::Vertex* vertices) {
    SDL_Renderer* renderer = &renderer_();
    const SDL_Rect clip = batch.clip ? to_sdl(*batch.clip) : SDL_Rect{};
    if (batch.clip && SDL_RectEmpty(&clip)) {
        return;
    }
    SDL_RenderSetClipRect(renderer, batch.clip ? &clip : nullptr);

    SDL_Texture* texture = find(batch.texture);
    const SDL_BlendMode mode = to_sdl(batch.blend);
    check((texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode)) == 0,
          "blend (SDL's software renderer will not do: install Mesa or a graphics driver)");

    const int quads = static_cast<int>(batch.quad_count);
    for (int quad = static_cast<int>(quad_indices_.size()) / indices_per_quad; quad < quads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            quad_indices_.push_back(4 * quad + corner);
        }
    }
    constexpr int stride = sizeof(engine::Vertex);
    SDL_RenderGeometryRaw(renderer, texture, &vertices->x, stride,
                          reinterpret_cast<const SDL_Color*>(vertices->color.data()), stride, &vertices->u, stride,
                          4 * quads, quad_indices_.data(), indices_per_quad * quads, sizeof(int));
}

Bitmap SdlGraphics::read_pixels(TextureId target) {
    SDL_Renderer* renderer = &renderer_();
    Bitmap bitmap;
    SDL_SetRenderTarget(renderer, &target_of(target));
    SDL_GetRendererOutputSize(renderer, &bitmap.size.width, &bitmap.size.height);
    const auto [width, height] = bitmap.size;
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height);
    // Band by band: SDL reads into a copy of its own before it copies into the bitmap, and a copy of the whole would
    // come on top of the bitmap at the busiest moment, as a snapshot is read while the next screen is being made.
    const int rows = std::max(1, pixels_per_read / std::max(width, 1));
    int status = 0;
    for (int top = 0; top < height && status == 0; top += rows) {
        const SDL_Rect band{0, top, width, std::min(rows, height - top)};
        status = SDL_RenderReadPixels(renderer, &band, SDL_PIXELFORMAT_RGBA32,
                                      bitmap.pixels.data() + static_cast<std::ptrdiff_t>(top) * width,
                                      width * static_cast<int>(sizeof(Pixel)));
    }
    SDL_SetRenderTarget(renderer, nullptr);
    check(status == 0, "read pixels back");
    return bitmap;
}

}  // namespace host
