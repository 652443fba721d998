#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace host {

/// A window with SDL's accelerated renderer. Opening one throws, saying what is missing, when there is none to be had.
class SdlWindow {
public:
    /// One that is never shown and needs no display.
    static std::unique_ptr<SdlWindow> offscreen(engine::PixelSize pixels);
    /// A resizable one in the proportions of `pixels`, no larger than fits the desktop. It is hidden at first.
    static std::unique_ptr<SdlWindow> on_desktop(const std::string& title, engine::PixelSize pixels);

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    [[nodiscard]] SDL_Window& window() const { return *window_; }
    [[nodiscard]] SDL_Renderer& renderer() const { return *renderer_; }

private:
    SdlWindow();
    void open(const std::string& title, engine::PixelSize size, unsigned window_flags, unsigned renderer_flags);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace host
