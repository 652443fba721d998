/*
 * Walks the panel road map, moving on to another entry when a load fails and showing a loaded
 * panel as soon as `keep_panel_hidden` allows it.
 */
#include "lib_ads/panels.hpp"

#include <utility>

namespace lib_ads {

bool Panels::preload_panel(bool next) {
    return serving_.can_serve(Unit::panel) && walk_.load_next(!next);
}

bool Panels::show_panel(bool hide, bool internal) {
    // A host's call sets the flag to `hide`, while an internal one can never lower it:
    // `show_panel(false, true)` keeps a hidden panel hidden.
    keep_panel_hidden = hide || (keep_panel_hidden && internal);
    // The one-time flag is used up only by a call that is not already stopped by
    // `keep_panel_hidden`.
    if (keep_panel_hidden || std::exchange(panel_disabled_on_next_show, false) || !serving_.can_serve(Unit::panel)) {
        return false;
    }
    if (walk_.can_show()) {
        return serving_.providers.call(Operation::show_panel, *walk_.map.current());
    }
    walk_.go_on([this] { preload_panel(true); });
    return false;
}

void Panels::hide_panel(bool internal) {
    keep_panel_hidden = keep_panel_hidden || !internal;
    walk_.for_each_hook(Operation::hide_panel);
}

void Panels::handle(const AdEvent& event) {
    if (event.action != AdAction::preload || walk_.map.counter == 0) {
        return;
    }
    walk_.map.record_answer(event.success, serving_.now());
    if (!event.success) {
        walk_.go_on([this] { preload_panel(true); });
        return;
    }
    // A panel that cannot be shown does not end the walk, or it would be loaded again without end.
    if (walk_.can_show()) {
        walk_.map.starting_id.reset();
    }
    show_panel(false, true);
}

}  // namespace lib_ads
