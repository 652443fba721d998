// These run under Xvfb, with xdotool as the user.

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <mutex>
#include <thread>
#include <unistd.h>

#include "app/app.hpp"
#include "engine/core/text.hpp"
#include "engine/display/shapes.hpp"
#include "host/desktop/desktop_host.hpp"
#include "host/directories.hpp"
#include "host/scripted/virtual_host.hpp"
#include "shell/edition.hpp"
#include "support/process.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace std::chrono_literals;

/// Carries what the engine's thread has seen to the user's.
template <class News>
class Mailbox {
public:
    void post(News news) {
        const std::scoped_lock lock(mutex_);
        news_.push_back(std::move(news));
        arrived_.notify_all();
    }
    /// The oldest that has not been taken; an empty one when none comes.
    News next() {
        std::unique_lock lock(mutex_);
        if (!arrived_.wait_for(lock, 30s, [this] { return !news_.empty(); })) {
            return {};
        }
        News news = std::move(news_.front());
        news_.pop_front();
        return news;
    }
    void clear() {
        const std::scoped_lock lock(mutex_);
        news_.clear();
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<News> news_;
};

/// Fills the screen and counts how often it is drawn.
class Canvas : public engine::Rectangle {
public:
    explicit Canvas(engine::Stage& stage) : Rectangle(stage, {320, 480}) { set_position({160, 240}); }

    std::atomic<int> frames = 0;
    std::atomic<double> density = 0;

private:
    void paint(const engine::Painter& painter) override {
        Rectangle::paint(painter);
        density = painter.density();
        ++frames;
    }
};

/// A window of 320 x 480 pixels, one to a unit.
class Window : public testing::Test {
protected:
    Window() {
        canvas.on_touch([this](const engine::TouchEvent& touch) {
            constexpr const char* phases[] = {"began", "moved", "ended", "cancelled"};
            seen.post(fmt::format("{} {:.0f} {:.0f}", phases[static_cast<int>(touch.phase)], touch.position.x,
                                  touch.position.y));
            return true;
        });
        canvas.own(engine.keys.listen([this](const engine::KeyEvent& key) {
            if (key.phase == engine::KeyPhase::up) {
                seen.post(key.name);
                on_key(key.name);
            }
            return true;
        }));
        canvas.own(engine.bus.listen<engine::SystemEvent>(
            [this](const engine::SystemEvent& event) { seen.post(std::string(name_of(event.type))); }));
    }

    /// Runs the host while `user` acts, and then ends it as the system would.
    void play(const std::function<void()>& user) {
        std::thread thread([&] {
            expect({"applicationStart"});
            window_ = test::run_shell("xdotool search --sync --onlyvisible --name '^Cake$'").lines.at(0);
            xdotool("windowmove WINDOW 0 0 windowfocus --sync WINDOW");
            EXPECT_NO_THROW(user());
            kill(getpid(), SIGTERM);
        });
        EXPECT_EQ(desktop.run(), 0);
        thread.join();
        expect({"applicationExit"});
        if (renderer == host::Renderer::cpu) {
            EXPECT_EQ(test::gl_libraries_mapped(), "");
        }
    }
    void xdotool(const std::string& commands) {
        EXPECT_EQ(test::run_shell("xdotool " + engine::replace_all(commands, "WINDOW", window_)).status, 0);
    }
    void expect(const std::vector<std::string>& news) {
        for (const std::string& expected : news) {
            ASSERT_EQ(seen.next(), expected);
        }
    }
    static void await(const std::function<bool()>& condition) {
        while (!condition()) {
            std::this_thread::sleep_for(5ms);
        }
    }

    Mailbox<std::string> seen;
    host::TemporaryDirectory data;
    host::Renderer renderer = host::renderer_from_environment().value_or(host::Renderer::gpu);
    host::DesktopHost desktop{
        {.title = "Cake", .device = "android-small", .data_dir = data.path(), .renderer = renderer}, {}};
    engine::Engine& engine = desktop.engine();
    Canvas& canvas = engine.stage.root().add<Canvas>();
    std::function<void(const std::string&)> on_key = [](const auto&) {};

private:
    std::string window_;
};

TEST_F(Window, TheMouseIsATouchWhateverTheWindowsSize) {
    play([&] {
        xdotool("mousemove 40 60 mousedown 1 mousemove 100 200 mouseup 1 key Escape key q");
        expect({"began 40 60", "moved 100 200", "ended 100 200", "back", "q"});

        // Half the size, with a margin of 220 pixels on either side.
        xdotool("windowsize WINDOW 600 240");
        await([&] { return canvas.density == 0.5; });
        xdotool("mousemove 100 100 click 1 mousemove 240 30 click 1");
        expect({"began 40 60", "ended 40 60"});
    });
}

TEST_F(Window, HidingItSuspendsAndCancelsTheTouch) {
    play([&] {
        xdotool("mousemove 40 60 mousedown 1");
        expect({"began 40 60"});
        xdotool("windowunmap WINDOW");
        expect({"cancelled 40 60", "applicationSuspend"});
        xdotool("windowmap --sync WINDOW mouseup 1");
        expect({"applicationResume"});
        xdotool("mousemove 50 70 click 1");
        expect({"began 50 70", "ended 50 70"});
    });
}

TEST_F(Window, AnAlertTakesTheMouseAndEscape) {
    on_key = [&](const std::string&) {
        for (int i = 0; i < 2; ++i) {
            canvas.own(engine.alerts.show({"", "", {"OK"}}, [&](int n) { seen.post(fmt::format("answer {}", n)); }));
        }
        canvas.own(engine.scheduler.after(50ms, [&] { seen.post("open"); }));
    };
    play([&] {
        xdotool("key a");
        expect({"a", "open"});
        xdotool("mousemove 5 5 click 1 key b mousemove 160 240 click 1 key Escape mousemove 9 9 click 1");
        expect({"answer 1", "answer 0", "began 9 9", "ended 9 9"});
    });
}

TEST_F(Window, AStillScreenDrawsNoFrames) {
    on_key = [&](const std::string& key) {
        if (key == "m") {
            canvas.set_alpha(0.5);
        }
        canvas.own(engine.scheduler.every(
            30ms, [&] { seen.post("tick"); }, 3));
    };
    const auto frames_after = [&](const std::string& key) {
        xdotool("key " + key);
        expect({key, "tick", "tick", "tick"});
        return canvas.frames.load();
    };
    play([&] {
        const int settled = frames_after("s");
        xdotool("mousemove 10 10 mousemove 20 20");
        EXPECT_EQ(frames_after("s"), settled);
        frames_after("m");
        EXPECT_EQ(frames_after("s"), settled + 1);
    });
}

/// The whole app in that window, above the canvas.
class GameInWindow : public Window, public test::RemoteScreen {
protected:
    GameInWindow() {
        canvas.on_touch({});
        canvas.own(engine.scheduler.every(100ms, [this] { views_.post(engine.stage.leaves()); }));
    }

    std::vector<engine::Leaf> look() override {
        views_.clear();
        return views_.next();
    }
    void tap(engine::Point position) override {
        xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", position.x, position.y));
    }

private:
    Mailbox<std::vector<engine::Leaf>> views_;
    app::App app_{engine, {}};
};

TEST_F(GameInWindow, IsPlayedFromTheMenuToTheEndWithTheMouse) {
    play([&] { test::play_whole_game(*this, true); });
}

/// Xvfb's GL rasterises in software, so each takes the processor, and no GL library comes into its process.
TEST(Editions, EachOpensStartsAndEndsCleanlyOnASignal) {
    using testing::HasSubstr;
    const host::TemporaryDirectory home;
    for (const shell::Edition edition : shell::all_editions) {
        const auto outcome = test::run_shell(fmt::format(
            R"(cd {0}; XDG_DATA_HOME=$PWD quendalo-{1} >log 2>&1 & game=$!
               until [ -f quendalo/{1}/documents/session.dat ] || ! kill -0 $game; do sleep 0.05; done
               gl=$(grep -c -E 'libGL|libEGL|libgallium|_dri\.so|libLLVM' /proc/$game/maps)
               kill $game; wait $game; status=$?; cat log; echo "GL libraries: $gl"; exit $status)",
            home.path().string(), name_of(edition)));
        EXPECT_EQ(outcome.status, 0) << testing::PrintToString(outcome.lines);
        EXPECT_THAT(outcome.lines, testing::Contains(fmt::format("targetPlatform: {}", name_of(edition))));
        EXPECT_THAT(outcome.lines, testing::Each(testing::Not(HasSubstr("Unhandled error"))));
        EXPECT_THAT(outcome.lines, testing::Contains(HasSubstr("drawing on the ")).Times(1));
        EXPECT_THAT(outcome.lines,
                    testing::Contains(testing::ContainsRegex("^drawing on the processor: GL's renderer is "
                                                             "(llvmpipe|softpipe|.*swrast|.*Software Rasterizer)")));
        EXPECT_THAT(outcome.lines, testing::Contains("GL libraries: 0"));
    }
}

}  // namespace
