#pragma once

#include "lib_ads/walk.hpp"

namespace lib_ads {

/// Panels of ads, for networks that have them. They stay hidden until a host asks for one.
///
/// An `internal` call is the library's own: it obeys `keep_panel_hidden`, where a host's call changes it.
class Panels {
public:
    explicit Panels(Serving& serving) : serving_(serving), walk_(serving, Unit::panel) {}

    /// Reloads the current entry, or loads the `next`. False when no panel is being loaded as a result.
    bool preload_panel(bool next = false);
    /// Answers whether a panel was shown; when none is loaded, the next is asked for.
    /// With `hide` it only sets `keep_panel_hidden`.
    bool show_panel(bool hide = false, bool internal = false);
    void hide_panel(bool internal = false);

    bool load_kidoz_panel(bool hide = false, bool internal = false) { return show_panel(hide, internal); }
    void hide_kidoz_panel(bool internal = false) { hide_panel(internal); }

    void handle(const AdEvent& event);

    bool keep_panel_hidden = true;
    bool panel_disabled_on_next_show = false;

private:
    Serving& serving_;
    Walk walk_;
};

}  // namespace lib_ads
