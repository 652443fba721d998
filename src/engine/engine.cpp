/*
 * Wires the host's ports to the subsystems and passes frames, input and lifecycle changes on as
 * named turns. A frame moves the audio clock, then the scheduler, then polls the network and the
 * plug-ins, and dispatches its FrameEvent last. An error that `turns` reports comes back through
 * handle_error, which halts the engine unless a listener consumes it.
 */
#include "engine/engine.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/native_event.hpp"

namespace engine {

// Members are initialised in the order the header declares them, so `files`, `turns` and `screen`
// exist before they are handed to `audio`, `http` and `stage`. `config.content` reads the member,
// not the moved-from parameter.
Engine::Engine(const Ports& ports, Config configuration, std::uint64_t seed)
    : config(std::move(configuration)),
      device(ports.device),
      plugins(ports.plugins),
      scheduler(turns),
      random(seed),
      files(device.directories()),
      screen(config.content, device.info().pixels, device.info().safe_insets, config.hd_threshold),
      audio(ports.mixer, files, turns),
      http(ports.transport, files, turns),
      alerts(device),
      stage(ports.graphics, files, scheduler, screen),
      mixer_(ports.mixer) {
    turns.on_error = [this](const UnhandledError& error) { handle_error(error); };
    turns.on_end = [this] { stage.collect(); };
}

Engine::~Engine() = default;

void Engine::start() {
    raise(SystemEvent::Type::start);
}

void Engine::advance(Duration elapsed) {
    if (!running()) {
        return;
    }
    audio.advance(elapsed);
    scheduler.advance(elapsed);
    poll();
    turns.run("frame", [&] { bus.dispatch(FrameEvent{elapsed}); });
}

void Engine::poll() {
    // Checked again after advance has done so, because a completion callback run by audio.advance
    // may have suspended or halted the engine.
    if (!running()) {
        return;
    }
    http.poll();
    for (const NativeEvent& event : plugins.poll()) {
        turns.run("plug-in", [&] { bus.dispatch(event); });
    }
}

void Engine::touch(TouchPhase phase, Point position) {
    // An open alert blocks only `began`, so the later phases of a touch already under way still
    // reach the stage.
    if (running() && !(phase == TouchPhase::began && alerts.open())) {
        turns.run("touch", [&] { stage.touch(phase, position); });
    }
}

bool Engine::key(const KeyEvent& event) {
    bool consumed = false;
    if (running() && !alerts.open()) {
        turns.run("key", [&] { consumed = keys.dispatch(event); });
    }
    return consumed;
}

void Engine::answer_alert(int button) {
    turns.run("alert", [&] { alerts.answer(button); });
}

void Engine::suspend() {
    if (!running()) {
        return;
    }
    // The touch is cancelled and the event raised before the flag is set, so listeners still find
    // the engine running.
    turns.run("touch", [&] { stage.cancel_touch(); });
    raise(SystemEvent::Type::suspend);
    suspended_ = true;
    mixer_.set_suspended(true);
}

void Engine::resume() {
    // The exchange clears the flag and tells whether it was set, so a resume without a suspend
    // raises no event.
    if (std::exchange(suspended_, false)) {
        mixer_.set_suspended(false);
        raise(SystemEvent::Type::resume);
    }
}

void Engine::exit() {
    raise(SystemEvent::Type::exit);
}

void Engine::raise(SystemEvent::Type type) {
    turns.run("system", [&] { bus.dispatch(SystemEvent{type}); });
}

void Engine::handle_error(const UnhandledError& error) {
    device.report_error(error);
    try {
        if (errors.dispatch(error)) {
            return;
        }
    } catch (const std::exception& failure) {
        device.report_error({failure.what(), "in the error handler"});
    }
    // Reached when no listener consumed the error, or when one threw a std::exception while
    // handling it.
    device.log("Runtime error: " + error.message + " (" + error.stack_trace + ")");
    turns.halt();
}

std::optional<Duration> Engine::idle_time() const {
    if (!running()) {
        return std::nullopt;
    }
    // Network answers arrive only by polling, so a pending request keeps the host awake just as a
    // frame listener does.
    if (bus.has_listeners<FrameEvent>() || http.busy()) {
        return Duration::zero();
    }
    std::optional<Duration> idle = audio.time_to_next_callback();
    if (const auto due = scheduler.next_due()) {
        const Duration wait = *due - scheduler.now();
        // The earlier one wins: audio due in 3 and a timer in 1 give 1. Without an audio callback,
        // value_or yields the timer's own wait.
        idle = std::min(idle.value_or(wait), wait);
    }
    return idle;
}

Stats Engine::stats() const {
    return {.objects = stage.object_count(),
            .timers = scheduler.timer_count(),
            .transitions = scheduler.transition_count(),
            .listeners = bus.listener_count() + keys.size() + errors.size() + stage.touch_listener_count(),
            .sounds = audio.loaded_count(),
            .texture_bytes = stage.textures().bytes_in_use()};
}

}  // namespace engine
