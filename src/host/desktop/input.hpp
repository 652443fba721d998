#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/events.hpp"

union SDL_Event;

namespace host {

struct WindowTouch {
    engine::TouchPhase phase = engine::TouchPhase::began;
    engine::Point at;  ///< in fractions of the window
};

/// Makes one touch at a time of the left mouse button and the fingers on a touch screen. Whichever comes down first
/// plays, and the others are ignored.
class Pointer {
public:
    /// Nothing when the event is no part of that touch. It is cancelled when the window loses the focus.
    std::optional<WindowTouch> follow(const SDL_Event& event, engine::PixelSize window);

private:
    using Source = std::pair<std::int64_t, std::int64_t>;  ///< the device and the finger

    std::optional<WindowTouch> accept(Source source, WindowTouch touch);

    std::optional<Source> playing_;
    engine::Point last_{0, 0};
};

/// Escape is "back"; any other key goes by its name in lower case. Nothing for a key that repeats or another event.
std::optional<engine::KeyEvent> key_of(const SDL_Event& event);

}  // namespace host
