// The game on the desktop host, as its own main file starts it, taking one measure of itself.
//
//     game-window start DEVICE     the milliseconds from the start routine to the first frame that shows the menu
//     game-window still SECONDS    the percentage of a core that a still game screen takes, and the frames drawn; then
//                                  the same for the menu at rest, whose Start button bounces now and then
//     game-window replay < TAPE    the peak megabytes after each game on the tape

#include <SDL.h>
#include <algorithm>
#include <iostream>
#include <sstream>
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
    on_frame_shown = [&] {
        if (const double now = watch.ms(); !taken && start_button(engine)) {
            taken = now;
            close_window();
        }
    };
    const int status = desktop.run();
    std::cout << taken.value();
    return status;
}

int still(host::DesktopHost& desktop, engine::Duration time) {
    constexpr auto menu_is_up = 1500ms;
    constexpr auto workshop_settles = 2500ms;

    engine::Engine& engine = desktop.engine();
    app::App app(engine, {});
    bench::CpuMeter meter;
    int frames = 0;
    std::ostringstream menu;
    on_frame_shown = [&] { ++frames; };
    const auto start_measuring = [&] {
        meter = {};
        frames = 0;
    };
    const auto on_menu = engine.scheduler.after(menu_is_up, start_measuring);
    const auto pressing = engine.scheduler.after(menu_is_up + time, [&] {
        menu << meter.percent() << ' ' << frames;
        const engine::Point button = start_button(engine).value();
        engine.touch(engine::TouchPhase::began, button);
        engine.touch(engine::TouchPhase::ended, button);
    });
    const auto in_workshop = engine.scheduler.after(menu_is_up + time + workshop_settles, start_measuring);
    const auto ending = engine.scheduler.after(menu_is_up + time + workshop_settles + time, [&] {
        std::cout << meter.percent() << ' ' << frames << ' ' << menu.str();
        close_window();
    });
    const int status = desktop.run();
    const bool as_meant =
        app.scenes().current_name() == "game" && engine.audio.is_playing(shell::Sounds::music_channel);
    return as_meant ? status : EXIT_FAILURE;
}

/// As fast as it goes, drawing after each touch and twice in each second of the game.
int replay(host::DesktopHost& desktop, std::istream& tape) {
    constexpr int frames_between_drawings = 30;

    engine::Engine& engine = desktop.engine();
    engine.random = engine::Random(1);
    const app::App app(engine, {});
    desktop.start();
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
    return EXIT_SUCCESS;
}

}  // namespace

extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);

extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    __real_SDL_RenderPresent(renderer);
    if (on_frame_shown) {
        on_frame_shown();
    }
}

int main(int argc, char** argv) {
    const host::TemporaryDirectory data;
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::string argument = argc > 2 ? argv[2] : "";
    host::DesktopHost desktop({.device = mode == "start" ? argument : std::string(host::default_device),
                               .data_dir = data.path(),
                               .renderer = host::Renderer::gpu},
                              shell::make_config(app::Build().edition));
    if (mode == "still") {
        return still(desktop, std::chrono::seconds(std::stoi(argument)));
    }
    return mode == "replay" ? replay(desktop, std::cin) : start(desktop);
}
