#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/config.hpp"
#include "engine/core/background.hpp"
#include "engine/core/event_bus.hpp"
#include "engine/core/events.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/display/stage.hpp"
#include "engine/io/audio.hpp"
#include "engine/io/files.hpp"
#include "engine/io/http.hpp"
#include "engine/io/system.hpp"
#include "engine/ports/plugins.hpp"

namespace engine {

/// What a host supplies. All of it outlives the engine.
struct Ports {
    Device& device;
    Graphics& graphics;
    Mixer& mixer;
    Transport& transport;
    Plugins& plugins;
};

/// Counts of what is alive, for finding leaks.
struct Stats {
    std::size_t objects = 0;
    std::size_t timers = 0;
    std::size_t transitions = 0;
    std::size_t listeners = 0;
    std::size_t sounds = 0;
    std::size_t texture_bytes = 0;

    friend bool operator==(const Stats&, const Stats&) = default;
};

/// The runtime: the app uses its members, and a host drives it through its functions, all on one thread.
///
/// Whatever puts objects on the stage that refer back to it calls `stage.clear()` first when it is destroyed.
class Engine {
public:
    Engine(const Ports& ports, Config configuration, std::uint64_t seed);
    ~Engine();

    const Config config;
    Device& device;
    Plugins& plugins;
    Turns turns;
    EventBus bus;
    Chain<KeyEvent> keys;
    /// When no listener consumes an error, the engine logs it and halts.
    Chain<UnhandledError> errors;
    Scheduler scheduler;
    Random random;
    Files files;
    Screen screen;
    Audio audio;
    Http http;
    Alerts alerts;
    Stage stage;
    /// Last, so that what it was given is done before the rest goes.
    Background background;

    /// Raises the start event; the host calls it once the app has been made.
    void start();
    /// One frame: the clock moves on, and whatever has come from the network and the plug-ins is delivered.
    /// Does nothing while suspended.
    void advance(Duration elapsed);
    /// Delivers what has come from the network and the plug-ins, leaving the clock alone.
    void poll();
    /// A touch that begins, or a key, is ignored while an alert is open or the app is suspended.
    void touch(TouchPhase phase, Point position);
    /// Answers whether a listener consumed it.
    bool key(const KeyEvent& event);
    void answer_alert(int button);
    void suspend();
    void resume();
    void exit();

    [[nodiscard]] bool suspended() const { return suspended_; }
    /// An error was left unhandled: nothing runs any more, and the host should end with a failure.
    [[nodiscard]] bool halted() const { return turns.halted(); }
    /// How long the host may sleep if no input comes: 0 asks for the next frame, nothing means for ever.
    [[nodiscard]] std::optional<Duration> idle_time() const;
    [[nodiscard]] Stats stats() const;

private:
    [[nodiscard]] bool running() const { return !suspended_ && !halted(); }
    void raise(SystemEvent::Type type);
    void handle_error(const UnhandledError& error);

    Mixer& mixer_;
    bool suspended_ = false;
};

}  // namespace engine
