#include "services/overlay_input.hpp"

#include "engine/display/stage.hpp"

namespace services {

bool ends_on(engine::Object& control, const engine::TouchEvent& event) {
    if (event.phase == engine::TouchPhase::began) {
        control.stage().set_focus(control);
    } else if (event.is_over()) {
        if (control.stage_bounds().contains(event.position)) {
            return true;
        }
        control.stage().release_focus();
    }
    return false;
}

shell::BackKey::Filter key_logger(shell::DebugLog debug) {
    return [debug = std::move(debug)](const engine::KeyEvent& event) {
        debug("key pressed - phase: {}, keyName: {}", name_of(event.phase), event.name);
        return false;
    };
}

}  // namespace services
