/*
 * Turns raw SDL events into the one touch and the key events that the host works with. follow
 * brings mouse and finger events into one form, a source with a phase and a place, and accept lets
 * through those of the source that holds playing_.
 */
#include "host/desktop/input.hpp"

#include <SDL.h>

#include "engine/core/text.hpp"

namespace host {

using engine::TouchPhase;

std::optional<WindowTouch> Pointer::follow(const SDL_Event& event, engine::PixelSize window) {
    const auto mouse = [&](TouchPhase phase, const auto& at) -> std::optional<WindowTouch> {
        // SDL reports a finger a second time, as a mouse.
        if (at.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        // Mouse positions are in the window's own units, so 200 in a width of 800 becomes 0.25.
        // SDL gives fingers as fractions already.
        return accept({SDL_MOUSE_TOUCHID, 0},
                      {phase, engine::Point(at.x, at.y) / engine::Point(window.width, window.height)});
    };
    const auto button = [&](TouchPhase phase) {
        return event.button.button == SDL_BUTTON_LEFT ? mouse(phase, event.button) : std::nullopt;
    };
    const auto finger = [&](TouchPhase phase) {
        return accept({event.tfinger.touchId, event.tfinger.fingerId}, {phase, {event.tfinger.x, event.tfinger.y}});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::began);
        case SDL_MOUSEMOTION: return mouse(TouchPhase::moved, event.motion);
        case SDL_MOUSEBUTTONUP: return button(TouchPhase::ended);
        case SDL_FINGERDOWN: return finger(TouchPhase::began);
        case SDL_FINGERMOTION: return finger(TouchPhase::moved);
        case SDL_FINGERUP: return finger(TouchPhase::ended);
        case SDL_WINDOWEVENT:
            if (playing_ && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // A focus event has no position, so the touch ends where it was last seen.
                return accept(*playing_, {TouchPhase::cancelled, last_});
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<WindowTouch> Pointer::accept(Source source, WindowTouch touch) {
    if (!playing_ && touch.phase == TouchPhase::began) {
        playing_ = source;
    }
    // An empty playing_ differs from every source, so a mouse that moves with no button down is
    // dropped here, as is a second finger.
    if (playing_ != source) {
        return std::nullopt;
    }
    if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled) {
        playing_.reset();
    }
    last_ = touch.at;
    return touch;
}

std::optional<engine::KeyEvent> key_of(const SDL_Event& event) {
    // The type is tested first, since the key part of the event holds meaning only for key events.
    if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || event.key.repeat != 0) {
        return std::nullopt;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    return engine::KeyEvent{
        event.type == SDL_KEYDOWN ? engine::KeyPhase::down : engine::KeyPhase::up,
        key == SDLK_ESCAPE || key == SDLK_AC_BACK ? "back" : engine::lower_case(SDL_GetKeyName(key))};
}

}  // namespace host
