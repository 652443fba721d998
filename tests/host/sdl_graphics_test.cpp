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

TEST(SdlGraphics, APictureGoesToTheDeviceAndComesBackRowForRow) {
    test::Rig rig({.renderer = Renderer::gpu});
    // Tall enough to go and come back in several bands, and wide enough that a band of one is not a whole number of
    // bands of the other.
    constexpr engine::PixelSize size{300, 200};
    engine::Bitmap picture{size, {}};
    for (int row = 0; row < size.height; ++row) {
        const auto shade = static_cast<std::uint8_t>(row);
        picture.pixels.insert(picture.pixels.end(), size.width,
                              engine::Pixel{shade, 255, static_cast<std::uint8_t>(255 - shade), 255});
    }
    engine::DrawList whole;
    const auto [width, height] = std::pair{static_cast<float>(size.width), static_cast<float>(size.height)};
    for (const auto& [x, y] : {std::pair{0.0F, 0.0F}, {width, 0.0F}, {width, height}, {0.0F, height}}) {
        whole.vertices.push_back({x, y, {255, 255, 255, 255}, x / width, y / height});
    }
    whole.batches.push_back({.texture = rig.graphics.create_texture(picture), .quad_count = 1});
    const engine::TextureId target = rig.graphics.create_target(size);
    rig.graphics.draw(target, whole, engine::Pixel{0, 0, 0, 255});

    const engine::Bitmap drawn = rig.graphics.read_pixels(target);
    ASSERT_EQ(drawn.size, size);
    for (int row = 0; row < size.height; ++row) {
        for (const int column : {0, size.width - 1}) {
            const auto at = static_cast<std::size_t>(row) * size.width + column;
            ASSERT_EQ(drawn.pixels.at(at), picture.pixels.at(at)) << "row " << row << ", column " << column;
        }
    }
}

}  // namespace
}  // namespace host
