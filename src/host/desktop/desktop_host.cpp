/*
 * Runs the engine in an SDL window, in a loop that draws if something has changed, sleeps until
 * there is work, moves the engine's time on and hands out the waiting input. Touches arrive as
 * fractions of the window, become pixels, and go to the alert's sheet or, through the letterboxed
 * viewport, to the engine. The engine's alerts come in through the device's on_alert, which fills
 * sheet_; while that is set, it takes new touches and the keys. window_stale_ makes the next draw
 * repaint the whole window.
 */
#include "host/desktop/desktop_host.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fmt/core.h>
#include <glm/common.hpp>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/display/text.hpp"
#include "host/c_handle.hpp"
#include "host/cpu/pixman_graphics.hpp"
#include "host/directories.hpp"
#include "host/gpu/sdl_graphics.hpp"
#include "host/pixel_memory.hpp"

namespace host {

using engine::Duration;
using engine::Point;
using engine::Rect;

namespace {

/// A signal that comes just before a sleep does not end it, so none lasts longer than this.
constexpr Duration longest_sleep = std::chrono::seconds(1);
constexpr engine::PixelSize smallest_window{120, 180};

/// The font is the one resource that the host itself cannot do without.
std::filesystem::path checked_resources() {
    std::filesystem::path folder = resource_directory();
    if (!exists(folder / engine::system_font)) {
        throw std::runtime_error("the pictures and sounds are missing from " + folder.string() + "; ./run makes them");
    }
    return folder;
}

Point as_point(engine::PixelSize size) {
    return {size.width, size.height};
}

/// The largest box in the proportions of `screen`, centred in `window`, on whole pixels.
Rect letterbox(engine::PixelSize screen, engine::PixelSize window) {
    // The smaller scale decides: a screen of 320 by 480 in a window of 800 by 600 has scales 2.5
    // and 1.25, which gives a box of 400 by 600 at (200, 0). Sides are at least 1, because
    // handle_touch divides by them.
    const Point scales = as_point(window) / as_point(screen);
    const Point size = glm::max(glm::round(as_point(screen) * std::min(scales.x, scales.y)), 1.0);
    return Rect::at(glm::floor((as_point(window) - size) / 2.0), {size.x, size.y});
}

}  // namespace

DesktopHost::DesktopHost(const DesktopOptions& options, const engine::Config& config)
    : renderer_(options.renderer, WindowPlace::desktop),
      device_(device_profile(options.device), prepare_directories(checked_resources(), options.data_dir)),
      drawing_(renderer_.answer()),
      window_(SdlWindow::on_desktop(options.title, device_.info().pixels, drawing_.renderer)),
      graphics_(make_graphics(options)),
      transport_(options.ca_file),
      plugins_(options.data_dir / "plugin_calls.log"),
      engine_({device_, *graphics_, mixer_, transport_, plugins_}, config, std::random_device()()) {
    // Logged here and not sooner, because make_graphics may have replaced drawing_.
    device_.log(drawing_.line());
    graphics_->report_pictures_to([this](std::string_view line) { device_.log(line); });
    device_.on_alert = [this](const engine::Alert& alert) {
        sheet_ = std::make_unique<AlertSheet>(*graphics_, device_.directories().resources, alert);
    };
    map_large_blocks_alone();
    set_icon();
    SDL_SetWindowMinimumSize(&window_->window(), smallest_window.width, smallest_window.height);
    // Keys are buttons here; no input method should gather them into text.
    SDL_StopTextInput();
}

std::unique_ptr<ScreenGraphics> DesktopHost::make_graphics(const DesktopOptions& options) {
    if (drawing_.renderer == Renderer::gpu) {
        // The callback looks window_ up when it is called, and so finds the window that is open
        // then.
        return std::make_unique<SdlGraphics>([this]() -> SDL_Renderer& { return window_->renderer(); });
    }
    try {
        // Asking for the size inside the try brings out a failure here, while the other renderer
        // can still take over.
        auto graphics = std::make_unique<PixmanGraphics>([this]() -> SDL_Window& { return window_->window(); });
        (void)graphics->screen_size();
        return graphics;
    } catch (const std::runtime_error& error) {
        if (options.renderer) {
            throw std::runtime_error(fmt::format("--renderer cpu cannot draw here: {}", error.what()));
        }
        // With the GPU set here, the call at the end takes the first branch, so the recursion goes
        // one level deep.
        drawing_ = {Renderer::gpu,
                    fmt::format("{}, but the processor cannot draw here: {}", drawing_.reason, error.what())};
    }
    window_ = SdlWindow::on_desktop(options.title, device_.info().pixels, Renderer::gpu);
    return make_graphics(options);
}

void DesktopHost::start() {
    SDL_ShowWindow(&window_->window());
    // Without these, the first advance would count from the clock's epoch. They are taken after
    // the window is shown, so that showing it costs the engine no time.
    last_advance_ = next_frame_ = Clock::now();
    engine_.start();
}

int DesktopHost::run() {
    start();
    while (!closing_ && !engine_.halted()) {
        if (needs_drawing()) {
            draw();
        }
        sleep();
        // The clock first: what the input starts counts from now, not from before the sleep.
        advance();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            handle(event);
        }
    }
    engine_.exit();
    // Read after exit(), so that a halt during it also counts as a failure.
    return engine_.halted() ? EXIT_FAILURE : EXIT_SUCCESS;
}

void DesktopHost::set_icon() {
    const auto file = device_.directories().resources / "icon.png";
    if (const CHandle<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(file.c_str())}) {
        SDL_SetWindowIcon(&window_->window(), icon.get());
    }
}

void DesktopHost::sleep() {
    // With frames of 20 ms and next_frame_ at 100, an advance at 103 gives max(100, 93) + 20 =
    // 120, still on the beat. One at 150 gives max(100, 140) + 20 = 160, so even a late frame is
    // followed by half a frame of rest.
    const auto frame = Clock::duration(std::chrono::seconds(1)) / engine_.config.frames_per_second;
    // Frames keep a steady beat, but do not hurry to make up for one that came late.
    next_frame_ = std::max(next_frame_, last_advance_ - frame / 2) + frame;
    std::this_thread::sleep_until(next_frame_);

    if (plugins_.has_events() && !engine_.suspended()) {
        return;
    }
    const Duration idle = std::min(engine_.idle_time().value_or(longest_sleep), longest_sleep);
    // Idle time counts from the last advance, so what the frame's sleep has used up is taken off.
    const Duration left = idle - (Clock::now() - last_advance_);
    if (left > Duration::zero()) {
        // Given no event to fill, SDL leaves the one that arrived in the queue for the loop in
        // run. Rounding up makes 0.4 ms a wait of 1 and not of 0.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left.count())));
    }
}

void DesktopHost::advance() {
    const auto now = Clock::now();
    engine_.advance(now - std::exchange(last_advance_, now));
}

void DesktopHost::handle(const SDL_Event& event) {
    engine::PixelSize window;
    SDL_GetWindowSize(&window_->window(), &window.width, &window.height);
    // The pointer is asked first because it turns a loss of focus, which is a window event, into a
    // cancelled touch. handle_window does nothing with that event.
    if (const auto touch = pointer_.follow(event, window)) {
        handle_touch(*touch);
    } else if (const auto key = key_of(event)) {
        handle_key(*key);
    } else if (event.type == SDL_WINDOWEVENT) {
        handle_window(event.window.event);
    } else if (event.type == SDL_QUIT) {
        closing_ = true;
    }
}

void DesktopHost::handle_window(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: engine_.suspend(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: engine_.resume(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_stale_ = true; break;
        default: break;
    }
}

void DesktopHost::handle_touch(const WindowTouch& touch) {
    const Point pixel = touch.at * as_point(drawable_size());
    if (touch.phase == engine::TouchPhase::began) {
        // Decided when a touch begins and kept until the next one does. A touch that began on the
        // stage still reaches the engine after an alert opens, and one whose sheet has closed goes
        // nowhere.
        touch_is_for_sheet_ = sheet_ != nullptr;
    }
    if (!touch_is_for_sheet_) {
        const Rect viewport = letterbox(device_.info().pixels, drawable_size());
        // The margins of the window are no part of the device's screen.
        if (touch.phase != engine::TouchPhase::began || viewport.contains(pixel)) {
            // Later phases may lie outside the viewport and are held to its edge. With a viewport
            // 400 wide that starts at 200, pixel 300 gives 0.25, and pixel 100 gives -0.25, which
            // becomes 0.
            const Point fraction = (pixel - viewport.point_at({0, 0})) / Point(viewport.width(), viewport.height());
            engine_.touch(touch.phase, engine_.screen.actual().point_at(glm::clamp(fraction, 0.0, 1.0)));
        }
    } else if (const auto button = sheet_ ? sheet_->touch(touch.phase, pixel) : std::nullopt) {
        answer_alert(*button);
    }
}

void DesktopHost::handle_key(const engine::KeyEvent& key) {
    if (!sheet_) {
        // The simulator's back key is Q, which nobody would guess.
        const bool as_q = key.name == "back" && device_.info().is_simulator;
        engine_.key({key.phase, as_q ? "q" : key.name});
    } else if (key.name == "back" && key.phase == engine::KeyPhase::up) {
        // Acting on the release, not the press, spares the engine a release that would otherwise
        // reach it once the sheet is gone.
        answer_alert(0);
    }
}

void DesktopHost::answer_alert(int button) {
    // In this order, because the answer may bring the next alert.
    sheet_.reset();
    window_stale_ = true;
    engine_.answer_alert(button);
}

bool DesktopHost::needs_drawing() const {
    return !engine_.suspended() &&
           (window_stale_ || engine_.stage.needs_drawing() || (sheet_ && sheet_->needs_drawing()));
}

void DesktopHost::draw() {
    const Rect viewport = letterbox(device_.info().pixels, drawable_size());
    // The sheet's veil is translucent, so the stage beneath must be painted afresh; a second veil
    // over the last frame would darken it further.
    const auto& changed = engine_.stage.draw(viewport, window_stale_ || sheet_);
    if (sheet_) {
        sheet_->draw(engine::no_texture, viewport);
    }
    const engine::PixelSize window = drawable_size();
    const std::array whole{Rect{0, 0, static_cast<double>(window.width), static_cast<double>(window.height)}};
    graphics_->present(window_stale_ || sheet_ ? std::span<const Rect>(whole) : std::span<const Rect>(changed));
    window_stale_ = false;
    graphics_->return_freed_memory();
}

engine::PixelSize DesktopHost::drawable_size() const {
    return graphics_->screen_size();
}

}  // namespace host
