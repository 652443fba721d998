// Under Xvfb: what the processor's back end shows, read back from the X server.

#include <SDL.h>
#include <gmock/gmock.h>

#include "host/cpu/pixman_graphics.hpp"
#include "shown_pixels.hpp"

namespace {

using engine::Pixel;
using engine::Rect;

constexpr int side = 64;
constexpr std::uint32_t red = 0xff0000;
constexpr std::uint32_t blue = 0x0000ff;

TEST(PixmanWindow, PresentShowsWhatChangedAndNothingElse) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, side, side, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    {
        host::PixmanGraphics graphics([&]() -> SDL_Window& { return *window; });
        graphics.draw(engine::no_texture, {}, Pixel{255, 0, 0, 255});
        graphics.present(std::array{Rect{0, 0, side, side}});
        graphics.draw(engine::no_texture, {}, Pixel{0, 0, 255, 255});
        graphics.present(std::array{Rect{10.5, 20, 30, 40.2}});

        const std::vector<std::uint32_t> shown = test::shown_pixels(*window);
        ASSERT_EQ(shown.size(), side * side);
        const auto at = [&](int x, int y) { return shown[y * side + x]; };
        EXPECT_EQ(at(10, 20), blue) << "the changed rectangle, its edges rounded outwards";
        EXPECT_EQ(at(29, 40), blue);
        for (const auto& [x, y] : {std::pair{9, 30}, {30, 30}, {20, 19}, {20, 41}, {60, 60}}) {
            EXPECT_EQ(at(x, y), red) << "the rest is as it was last shown, at " << x << ", " << y;
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
