#include "host/sdl_window.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <stdexcept>
#include <string_view>

#ifdef QUENDALO_SANITIZE
/// Keeps the graphics driver loaded to the end. Once it is unloaded, the leak checker takes all it held for leaks.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

/// The leak checker of this compiler misreads the thread-local blocks of libraries loaded later, such as the graphics
/// driver's, and crashes on them; so it does not look in thread-local memory. What the libraries keep there alone is
/// then not a leak of ours.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0:print_suppressions=0";
}

/// SDL never shuts D-Bus down; the others are the libraries' own, held in thread-local memory.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libcrypto.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:_dl_map_object_deps\n"
           "leak:_dlerror_run\n"
           "leak:add_to_global_resize\n";
}
#endif

namespace host {

namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr double largest_share_of_desktop = 0.9;

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

engine::PixelSize fitted_to_desktop(engine::PixelSize size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return size;
    }
    const double scale = std::min(
        {1.0, largest_share_of_desktop * desktop.w / size.width, largest_share_of_desktop * desktop.h / size.height});
    return {static_cast<int>(std::lround(size.width * scale)), static_cast<int>(std::lround(size.height * scale))};
}

/// No flags: the processor's back end, which has no renderer.
std::optional<unsigned> renderer_flags(Renderer renderer, unsigned flags) {
    return renderer == Renderer::gpu ? std::optional(flags) : std::nullopt;
}

void set_desktop_hints() {
    // Left to itself, SDL would fall back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

[[noreturn]] void no_display() {
    fail("there is no display to open a window on");
}

}  // namespace

DesktopVideo::DesktopVideo() {
    set_desktop_hints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        no_display();
    }
}

DesktopVideo::~DesktopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlWindow> SdlWindow::offscreen(engine::PixelSize pixels, Renderer renderer) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so a signal that became one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<SdlWindow> made(new SdlWindow);
    made->open("", pixels, 0, renderer_flags(renderer, 0));
    return made;
}

std::unique_ptr<SdlWindow> SdlWindow::on_desktop(const std::string& title, engine::PixelSize pixels,
                                                 Renderer renderer) {
    set_desktop_hints();
    std::unique_ptr<SdlWindow> made(new SdlWindow);
    made->open(title, fitted_to_desktop(pixels), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
               renderer_flags(renderer, SDL_RENDERER_PRESENTVSYNC));
    return made;
}

SdlWindow::SdlWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        no_display();
    }
}

SdlWindow::~SdlWindow() {
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Renderer& SdlWindow::renderer() const {
    if (!renderer_) {
        throw std::logic_error("the processor draws this window, without a renderer");
    }
    return *renderer_;
}

void SdlWindow::open(const std::string& title, engine::PixelSize size, unsigned window_flags,
                     std::optional<unsigned> renderer_flags) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_HIDDEN | window_flags);
    if (!window_) {
        fail("cannot open a window");
    }
    if (!renderer_flags) {
        return;
    }
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | *renderer_flags);
    if (!renderer_) {
        fail("drawing needs OpenGL, for which Mesa's libegl1, libgl1 and libgl1-mesa-dri are enough");
    }
}

}  // namespace host
