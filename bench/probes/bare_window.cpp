// The floors of what game_window.cpp measures: SDL and nothing else.
//
//     bare-window WIDTH HEIGHT show FILE...    the milliseconds it takes to load and show the pictures
//     bare-window WIDTH HEIGHT idle SECONDS    the percentage of a core that waiting takes, with a sound card open
//     bare-window WIDTH HEIGHT peak FILE...    the peak megabytes, having shown the pictures

#include <SDL.h>
#include <SDL_image.h>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string_view>

#include "usage.hpp"

namespace {

double show(SDL_Renderer* renderer, std::span<char*> files) {
    const bench::Stopwatch watch;
    for (const char* file : files) {
        SDL_Texture* texture = IMG_LoadTexture(renderer, file);
        SDL_Rect box{};
        if (SDL_QueryTexture(texture, nullptr, nullptr, &box.w, &box.h) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        SDL_RenderCopy(renderer, texture, nullptr, &box);
    }
    SDL_RenderPresent(renderer);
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

}  // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv, argc);
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (argc < 4 || SDL_CreateWindowAndRenderer(std::stoi(argv[1]), std::stoi(argv[2]), 0, &window, &renderer) != 0) {
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    const std::string_view mode = argv[3];
    if (mode == "show") {
        std::cout << show(renderer, arguments.subspan(4));
    } else if (mode == "idle" && argc == 5) {
        std::cout << idle(std::stoi(argv[4]));
    } else {
        show(renderer, arguments.subspan(4));
        std::cout << bench::peak_mb();
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
