// Under Xvfb: what the processor's back end shows, read back from the X server.

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/cpu/pixman_graphics.hpp"
#include "host/directories.hpp"
#include "shown_pixels.hpp"
#include "support/process.hpp"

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

/// On displays of their own, whose windows the processor cannot draw on: SDL knows no format for a 30-bit visual, and
/// pixman would draw on 15-bit pixels but this does not. Their GL rasterises in software, so `auto` would take the
/// processor if it could.
TEST(PixmanWindow, WhereItCannotDrawAutoTakesTheGpuAndAskingForItEndsInALine) {
    using testing::HasSubstr;
    using testing::StartsWith;
    const host::TemporaryDirectory home;
    const struct {
        int depth;
        const char* why;
    } displays[] = {{30, "the window has no surface to draw on"},
                    {15, "cannot draw on a window of pixel format SDL_PIXELFORMAT_RGB555"}};
    for (const auto& [depth, why] : displays) {
        // Each until it ends or has started, so that a game that draws after all is ended too.
        const auto outcome = test::run_shell(fmt::format(
            R"(cd {0}; mkdir {1}; export XDG_DATA_HOME=$PWD/{1}
               xvfb-run --auto-servernum --server-args="-screen 0 640x480x{1} -noreset" sh -c '
                   for renderer in cpu auto; do
                       quendalo-play --renderer $renderer >log 2>&1 & game=$!
                       until [ -f $XDG_DATA_HOME/quendalo/play/documents/session.dat ] || ! kill -0 $game; do
                           sleep 0.05
                       done
                       kill $game 2>/dev/null; wait $game; echo "status $?"; cat log
                   done')",
            home.path().string(), depth));
        ASSERT_GE(outcome.lines.size(), 4U) << depth;
        EXPECT_EQ(outcome.lines[0], "status 1") << "a failing status, and one line";
        EXPECT_THAT(outcome.lines[1],
                    StartsWith("quendalo-play: --renderer cpu cannot draw here: " + std::string(why)));
        EXPECT_EQ(outcome.lines[2], "status 0") << testing::PrintToString(outcome.lines);
        EXPECT_THAT(outcome.lines, testing::Contains(testing::AllOf(
                                       StartsWith("drawing on the graphics device: GL's renderer is "),
                                       HasSubstr(", but the processor cannot draw here: " + std::string(why)))));
    }
}

}  // namespace
