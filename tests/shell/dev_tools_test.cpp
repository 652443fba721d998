/*
 * Exercises the formatting and random helpers directly, and the developer overlays through a
 * simulated engine. The overlay tests share one fixture whose tools draw on the rig's stage, so a
 * test reads the result back from the stage's leaves, the log or the file store. Tests that count
 * leaves or log lines depend on what was drawn or logged before, which is why some of them clear
 * the events first.
 */
#include <array>
#include <set>

#include "engine/display/shapes.hpp"
#include "shell/dev_tools.hpp"
#include "shell/memory_monitor.hpp"
#include "shell/utils.hpp"
#include "support/shell_rig.hpp"

namespace shell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Utils, FormatTimesAndColours) {
    EXPECT_EQ(formatTime(0), "0:00:00");
    // 3909 is one hour (3600), five minutes (300) and nine seconds; minutes and seconds are
    // padded, hours are not.
    EXPECT_EQ(formatTime(3909), "1:05:09");
    EXPECT_EQ(formatTime(360059), "100:00:59");
    // 51 / 255 gives 0.2, and the blue and alpha that the short array lacks become 1.
    EXPECT_EQ(rgb2unit(std::array{51.0, 0.0}), (engine::Color{0.2, 0, 1, 1}));
}

TEST(Utils, DrawEveryAllowedValueAndNoOther) {
    engine::Random random(1);
    std::set<int> signs;
    std::set<int> from_range;
    std::set<int> from_one;
    std::set<std::array<int, 3>> orders;
    for (int i = 0; i < 200; ++i) {
        signs.insert(random_sign(random));
        // The last argument is the value to avoid, so 4 to 6 without 5 leaves 4 and 6; the shorter
        // form below counts from 1, so 3 without 3 leaves 1 and 2.
        from_range.insert(different_random(random, 4, 6, 5));
        from_one.insert(different_random(random, 3, 3));
        std::array list{1, 2, 3};
        orders.insert(shuffle_array(random, list));
    }
    EXPECT_THAT(signs, ElementsAre(-1, 1));
    EXPECT_THAT(from_range, ElementsAre(4, 6));
    EXPECT_THAT(from_one, ElementsAre(1, 2));
    // Three items have 3 * 2 * 1 = 6 orders, so all of them must turn up in the 200 rounds.
    EXPECT_EQ(orders.size(), 6U);
    EXPECT_EQ(different_random(random, 2, 2, 2), 2) << "with nothing else to draw it still returns";
}

TEST(Utils, AThumbMaskCoversTheSameAreaAtEitherDensity) {
    const auto masked_width = [](const char* device) {
        test::Rig rig({.device = device});
        auto& thumb = rig.engine.stage.root().add_at<engine::Group>(rig.engine.screen.centre());
        thumb.add<engine::Rectangle>(engine::Size{320, 480});
        set_thumb_mask(thumb, "dough_heart_mask", {.scale = 0.5});
        int width = 0;
        // Samples the middle row every 10 units and counts 10 for each bright point, so the
        // tolerance of 20 further down allows two samples of difference.
        for (double x = 5; x < 320; x += 10) {
            width += rig.pixel_at({x, 240})[0] > 127 ? 10 : 0;
        }
        return width;
    };
    const int plain = masked_width("android-small");
    EXPECT_THAT(plain, testing::AllOf(testing::Gt(30), testing::Lt(200)));
    EXPECT_NEAR(masked_width("simulator"), plain, 20);
}

class DevToolsTest : public testing::Test, public test::ShellRig {
protected:
    engine::Scenes scenes{engine.stage};
    DevTools tools{engine, scenes, shell.settings};
};

TEST_F(DevToolsTest, TheGridIsLabelledAndBounded) {
    tools.grid();
    EXPECT_EQ(leaves("160").size(), 2U);
    EXPECT_TRUE(shows("-40"));
    EXPECT_FALSE(shows("540"));

    tools.grid(0.5, 0);
    EXPECT_EQ(engine.stage.leaves().size(), 200U) << "a hundred lines and their labels, in place of the first grid";
}

TEST_F(DevToolsTest, TheLoadingTextAndTheSampleBannerComeAndGo) {
    const char* banner = "zenori_banner-vertical.png";
    tools.simulateAds();
    EXPECT_FALSE(shows(banner));

    int touches = 0;
    shell.settings.simulateAds = true;
    // The listener returns true on every call, and the count is only compared with zero because a
    // single tap may reach it more than once.
    tools.simulateAds([&](const auto&) { return ++touches > 0; });
    tools.show_loading(true);
    EXPECT_EQ(leaf(banner).box, (engine::Rect{-20, -44, 340, 6}));
    EXPECT_TRUE(shows("Loading..."));
    tap(leaf(banner));
    EXPECT_GT(touches, 0);

    tools.removeSimulateAds();
    tools.show_loading(false);
    EXPECT_THAT(engine.stage.leaves(), testing::IsEmpty());
}

TEST_F(DevToolsTest, EachTapOnTheStripSavesOneScreenshot) {
    tools.screenshotButton();
    tap({160, -20});
    // This tap misses the strip, so it must neither save a picture nor use up a number.
    tap({160, 240});
    tap({160, -20});
    EXPECT_THAT(log_lines(),
                ElementsAre("taking screenshot: shots_android_1.jpg", "taking screenshot: shots_android_2.jpg"));
    EXPECT_TRUE(engine.files.exists("shots_android_2.jpg"));
}

TEST_F(DevToolsTest, TheMemoryMonitorRemembersThePeakAndStopsCleanly) {
    MemoryMonitor monitor(engine);
    {
        // 512 * 512 pixels at 4 bytes each are 1048576 bytes, the 1.000000 in the report. Leaving
        // the scope releases the texture, so the current figure falls to zero while the peak
        // stays.
        const auto one_megabyte = engine.stage.textures().make_target({512, 512});
        one_megabyte->id();
        EXPECT_THAT(
            monitor.memUsage("cake "),
            testing::MatchesRegex(R"(cake \| MEM: [0-9.]+ - high: [0-9.]+ \| TEX: 1.000000 - high: 1.000000 \|)"));
    }
    EXPECT_THAT(monitor.memUsage(), testing::EndsWith("TEX: 0.000000 - high: 1.000000 |"));

    forget_events();
    monitor.monitorMem();
    monitor.displayMemUsage();
    engine.advance(20ms);
    engine.advance(20ms);
    EXPECT_EQ(log_lines().size(), 2U);
    EXPECT_TRUE(shows("high: 1.00000000"));
    // Frames 20 ms apart make 1000 / 20 = 50 per second.
    EXPECT_TRUE(shows("FPS: 50"));

    monitor.monitorMem(true);
    monitor.displayMemUsage(true);
    EXPECT_FALSE(engine.bus.has_listeners<engine::FrameEvent>());
    EXPECT_THAT(engine.stage.leaves(), testing::IsEmpty());
}

}  // namespace
}  // namespace shell
