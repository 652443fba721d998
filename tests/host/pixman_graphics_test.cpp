/*
 * Checks the pixman renderer, mostly by drawing small lists of quads and reading the pixels back.
 * One group draws the same quad here and through the scripted host's graphics and compares the two
 * results within a tolerance. Others check exact pixels, clip edges, huge coordinates, scratch
 * memory, and that many threads draw what one draws. The rest cover the thread pool after an
 * exception, drawing on a window, keeping pixels and refusing a blend. Textures belong to the
 * graphics that made them, so the helpers create them anew for each renderer.
 */
#include <SDL.h>
#include <atomic>
#include <cmath>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>
#include <thread>

#include "host/cpu/pixman_graphics.hpp"
#include "host/cpu/pool.hpp"
#include "host/scripted/virtual_host.hpp"

namespace host {
namespace {

using engine::Bitmap;
using engine::Blend;
using engine::DrawList;
using engine::Pixel;
using engine::PixelSize;
using engine::Rect;
using engine::TextureId;
using engine::Vertex;

constexpr PixelSize target_size{64, 48};
constexpr Pixel backdrop{40, 80, 120, 255};
// Adds nothing of the source and multiplies the target by the source's alpha: under alpha 255 the
// target stays, under 128 about half of it is left, and under 0 it is cleared.
constexpr engine::Blend keep_where_opaque{engine::BlendFactor::zero, engine::BlendFactor::source_alpha};

/// Reds rising to the right, greens downwards, clear in one corner and half clear in another.
Bitmap coloured_picture() {
    Bitmap bitmap{{16, 16}, {}};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const auto alpha = static_cast<std::uint8_t>(x + y < 6 ? 0 : x > 11 && y > 11 ? 128 : 255);
            // Colours are stored multiplied by alpha. The factor 17 spreads 0 to 15 over 0 to 255,
            // so column 12 is 204, or 102 where alpha is 128.
            const auto scaled = [&](int level) { return static_cast<std::uint8_t>(level * alpha / 255); };
            bitmap.pixels.push_back({scaled(x * 17), scaled(y * 17), scaled(90), alpha});
        }
    }
    return bitmap;
}

/// A white disc that fades out at its rim.
Bitmap white_picture() {
    Bitmap bitmap{{16, 16}, {}};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double distance = std::hypot(x - 7.5, y - 7.5);
            // Full white up to about 5.45 from the centre and nothing from 8 on. The texel at 0, 7
            // lies 7.52 away and gets 48. All four channels are equal, which is white multiplied
            // by its alpha.
            const auto level = static_cast<std::uint8_t>(std::clamp((8 - distance) * 100, 0.0, 255.0));
            bitmap.pixels.push_back({level, level, level, level});
        }
    }
    return bitmap;
}

enum class Picture { none, coloured, white };

/// A rectangle of `width` by `height` turned by `degrees` about `centre`, mirrored when `width` is negative, showing
/// the part of its picture between `from` and `to`. Corners may take colours of their own.
struct Placement {
    engine::Point centre;
    double width, height, degrees;
    std::array<Pixel, 4> colors;
    engine::Point from{0, 0}, to{1, 1};

    [[nodiscard]] std::array<Vertex, 4> corners() const {
        const double turn = degrees * std::numbers::pi / 180;
        const std::array<engine::Point, 4> unit{{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}};
        std::array<Vertex, 4> result{};
        for (int i = 0; i < 4; ++i) {
            const double x = unit[i].x * width;
            const double y = unit[i].y * height;
            // Colours and picture coordinates go by the unturned unit corner, not by where it
            // lands. With a width of -41 the left corner lands 20.5 to the right of the centre but
            // still takes from.x, which is what mirrors the picture.
            result[i] = {static_cast<float>(centre.x + x * std::cos(turn) - y * std::sin(turn)),
                         static_cast<float>(centre.y + x * std::sin(turn) + y * std::cos(turn)), colors[i],
                         static_cast<float>(unit[i].x < 0 ? from.x : to.x),
                         static_cast<float>(unit[i].y < 0 ? from.y : to.y)};
        }
        return result;
    }
};

DrawList list_of(TextureId texture, Blend blend, const std::vector<std::array<Vertex, 4>>& quads,
                 std::optional<Rect> clip = {}) {
    DrawList list;
    for (const auto& quad : quads) {
        list.vertices.insert(list.vertices.end(), quad.begin(), quad.end());
    }
    // One batch covers the whole list, and its last field counts quads, not vertices.
    list.batches.push_back({texture, blend, clip, quads.size()});
    return list;
}

int largest_difference(const Bitmap& a, const Bitmap& b) {
    EXPECT_EQ(a.size, b.size);
    int most = 0;
    // Stops at the shorter of the two, so that a difference in size is reported above without
    // reading past an end.
    for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
        for (int channel = 0; channel < 4; ++channel) {
            most = std::max(most, std::abs(a.pixels[i][channel] - b.pixels[i][channel]));
        }
    }
    return most;
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must differ from the others in the suite.
struct Case {
    const char* name;
    Picture picture;
    Blend blend;
    Placement placement;
};

constexpr std::array<Pixel, 4> opaque{
    {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}};
// Vertex colours are multiplied by alpha too, so no channel may exceed the fourth.
constexpr std::array<Pixel, 4> orange{{{200, 100, 0, 200}, {200, 100, 0, 200}, {200, 100, 0, 200}, {200, 100, 0, 200}}};
constexpr std::array<Pixel, 4> faded{
    {{128, 128, 128, 128}, {128, 128, 128, 128}, {128, 128, 128, 128}, {128, 128, 128, 128}}};
// The corners differ in alpha as well as colour, so both have to be blended across the quad.
constexpr std::array<Pixel, 4> gradient{{{255, 0, 0, 255}, {0, 200, 0, 200}, {0, 0, 0, 0}, {20, 40, 60, 100}}};

class AgainstTheGpu : public testing::TestWithParam<Case> {
protected:
    Bitmap drawn(engine::Graphics& graphics) {
        const Case& each = GetParam();
        const TextureId picture = each.picture == Picture::none       ? engine::no_texture
                                  : each.picture == Picture::coloured ? graphics.create_texture(coloured_picture())
                                                                      : graphics.create_texture(white_picture());
        const TextureId target = graphics.create_target(target_size);
        // The target is cleared to the backdrop first, so pixels the quad does not touch have a
        // known value.
        graphics.draw(target, list_of(picture, each.blend, {each.placement.corners()}), backdrop);
        return graphics.read_pixels(target);
    }

    VirtualHost gpu_host{{.screen = target_size}};
    PixmanGraphics cpu{target_size};
};

TEST_P(AgainstTheGpu, DrawsTheSamePixels) {
    const Bitmap expected = drawn(gpu_host.graphics);
    const Bitmap actual = drawn(cpu);
    // Their filters weigh texels with different precision, which shows where a picture's alpha changes sharply.
    EXPECT_LE(largest_difference(actual, expected), 6);
    // This pixel must match without tolerance: it lies either outside the quad, on the untouched
    // backdrop, or deep inside one that covers the whole target.
    EXPECT_EQ(actual.at(1, 1), expected.at(1, 1));
}

// The shrunk case squeezes 16 texels into 0.02 pixels, 800 to the pixel, so at 50.5 pixels from
// the corner the count reaches 40,400, beyond the 32,767 that 16.16 fixed point can hold. In the
// first magnified case the left edge lies at 32 - 100,000 pixels.
INSTANTIATE_TEST_SUITE_P(
    Quads, AgainstTheGpu,
    testing::Values(
        Case{"RotatedScaledAndTinted", Picture::coloured, engine::blend::normal, {{31.3, 23.6}, 37, 29, 33, orange}},
        Case{"MirroredPartAdded",
             Picture::coloured,
             engine::blend::add,
             {{30.2, 22.7}, -41, 30, -12, faded, {0.25, 0.125}, {0.75, 0.625}}},
        Case{"TexelForPixel", Picture::coloured, engine::blend::normal, {{32, 24}, 16, 16, 0, faded}},
        Case{"WhiteTintedAndTurned", Picture::white, engine::blend::normal, {{29.6, 25.1}, 30, 30, 71, orange}},
        Case{
            "ErasedThroughATurnedPicture", Picture::coloured, engine::blend::erase, {{31.1, 22.9}, 30, 34, 20, opaque}},
        Case{
            "KeptWhereATurnedPictureIsOpaque", Picture::coloured, keep_where_opaque, {{31.1, 22.9}, 30, 34, 20, faded}},
        Case{"KeptWhereATurnedFillIs", Picture::none, keep_where_opaque, {{30.4, 23.3}, 30, 20, 40, faded}},
        Case{"AGradientFill", Picture::none, engine::blend::normal, {{31.7, 24.2}, 50, 34, 8, gradient}},
        // Its texels, counted from the target's corner, would overflow pixman's fixed point.
        Case{"ShrunkToAPixelFarFromTheCorner",
             Picture::coloured,
             engine::blend::normal,
             {{50.5, 40.5}, 0.02, 0.02, 0, opaque}},
        // Its corners lie so far beyond the target that, counted from them, its pixels would overflow it too.
        Case{"MagnifiedFarPastTheTarget", Picture::coloured, engine::blend::normal, {{32, 24}, 2e5, 1.5e5, 0, opaque}},
        Case{"MagnifiedTurnedAndTinted",
             Picture::coloured,
             engine::blend::normal,
             {{31.3, 23.6}, 1.2e5, 9e4, 17, orange, {0.4, 0.45}, {0.6, 0.55}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PixmanGraphics, EachEdgeOfAClipFallsOnTheNearestPixelAsOnTheGpu) {
    VirtualHost gpu_host{{.screen = target_size, .renderer = Renderer::gpu}};
    PixmanGraphics cpu{target_size};
    const Placement everywhere{{32, 24}, 64, 48, 0, opaque};
    // The edges 10.4, 5.6, 20.5 and 30.49 round to 10, 6, 21 and 30. The right and bottom ones are
    // exclusive, so columns 10 to 20 and rows 6 to 29 are drawn. The quad fills the target, which
    // leaves the clip alone to decide.
    const DrawList clipped =
        list_of(engine::no_texture, engine::blend::normal, {everywhere.corners()}, Rect{10.4, 5.6, 20.5, 30.49});
    for (engine::Graphics* graphics : std::initializer_list<engine::Graphics*>{&gpu_host.graphics, &cpu}) {
        const TextureId target = graphics->create_target(target_size);
        graphics->draw(target, clipped, backdrop);
        const Bitmap drawn = graphics->read_pixels(target);
        for (const auto& [x, y, inside] : {std::tuple{10, 6, true},
                                           {9, 6, false},
                                           {20, 29, true},
                                           {21, 29, false},
                                           {15, 5, false},
                                           {15, 30, false}}) {
            EXPECT_EQ(drawn.at(x, y) != backdrop, inside) << x << ", " << y;
        }
    }
}

/// Beyond what the GPU places faithfully, so each is drawn on its own.
TEST(PixmanGraphics, CornersBeyondTheReachOfAnIntAreDrawnAsFarAsTheTargetShowsThem) {
    PixmanGraphics graphics(target_size);
    const TextureId picture = graphics.create_texture(white_picture());
    // The fill is 128 at alpha 128, so 127/255 of the backdrop shows through: 40 gives 128 + 20 =
    // 148. Each texel of the enlarged picture spans over a billion pixels, so the target sees a
    // single flat colour, white at its middle and clear at its corner.
    const struct {
        const char* name;
        TextureId texture;
        Placement placement;
        std::optional<Pixel> everywhere;  ///< none: nothing is drawn
    } cases[] = {
        {"a fill", engine::no_texture, {{32, 24}, 2e10, 3e10, 30, faded}, Pixel{148, 168, 188, 255}},
        {"a picture's middle", picture, {{32, 24}, 2e10, 2e10, 0, opaque}, Pixel{255, 255, 255, 255}},
        {"a picture's clear corner", picture, {{1e10, 1e10}, 2e10, 2e10, 0, opaque}, backdrop},
        {"a corner that is not a number", picture, {{NAN, 24}, 30, 30, 0, opaque}, std::nullopt},
    };
    for (const auto& [name, texture, placement, everywhere] : cases) {
        // Drawing with a backdrop wipes the screen, so one graphics can serve the cases in turn.
        graphics.draw(engine::no_texture, list_of(texture, engine::blend::normal, {placement.corners()}), backdrop);
        const Bitmap drawn = graphics.read_pixels(engine::no_texture);
        for (const Pixel& pixel : drawn.pixels) {
            ASSERT_EQ(pixel, everywhere.value_or(backdrop)) << name;
        }
    }
}

/// Many overlapping quads of every kind, some clipped, over a screen tall enough for many bands.
DrawList busy_list(TextureId picture) {
    DrawList list;
    const std::array<Blend, 4> blends{engine::blend::normal, engine::blend::add, engine::blend::erase,
                                      keep_where_opaque};
    for (int i = 0; i < 60; ++i) {
        // The multipliers scatter the quads over the screen, and the fractions keep the centres
        // off whole pixels. Blends repeat every 4 quads, colourings every 3 and clips every 5, so
        // within the 60 each blend meets both colourings, clipped and unclipped.
        const Placement placement{{(i * 37) % 300 + 0.3, (i * 53) % 600 + 0.7},
                                  20.0 + i % 50,
                                  30.0 + i % 70,
                                  i * 17.0,
                                  i % 3 == 0 ? gradient : orange};
        const auto part = list_of(i % 2 == 0 ? picture : engine::no_texture, blends[i % 4], {placement.corners()},
                                  i % 5 == 0 ? std::optional<Rect>(Rect{10, 100.4, 200, 450.6}) : std::nullopt);
        // A batch holds only a count of quads and no position, so vertices must be appended in the
        // same order as their batches.
        list.vertices.insert(list.vertices.end(), part.vertices.begin(), part.vertices.end());
        list.batches.push_back(part.batches.front());
    }
    return list;
}

TEST(PixmanGraphics, BandsOnManyThreadsDrawWhatOneThreadDraws) {
    constexpr PixelSize screen{300, 600};
    PixmanGraphics one(screen, 1);
    PixmanGraphics many(screen, 7);
    for (PixmanGraphics* graphics : {&one, &many}) {
        graphics->draw(engine::no_texture, busy_list(graphics->create_texture(coloured_picture())), backdrop);
    }
    const Bitmap expected = one.read_pixels(engine::no_texture);
    // Both sides run the same renderer, so unlike the comparison with the other graphics this one
    // allows no difference.
    EXPECT_EQ(many.read_pixels(engine::no_texture).pixels, expected.pixels);
    EXPECT_NE(expected.at(150, 300), backdrop) << "the list draws something where the bands meet";
}

TEST(PixmanGraphics, DrawsOnScratchOnlyForTheQuadsThatNeedItAndOnlyAsMuchAsTheLargestOfThemCovers) {
    // A screen shared out among the threads in bands, and quads of whole pixels across two of them.
    constexpr PixelSize screen{300, 600};
    // Covers columns 50 to 150 and rows 100 to 140. The smaller quad lies beside it, in columns
    // 195 to 245 and rows 110 to 130.
    const Placement large{{100, 120}, 100, 40, 0, gradient};
    const Placement within_its_rows{{220, 120}, 50, 20, 0, gradient};
    // Takes the placement by value, so the shared one keeps its gradient.
    const auto as = [](Placement placement, const std::array<Pixel, 4>& colors) {
        placement.colors = colors;
        return placement.corners();
    };
    // Scratch is counted at four bytes a pixel. The two gradients together need 16,000 bytes, the
    // size of the larger, and not the sum of 20,000. One even fade or a plain fill needs none,
    // while a tint or a gradient does.
    const struct {
        const char* name;
        Picture picture;
        std::vector<std::array<Vertex, 4>> quads;
        std::size_t bytes;
    } cases[] = {
        {"a picture drawn as it is", Picture::coloured, {as(large, opaque)}, 0},
        {"a picture faded", Picture::coloured, {as(large, faded)}, 0},
        {"a plain fill", Picture::none, {as(large, orange)}, 0},
        {"a picture tinted", Picture::coloured, {as(large, orange)}, 4 * 100 * 40},
        {"a gradient", Picture::none, {large.corners()}, 4 * 100 * 40},
        {"a smaller one beside it", Picture::none, {large.corners(), within_its_rows.corners()}, 4 * 100 * 40},
        {"a smaller one alone", Picture::coloured, {as(large, opaque), within_its_rows.corners()}, 4 * 50 * 20},
    };
    for (const auto& [name, picture, quads, bytes] : cases) {
        // A new graphics for each case, so that no earlier frame can have left scratch behind.
        PixmanGraphics graphics(screen, 7);
        const TextureId texture =
            picture == Picture::none ? engine::no_texture : graphics.create_texture(coloured_picture());
        graphics.draw(engine::no_texture, list_of(texture, engine::blend::normal, quads), backdrop);
        EXPECT_EQ(graphics.scratch_of_last_frame(), bytes) << name;
    }
}

TEST(PixmanGraphicsPool, ABandThatThrowsGivesUpItsFrameInALineAndTheNextFrameDrawsWhole) {
    const struct {
        const char* name;
        int threads;
        bool on_caller;
    } cases[] = {{"alone", 1, true}, {"on the calling thread", 4, true}, {"on another", 4, false}};
    for (const auto& [name, threads, on_caller] : cases) {
        cpu::Pool pool(threads);
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<bool> thrown = false;
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(pool.run(12, [&](int) {
            const bool here = std::this_thread::get_id() == caller;
            // The thread is tested first, so a band on the wrong thread does not use up the one
            // throw. The exchange lets only the first band on the right thread through.
            if (here == on_caller && !thrown.exchange(true)) {
                thrown.notify_all();
                throw std::runtime_error("out of scratch");
            }
            // So that another thread takes a band before the caller has taken them all.
            if (here) {
                // Blocks only while nothing has been thrown. When the caller itself has to throw,
                // it has done so on its first band and passes straight on; otherwise it waits for
                // the notify_all above.
                thrown.wait(false);
            }
        })) << name;
        // The match is exact, so the failure has to be reported once and with nothing beside it.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "a frame was given up: out of scratch\n") << name;
        std::atomic<int> drawn = 0;
        // The same pool runs again, which shows that its threads survived the exception. The
        // counter is atomic because bands may run at the same time.
        pool.run(12, [&](int) { ++drawn; });
        EXPECT_EQ(drawn, 12) << name;
    }
}

/// The shared libraries this process has mapped that drive a graphics device.
std::vector<std::string> graphics_libraries() {
    std::ifstream maps("/proc/self/maps");
    std::vector<std::string> found;
    for (std::string line; std::getline(maps, line);) {
        for (const char* name : {"libGL", "libEGL", "libGLX", "libgallium", "swrast_dri", "libvulkan"}) {
            // Names are matched as substrings, so a line with libGLX also counts as libGL. That
            // does no harm to a comparison of two such lists.
            if (line.find(name) != std::string::npos && std::find(found.begin(), found.end(), name) == found.end()) {
                found.emplace_back(name);
            }
        }
    }
    return found;
}

TEST(PixmanGraphics, DrawsOnAWindowKeepingWhatAFrameLeavesAloneAndLoadsNoGraphicsLibrary) {
    // Other tests in this process may already have loaded such libraries, so only a change counts.
    const auto loaded_before = graphics_libraries();
    // The override priority wins over an SDL_VIDEODRIVER set in the environment, so the test needs
    // no display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 40, 30, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner block ends the graphics before the window it draws on is destroyed.
        PixmanGraphics graphics([&]() -> SDL_Window& { return *window; });
        graphics.draw(engine::no_texture, {}, Pixel{255, 0, 0, 255});
        graphics.present(std::array{Rect{0, 0, 40, 30}});
        const Placement square{{10, 10}, 10, 10, 0, opaque};
        // No backdrop is given this time, so what the first frame left must stay around the
        // square.
        graphics.draw(engine::no_texture, list_of(engine::no_texture, engine::blend::normal, {square.corners()}), {});
        // The square spans 5 to 15, and the area presented reaches half a pixel beyond it on each
        // side.
        graphics.present(std::array{Rect{4.5, 4.5, 15.5, 15.5}});

        const Bitmap screen = graphics.read_pixels(engine::no_texture);
        EXPECT_EQ(screen.size, (PixelSize{40, 30}));
        EXPECT_EQ(screen.at(10, 10), (Pixel{255, 255, 255, 255}));
        EXPECT_EQ(screen.at(20, 10), (Pixel{255, 0, 0, 255}));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(graphics_libraries(), loaded_before);
}

TEST(PixmanGraphics, KeptPixelsStayAsTheyWereWhileTheTargetIsDrawnOnAndAfterItIsDestroyed) {
    PixmanGraphics graphics{target_size};
    const TextureId target = graphics.create_target(target_size);
    const Pixel red{200, 0, 0, 255};
    const Pixel blue{0, 0, 200, 255};
    graphics.draw(target, {}, red);
    const engine::PixelRows kept = graphics.keep_pixels(target);
    graphics.draw(target, {}, blue);
    // Shows that the target really did change, without which the red found later would prove
    // nothing.
    EXPECT_EQ(graphics.read_pixels(target).at(3, 5), blue);
    graphics.destroy_texture(target);
    // The rows are read only now, after the target is gone, so they cannot depend on its texture
    // still existing.
    const Bitmap read = kept.bitmap();
    ASSERT_EQ(read.size, target_size);
    EXPECT_THAT(read.pixels, testing::Each(red));
}

TEST(PixmanGraphics, ABlendItCannotDrawIsRefused) {
    PixmanGraphics graphics(target_size);
    const Placement square{{10, 10}, 10, 10, 0, opaque};
    // Multiplies the source by its own alpha and adds it to the target. For the opaque quad used
    // here that equals plain adding, so the refusal goes by the factors and not by the colours
    // drawn.
    const Blend squared{engine::BlendFactor::source_alpha, engine::BlendFactor::one};
    EXPECT_THROW(graphics.draw(engine::no_texture, list_of(engine::no_texture, squared, {square.corners()}), {}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace host
