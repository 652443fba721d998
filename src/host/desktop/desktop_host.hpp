#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "host/curl_transport.hpp"
#include "host/desktop/alert_sheet.hpp"
#include "host/desktop/desktop_device.hpp"
#include "host/desktop/input.hpp"
#include "host/desktop/sdl_mixer.hpp"
#include "host/desktop/stand_ins.hpp"
#include "host/device_profiles.hpp"
#include "host/renderer_choice.hpp"
#include "host/screen_graphics.hpp"
#include "host/sdl_window.hpp"

namespace host {

struct DesktopOptions {
    std::string title;
    std::string device{default_device};
    std::filesystem::path data_dir;
    std::filesystem::path ca_file;
    std::optional<Renderer> renderer;  ///< none: the processor where GL would rasterise on it anyway
};

/// The engine in a window of the desktop, in real time.
class DesktopHost {
public:
    /// Throws, with a message for the user, when the display, the resources or the data directory cannot be had.
    DesktopHost(const DesktopOptions& options, const engine::Config& config);

    [[nodiscard]] engine::Engine& engine() { return engine_; }
    /// Runs from the start event until the window is closed or the process is told to end; answers the exit status.
    int run();

    // For a caller that drives the engine itself, in place of `run`.
    /// Shows the window and raises the start event.
    void start();
    void draw();

private:
    using Clock = std::chrono::steady_clock;

    /// The back end of `drawing_`, on `window_`: the GPU's in place of the processor's, reopening the window, where the
    /// processor cannot draw on it and was not asked for. Throws where it was.
    [[nodiscard]] std::unique_ptr<ScreenGraphics> make_graphics(const DesktopOptions& options);

    void set_icon();
    /// Sleeps until there is input or the engine has something to do, and until the next frame at least.
    void sleep();
    void advance();
    void handle(const SDL_Event& event);
    void handle_window(int event);
    void handle_touch(const WindowTouch& touch);
    void handle_key(const engine::KeyEvent& key);
    void answer_alert(int button);
    [[nodiscard]] bool needs_drawing() const;
    [[nodiscard]] engine::PixelSize drawable_size() const;

    // The probe goes first, while this process has no thread, and works while the device and the display are set up.
    RendererProbe renderer_;
    DesktopDevice device_;
    DesktopVideo video_;
    RendererChoice drawing_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<ScreenGraphics> graphics_;
    SdlMixer mixer_;
    CurlTransport transport_;
    StandIns plugins_;
    std::unique_ptr<AlertSheet> sheet_;
    engine::Engine engine_;

    Pointer pointer_;
    Clock::time_point last_advance_;
    Clock::time_point next_frame_;
    bool touch_is_for_sheet_ = false;
    bool window_stale_ = true;
    bool closing_ = false;
};

}  // namespace host
