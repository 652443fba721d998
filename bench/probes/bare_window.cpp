// The floors of what game_window.cpp measures: SDL and nothing else, drawing as either back end does, through SDL's GL
// renderer or onto the window's own surface with no GL at all.
//
//     bare-window KIND WIDTH HEIGHT show FILE...    the milliseconds it takes to load and show the pictures, and
//                                                   from the process's start until they are shown
//     bare-window KIND WIDTH HEIGHT idle SECONDS    the percentage of a core that waiting takes, with a sound card open
//     bare-window KIND WIDTH HEIGHT peak FILE...    the peak megabytes, having shown the pictures
//
// KIND is "gpu" or "cpu".

#include <SDL.h>
#include <SDL_image.h>
#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

#include "usage.hpp"

namespace {

void check(bool worked) {
    if (!worked) {
        throw std::runtime_error(SDL_GetError());
    }
}

/// A window and how pictures are put on it.
class Window {
public:
    virtual ~Window() = default;
    virtual void draw(const char* file) = 0;
    virtual void present() = 0;
};

class RendererWindow : public Window {
public:
    RendererWindow(int width, int height) {
        check(SDL_CreateWindowAndRenderer(width, height, 0, &window_, &renderer_) == 0);
        SDL_RenderClear(renderer_);
        present();
    }
    void draw(const char* file) override {
        SDL_Texture* texture = IMG_LoadTexture(renderer_, file);
        SDL_Rect box{};
        check(SDL_QueryTexture(texture, nullptr, nullptr, &box.w, &box.h) == 0);
        SDL_RenderCopy(renderer_, texture, nullptr, &box);
    }
    void present() override { SDL_RenderPresent(renderer_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

/// Drawn by the processor: SDL would otherwise put a GL renderer behind the window's surface.
class SurfaceWindow : public Window {
public:
    SurfaceWindow(int width, int height) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window_ = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
        check(window_ != nullptr && SDL_GetWindowSurface(window_) != nullptr);
        SDL_FillRect(SDL_GetWindowSurface(window_), nullptr, 0);
        present();
    }
    void draw(const char* file) override {
        SDL_Surface* picture = IMG_Load(file);
        check(picture != nullptr && SDL_BlitSurface(picture, nullptr, SDL_GetWindowSurface(window_), nullptr) == 0);
        SDL_FreeSurface(picture);
    }
    void present() override { SDL_UpdateWindowSurface(window_); }

private:
    SDL_Window* window_ = nullptr;
};

double show(Window& window, std::span<char*> files) {
    const bench::Stopwatch watch;
    for (const char* file : files) {
        window.draw(file);
    }
    window.present();
    return watch.ms();
}

double idle(int seconds) {
    const SDL_AudioSpec silence{.freq = 44100, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024};
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_PauseAudioDevice(SDL_OpenAudioDevice(nullptr, 0, &silence, nullptr, 0), 0);
    const bench::CpuMeter meter;
    SDL_Delay(1000 * seconds);
    return meter.percent();
}

int run(std::span<char*> arguments) {
    const std::string_view kind = arguments[1];
    const int width = std::stoi(arguments[2]);
    const int height = std::stoi(arguments[3]);
    check(SDL_Init(SDL_INIT_VIDEO) == 0);
    std::unique_ptr<Window> window;
    if (kind == "cpu") {
        window = std::make_unique<SurfaceWindow>(width, height);
    } else {
        window = std::make_unique<RendererWindow>(width, height);
    }
    const std::string_view mode = arguments[4];
    if (mode == "show") {
        const double shown_ms = show(*window, arguments.subspan(5));
        std::cout << shown_ms << ' ' << bench::ms_since_started();
    } else if (mode == "idle" && arguments.size() == 6) {
        std::cout << idle(std::stoi(arguments[5]));
    } else {
        show(*window, arguments.subspan(5));
        std::cout << bench::peak_mb();
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 5) {
        return EXIT_FAILURE;
    }
    const int status = run(std::span(argv, argc));
    SDL_Quit();
    return status;
} catch (const std::exception& error) {
    std::cerr << "bare-window: " << error.what() << '\n';
    return EXIT_FAILURE;
}
