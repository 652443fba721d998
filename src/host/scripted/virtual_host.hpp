#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "host/device_profiles.hpp"
#include "host/directories.hpp"
#include "host/renderer.hpp"
#include "host/screen_graphics.hpp"
#include "host/scripted/scripted_device.hpp"
#include "host/scripted/scripted_mixer.hpp"
#include "host/scripted/scripted_plugins.hpp"
#include "host/scripted/scripted_transport.hpp"
#include "host/sdl_window.hpp"

namespace host {

/// The back end that `QUENDALO_RENDERER` names, `gpu` or `cpu`, for hosts that are not told one, so that a whole suite
/// can be run on either; none when it is not set. Throws for any other value.
std::optional<Renderer> renderer_from_environment();

struct VirtualHostOptions {
    std::string device{default_device};
    std::optional<engine::PixelSize> screen;  ///< in place of the profile's pixels
    std::filesystem::path data_dir;           ///< empty: a fresh temporary one
    std::filesystem::path resources;          ///< empty: the game's
    std::uint64_t seed = 1;
    engine::EpochSeconds clock = 1'700'000'000;
    bool real_network = false;
    std::filesystem::path ca_file;
    engine::Config config;
    std::optional<Renderer> renderer;  ///< none: as `renderer_from_environment`, or else the GPU
};

/// The real engine and renderer with no window, on a virtual clock, behind ports that are watched and scripted.
class VirtualHost {
    // These come first because they have to outlive the ports.
    std::unique_ptr<TemporaryDirectory> temporary_data_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<ScreenGraphics> graphics_;

public:
    /// Throws for an unknown device or a data directory that cannot be made.
    explicit VirtualHost(const VirtualHostOptions& options = {});
    virtual ~VirtualHost() = default;
    VirtualHost(const VirtualHost&) = delete;
    VirtualHost& operator=(const VirtualHost&) = delete;

    Journal journal;
    ScriptedDevice device;
    ScreenGraphics& graphics;
    ScriptedMixer mixer;
    ScriptedTransport transport;
    ScriptedPlugins plugins;
    engine::Engine engine;

    /// The sum of all waits.
    [[nodiscard]] engine::Duration now() const { return now_; }
    /// Moves the clock on by exactly `time`, in frames of 1/60 s and at least one. Only with the real network does that
    /// take real time.
    void wait(engine::Duration time);

    void down(engine::Point position) { touch(engine::TouchPhase::began, position); }
    void move(engine::Point position) { touch(engine::TouchPhase::moved, position); }
    void up(engine::Point position) { touch(engine::TouchPhase::ended, position); }
    void cancel_touch() { touch(engine::TouchPhase::cancelled, finger_); }
    void tap(engine::Point position);
    /// Down, then up. Answers whether either was consumed.
    bool key(const std::string& name);

    void suspend() { engine.suspend(); }
    /// The wall clock moves on by `absence`; timers do not.
    void resume(engine::Duration absence = {});
    /// Presses a button (from 1) of the open alert; 0 dismisses it. Throws when there is no such button.
    void answer(int button);

    /// Answers a request at once. Throws when it is not pending.
    void respond(engine::RequestId id, int status, std::string body, std::string content_type = "application/json");
    /// Ends a request with a network error.
    void fail(engine::RequestId id) { finish(id, {.is_error = true}); }
    void finish(engine::RequestId id, engine::HttpResponse response);
    /// A plug-in raises this event, which is delivered at once.
    void native(std::string name, engine::Json fields = engine::Json::object());

    /// Writes the screen as a PNG at the device's pixel size. Throws when that fails.
    void shot(const std::filesystem::path& file);
    /// Opens the graphics device when it is first asked for. Throws when the processor draws.
    SDL_Renderer& renderer();

    /// Hears each phase of a touch before the engine does.
    std::function<void(engine::TouchPhase, engine::Point)> on_touch;

protected:
    /// One frame of `wait`: the device's clock and the engine move on by `step`.
    virtual void advance_frame(engine::Duration step);

private:
    void touch(engine::TouchPhase phase, engine::Point position);

    bool real_time_;
    engine::Duration now_{};
    engine::Point finger_{0, 0};
};

}  // namespace host
