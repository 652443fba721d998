// The game on the desktop host, as its own main file starts it, drawing on RENDERER (gpu, cpu, or auto: its own
// choice) and taking one measure of itself.
//
//     game-window RENDERER start DEVICE     the milliseconds from the start routine to the first frame that shows the
//                                           menu, and from the process's start to that frame
//     game-window RENDERER menu SECONDS     the percentage of a core that the menu at rest takes, and the frames drawn
//     game-window RENDERER still SECONDS    the same for a still game screen
//     game-window RENDERER replay < TAPE    the peak megabytes after each game on the tape, and then the milliseconds
//                                           of processor time that all of them took

#include <SDL.h>
#include <algorithm>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "app/app.hpp"
#include "host/desktop/desktop_host.hpp"
#include "host/directories.hpp"
#include "shell/config.hpp"
#include "usage.hpp"

namespace {

using namespace std::chrono_literals;

/// A global, since the linker's wrapper can be handed nothing.
std::function<void()> on_frame_shown;

std::optional<engine::Point> start_button(const engine::Engine& engine) {
    const auto leaves = engine.stage.leaves();
    const auto found = std::ranges::find(leaves, "menu/button_start.png", &engine::Leaf::file);
    return found == leaves.end() ? std::nullopt : std::optional(found->box.centre());
}

void close_window() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

int start(host::DesktopHost& desktop) {
    engine::Engine& engine = desktop.engine();
    bench::Stopwatch watch;
    // Armed before the app's own timer, this one runs just ahead of it.
    const auto starting = engine.scheduler.after(app::App::start_delay, [&] { watch = {}; });
    const app::App app(engine, {});
    std::optional<double> taken;
    double since_started = 0;
    on_frame_shown = [&] {
        if (const double now = watch.ms(); !taken && start_button(engine)) {
            taken = now;
            since_started = bench::ms_since_started();
            close_window();
        }
    };
    const int status = desktop.run();
    std::cout << taken.value() << ' ' << since_started;
    return status;
}

/// Measures a screen at rest: the menu, or the workshop's first step once Start has been pressed.
int at_rest(host::DesktopHost& desktop, bool in_workshop, engine::Duration time) {
    constexpr auto menu_is_up = 1500ms;
    constexpr auto screen_is_still = 4s;

    engine::Engine& engine = desktop.engine();
    app::App app(engine, {});
    bench::CpuMeter meter;
    int frames = 0;
    on_frame_shown = [&] { ++frames; };
    const auto pressing = engine.scheduler.after(menu_is_up, [&] {
        if (in_workshop) {
            const engine::Point button = start_button(engine).value();
            engine.touch(engine::TouchPhase::began, button);
            engine.touch(engine::TouchPhase::ended, button);
        }
    });
    const auto beginning = engine.scheduler.after(screen_is_still, [&] {
        meter = {};
        frames = 0;
    });
    const auto ending = engine.scheduler.after(screen_is_still + time, [&] {
        std::cout << meter.percent() << ' ' << frames;
        close_window();
    });
    const int status = desktop.run();
    const bool as_meant = app.scenes().current_name() == (in_workshop ? "game" : "menu") &&
                          engine.audio.is_playing(shell::Sounds::music_channel);
    return as_meant ? status : EXIT_FAILURE;
}

/// As fast as it goes, drawing after each touch and twice in each second of the game.
int replay(host::DesktopHost& desktop, std::istream& tape) {
    constexpr int frames_between_drawings = 30;

    engine::Engine& engine = desktop.engine();
    engine.random = engine::Random(1);
    const app::App app(engine, {});
    desktop.start();
    const bench::CpuMeter meter;
    int frames = 0;
    for (std::string word; tape >> word;) {
        double number = 0;
        tape >> number;
        if (word == "frame") {
            engine.advance(engine::Duration(number));
        } else if (engine::Point at; word == "touch" && tape >> at.x >> at.y) {
            engine.touch(static_cast<engine::TouchPhase>(number), at);
        } else if (engine.random.integer(0, 1'000'000) == number) {
            std::cout << bench::peak_mb() << ' ';
        } else {
            throw std::runtime_error("the game has gone another way than on the tape");
        }
        if ((word == "touch" || ++frames % frames_between_drawings == 0) && engine.stage.needs_drawing()) {
            desktop.draw();
            SDL_PumpEvents();
        }
    }
    std::cout << meter.ms();
    return EXIT_SUCCESS;
}

}  // namespace

void frame_shown() {
    if (on_frame_shown) {
        on_frame_shown();
    }
}

// How either back end shows a frame.
extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);
extern "C" int __real_SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count);

extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    __real_SDL_RenderPresent(renderer);
    frame_shown();
}

extern "C" int __wrap_SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    const int status = __real_SDL_UpdateWindowSurfaceRects(window, rects, count);
    frame_shown();
    return status;
}

int main(int argc, char** argv) {
    const host::TemporaryDirectory data;
    const std::string renderer = argc > 1 ? argv[1] : "";
    const std::string mode = argc > 2 ? argv[2] : "";
    const std::string argument = argc > 3 ? argv[3] : "";
    if (renderer != "gpu" && renderer != "cpu" && renderer != "auto") {
        std::cerr << "game-window: the first argument is gpu, cpu or auto\n";
        return EXIT_FAILURE;
    }
    std::optional<host::Renderer> asked;
    if (renderer != "auto") {
        asked = renderer == "gpu" ? host::Renderer::gpu : host::Renderer::cpu;
    }
    host::DesktopHost desktop({.device = mode == "start" ? argument : std::string(host::default_device),
                               .data_dir = data.path(),
                               .renderer = asked},
                              shell::make_config(app::Build().edition));
    if (mode == "menu" || mode == "still") {
        return at_rest(desktop, mode == "still", std::chrono::seconds(std::stoi(argument)));
    }
    return mode == "replay" ? replay(desktop, std::cin) : start(desktop);
}
