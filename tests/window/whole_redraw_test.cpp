// Under Xvfb, on the back end that QUENDALO_RENDERER names: what the X server shows once the host has drawn the whole
// window again, though nothing on the stage changed.

#include <chrono>
#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <thread>
#include <unistd.h>

#include "engine/core/text.hpp"
#include "engine/display/shapes.hpp"
#include "host/desktop/desktop_host.hpp"
#include "host/directories.hpp"
#include "host/scripted/virtual_host.hpp"
#include "support/process.hpp"
#include "x_screen.hpp"

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xff0000;
constexpr std::uint32_t black = 0;
constexpr std::uint32_t green = 0x00ff00;

/// A window of 320 x 480 pixels, one to a unit, all red. The key A brings an alert.
class WholeRedraw : public testing::Test {
protected:
    WholeRedraw() {
        auto& canvas =
            engine.stage.root().add_at<engine::Rectangle>({160, 240}, engine::Size{320, 480}, engine::Color{1, 0, 0});
        canvas.own(engine.keys.listen([this](const engine::KeyEvent& key) {
            if (key.phase == engine::KeyPhase::up && key.name == "a") {
                alert = engine.alerts.show({"Alert", "", {"OK"}}, [](int) {});
            }
            return true;
        }));
    }

    /// Runs the host while `user` acts, and then ends it as the system would.
    void play(const std::function<void()>& user) {
        std::thread thread([&] {
            window_ = test::run_shell("xdotool search --sync --onlyvisible --name '^Redraw$'").lines.at(0);
            xdotool("windowmove WINDOW 0 0 windowfocus --sync WINDOW");
            EXPECT_NO_THROW(user());
            kill(getpid(), SIGTERM);
        });
        EXPECT_EQ(desktop.run(), 0);
        thread.join();
    }
    void xdotool(const std::string& commands) {
        EXPECT_EQ(test::run_shell("xdotool " + engine::replace_all(commands, "WINDOW", window_)).status, 0);
    }
    /// Whether the window comes to show, in a width of `width`, what `expected` says of each pixel, or with `differ`,
    /// anything else.
    bool comes_to_show(int width, const std::function<std::uint32_t(int x, int y)>& expected, bool differ = false) {
        for (const auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
            if (matches(screen.shown(window_), width, expected) != differ) {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    static std::uint32_t all_red(int /*x*/, int /*y*/) { return red; }

    test::XScreen screen;
    host::TemporaryDirectory data;
    host::DesktopHost desktop{{.title = "Redraw",
                               .device = "android-small",
                               .data_dir = data.path(),
                               .renderer = host::renderer_from_environment().value_or(host::Renderer::gpu)},
                              {}};
    engine::Engine& engine = desktop.engine();
    engine::Handle alert;

private:
    static bool matches(const test::XScreen::Shown& shown, int width,
                        const std::function<std::uint32_t(int x, int y)>& expected) {
        if (shown.width != width || shown.pixels.empty()) {
            return false;
        }
        for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
            const int x = static_cast<int>(i % width);
            const int y = static_cast<int>(i / width);
            if (shown.pixels[i] != expected(x, y)) {
                return false;
            }
        }
        return true;
    }

    std::string window_;
};

TEST_F(WholeRedraw, FollowsAnAnsweredAlertAnExposeAndAResize) {
    play([&] {
        ASSERT_TRUE(comes_to_show(320, all_red));

        xdotool("key a");
        ASSERT_TRUE(comes_to_show(320, all_red, true)) << "the alert's sheet";
        xdotool("key Escape");
        EXPECT_TRUE(comes_to_show(320, all_red)) << "once the alert has been answered";

        screen.cover(40, 60, 100, 100, green);
        screen.uncover();
        EXPECT_TRUE(comes_to_show(320, all_red)) << "where another window lay";

        // Half the size, with a margin of 20 pixels on either side. Smaller, so that nothing of it is exposed.
        xdotool("windowsize WINDOW 200 240");
        EXPECT_TRUE(comes_to_show(200, [](int x, int /*y*/) { return x >= 20 && x < 180 ? red : black; }))
            << "once it is smaller";
    });
}

}  // namespace
