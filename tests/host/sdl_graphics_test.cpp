#include <SDL.h>

#include "support/rig.hpp"

namespace host {
namespace {

// The few GL calls that show what SDL's GL renderer keeps behind its targets.
using GetInteger = void (*)(unsigned name, int* value);
using BindFramebuffer = void (*)(unsigned target, unsigned framebuffer);
using GetAttachment = void (*)(unsigned target, unsigned attachment, unsigned name, int* value);
constexpr unsigned framebuffer = 0x8D40;
constexpr unsigned framebuffer_binding = 0x8CA6;
constexpr unsigned colour_attachment = 0x8CE0;
constexpr unsigned attached_object = 0x8CD1;

template <typename Function>
Function gl(const char* name) {
    auto* function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    if (!function) {
        throw std::runtime_error(name);
    }
    return function;
}

/// The framebuffer that SDL draws targets of `size` through.
unsigned framebuffer_for(SDL_Renderer& renderer, engine::PixelSize size) {
    SDL_Texture* probe =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    SDL_SetRenderTarget(&renderer, probe);
    int name = 0;
    gl<GetInteger>("glGetIntegerv")(framebuffer_binding, &name);
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_DestroyTexture(probe);
    return static_cast<unsigned>(name);
}

/// The texture that the framebuffer holds: 0 for none.
int held_by(unsigned name) {
    gl<BindFramebuffer>("glBindFramebuffer")(framebuffer, name);
    int held = 0;
    gl<GetAttachment>("glGetFramebufferAttachmentParameteriv")(framebuffer, colour_attachment, attached_object, &held);
    gl<BindFramebuffer>("glBindFramebuffer")(framebuffer, 0);
    return held;
}

TEST(SdlGraphics, ADestroyedTargetIsNotKeptByTheFramebufferItWasDrawnThrough) {
    test::Rig rig({.renderer = Renderer::gpu});
    SDL_Renderer& renderer = rig.renderer();
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(&renderer, &info), 0);
    if (!std::string_view(info.name).starts_with("opengl")) {
        GTEST_SKIP() << "only SDL's GL renderers draw through framebuffers: " << info.name;
    }
    constexpr engine::PixelSize size{300, 200};
    const unsigned shared = framebuffer_for(renderer, size);
    ASSERT_NE(shared, 0U);

    const engine::TextureId target = rig.graphics.create_target(size);
    rig.graphics.draw(target, {}, engine::Pixel{255, 0, 0, 255});
    EXPECT_NE(held_by(shared), 0);
    // Else its pixels would stay until a target of the same size took its place.
    rig.graphics.destroy_texture(target);
    EXPECT_EQ(held_by(shared), 0);
    // The framebuffer still serves.
    const engine::TextureId next = rig.graphics.create_target(size);
    rig.graphics.draw(next, {}, engine::Pixel{0, 0, 255, 255});
    EXPECT_EQ(rig.graphics.read_pixels(next).pixels.at(0), (engine::Pixel{0, 0, 255, 255}));
}

TEST(SdlGraphics, ReadingATargetBackGivesEveryRowInItsPlace) {
    test::Rig rig({.renderer = Renderer::gpu});
    // Tall enough to be read in several bands, and wide enough that a band is not a whole number of rows of another.
    constexpr engine::PixelSize size{300, 200};
    constexpr engine::Pixel blue{0, 0, 255, 255};
    constexpr engine::Pixel red{255, 0, 0, 255};
    constexpr float split = 101;
    engine::DrawList lower_part;
    for (const auto& [x, y] : {std::pair{0.0F, split}, {300.0F, split}, {300.0F, 200.0F}, {0.0F, 200.0F}}) {
        lower_part.vertices.push_back({x, y, red, 0, 0});
    }
    lower_part.batches.push_back({.quad_count = 1});
    const engine::TextureId target = rig.graphics.create_target(size);
    rig.graphics.draw(target, lower_part, blue);

    const engine::Bitmap drawn = rig.graphics.read_pixels(target);
    ASSERT_EQ(drawn.size, size);
    for (int row = 0; row < size.height; ++row) {
        for (const int column : {0, size.width - 1}) {
            ASSERT_EQ(drawn.pixels.at(static_cast<std::size_t>(row) * size.width + column), row < split ? blue : red)
                << "row " << row << ", column " << column;
        }
    }
}

}  // namespace
}  // namespace host
