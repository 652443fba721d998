#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.hpp"
#include "host/renderer.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace host {

/// SDL's video on the desktop, from before a window is opened, so that the display is reached while other work goes on.
/// Throws when there is no display.
class DesktopVideo {
public:
    DesktopVideo();
    DesktopVideo(const DesktopVideo&) = delete;
    DesktopVideo& operator=(const DesktopVideo&) = delete;
    ~DesktopVideo();
};

/// A window for one of the back ends: with SDL's accelerated renderer for the GPU, and with neither a renderer nor GL
/// for the processor, which draws into the window's surface. Opening one throws, saying what is missing, when there is
/// no accelerated renderer to be had.
class SdlWindow {
public:
    /// One that is never shown and needs no display.
    static std::unique_ptr<SdlWindow> offscreen(engine::PixelSize pixels, Renderer renderer = Renderer::gpu);
    /// A resizable one in the proportions of `pixels`, no larger than fits the desktop. It is hidden at first.
    static std::unique_ptr<SdlWindow> on_desktop(const std::string& title, engine::PixelSize pixels, Renderer renderer);

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    [[nodiscard]] SDL_Window& window() const { return *window_; }
    /// Throws for a window of the processor's back end.
    [[nodiscard]] SDL_Renderer& renderer() const;

private:
    SdlWindow();
    void open(const std::string& title, engine::PixelSize size, unsigned window_flags,
              std::optional<unsigned> renderer_flags);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace host
