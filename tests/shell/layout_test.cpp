/*
 * Compares layout arithmetic with positions worked out by hand for given screens. A screen's
 * pixels and content size fix its scale and visible area, from which the layout derives edges,
 * picture size and safe offsets; the bars are read back from the stage. Content units and pixels
 * both appear in the tables, so the scale has to be applied when a row is added.
 */
#include "shell/layout.hpp"
#include "shell/lib_overlay.hpp"
#include "support/shell_rig.hpp"

namespace shell {
namespace {

engine::Screen screen_of(engine::PixelSize pixels, engine::Insets insets = {}) {
    return {{320, 480}, pixels, insets, 1.75};
}

TEST(Layout, CountsFromTheVisibleEdges) {
    const struct {
        engine::PixelSize pixels;
        double physical_height, top, bottom_shift;
    } cases[] = {
        {{640, 960}, 960, 0, 0},
        {{1536, 2048}, 2048, 0, 0},       // its scale is rounded up
        {{1080, 2400}, 2376, -112, 112},  // capped at the design area
        {{1080, 2340}, 2340, -320.0 / 3, 106},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels.height);
        test::ShellRig rig(Edition::play, false, {.screen = c.pixels});
        rig.shell.start_session();
        const Layout& layout = rig.shell.layout;
        EXPECT_EQ(layout.physicalH(), c.physical_height);
        EXPECT_NEAR(layout.calcY(10), 10 + c.top, 1e-9);
        EXPECT_EQ(layout.calcYBottom(460), 460 + c.bottom_shift);
        EXPECT_NEAR(layout.utils_calcYBottom(460), 460 - c.top, 1e-9);

        // The offset is changed after the layout exists, so the layout must read the settings at
        // each call; it counts only while ads are shown.
        rig.shell.settings.ads_offset = 50;
        EXPECT_NEAR(layout.utils_calcY(10), 60 + c.top, 1e-9);
        rig.shell.settings.showAds = false;
        EXPECT_NEAR(layout.utils_calcY(10), 10 + c.top, 1e-9);
    }
}

TEST(Layout, HdPicturesBeginAtAScaleOfOneAndThreeQuarters) {
    const Settings settings;
    const auto below = screen_of({559, 1000});
    // 560 / 320 is exactly 1.75, while 559 / 320 is about 1.747 and stays below the limit.
    const auto at = screen_of({560, 1000});
    EXPECT_EQ(Layout(below, settings).suffix(), "");
    EXPECT_EQ(Layout(below, settings).sizeMultiply(), 1);
    EXPECT_EQ(Layout(at, settings).suffix(), "-hd");
    EXPECT_EQ(Layout(at, settings).sizeMultiply(), 0.5);
}

TEST(Layout, SafeOffsetIsALoneInsetOrHalfOfBoth) {
    const struct {
        int near_pixels, far_pixels;
        double offset, right_offset;
    } cases[] = {{0, 0, 0, 0}, {80, 0, 40, 0}, {0, 60, 30, 30}, {80, 40, 30, 30}};
    const Settings settings;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.near_pixels << ", " << c.far_pixels);
        const auto tall = screen_of({640, 1136}, {.top = c.near_pixels, .bottom = c.far_pixels});
        EXPECT_EQ(Layout(tall, settings).get_safe_offset(Orientation::portrait), c.offset);
        EXPECT_EQ(Layout(tall, settings).get_safe_offset(), 0);

        // 720 / 2 gives 360 visible units, 20 of them on each side of the content, hence the 360
        // and -20 below.
        const auto wide = screen_of({720, 960}, {.left = c.near_pixels, .right = c.far_pixels});
        const Layout layout(wide, settings);
        EXPECT_EQ(layout.get_safe_offset(), c.offset);
        EXPECT_EQ(layout.get_safe_width(), 360 - 2 * c.offset);
        EXPECT_EQ(layout.get_safe_origin(), -20 + c.offset);
        EXPECT_EQ(layout.get_left_safe_offset(), c.near_pixels / 2);
        EXPECT_EQ(layout.get_right_safe_offset(), c.right_offset);
    }
}

TEST(Letterbox, PutsBarsBesideTheDesignAreaOfAWideScreen) {
    const struct {
        engine::Size content;
        engine::PixelSize pixels;
        engine::Rect left, right;
    } cases[] = {
        {{320, 480}, {800, 960}, {-40, 0, -20, 480}, {340, 0, 360, 480}},
        {{480, 320}, {1600, 640}, {-160, 0, -112, 320}, {592, 0, 640, 320}},  // landscape content turns the area
    };
    for (const auto& c : cases) {
        test::ShellRig rig(Edition::play, false, {.screen = c.pixels, .config = {.content = c.content}});
        letterbox(rig.engine.screen, rig.engine.stage.root(), rig.shell.settings);
        const auto bars = rig.engine.stage.leaves();
        ASSERT_EQ(bars.size(), 2U);
        EXPECT_EQ(bars[0].box, c.left);
        EXPECT_EQ(bars[1].box, c.right);
        // Drawing the bars also moves the screen's origin to the inner edge of the left one, so
        // later positions start inside it.
        EXPECT_EQ(rig.engine.screen.origin().x, c.left.right);
    }
}

}  // namespace
}  // namespace shell
