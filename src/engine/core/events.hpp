#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.hpp"
#include "engine/core/time.hpp"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Point position;  ///< on the stage
    Point start;     ///< where this touch began

    [[nodiscard]] bool is_over() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

enum class KeyPhase { down, up };

struct KeyEvent {
    KeyPhase phase = KeyPhase::down;
    std::string name;  ///< "back", "q", ...
};

/// On the bus once a frame. While anything listens for it the host cannot sleep, so listen only while needed.
struct FrameEvent {
    Duration elapsed{};
};

/// On the bus when the application's state changes.
struct SystemEvent {
    enum class Type { start, suspend, resume, exit };
    Type type = Type::start;
};

/// An exception that escaped a callback.
struct UnhandledError {
    std::string message;
    std::string stack_trace;
};

/// "down" or "up".
std::string_view name_of(KeyPhase phase);
/// "applicationStart", "applicationSuspend", "applicationResume" or "applicationExit".
std::string_view name_of(SystemEvent::Type type);

}  // namespace engine
