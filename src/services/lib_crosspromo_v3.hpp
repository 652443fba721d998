#pragma once

#include <string_view>

#include "services/crosspromo_button.hpp"
#include "services/crosspromo_feed.hpp"
#include "services/crosspromo_grid.hpp"
#include "services/parental_gate.hpp"

namespace services {

/// Shows the maker's other games: a button for the menu, and the panel that it opens.
class Crosspromo {
public:
    static constexpr std::string_view lib_version = "v3";

    /// The screen must have been letterboxed.
    Crosspromo(shell::Shell& shell, ParentalGate& gate);

    /// The button places itself on top of `parent`, whose origin is the stage's, and goes when that is removed.
    CrosspromoButton& new_crosspromo_button(engine::Group& parent, ButtonOptions options = {});
    /// Opens the panel above everything, unless it is open.
    toolkit::ManagedObject& new_crosspromo();
    /// Takes the panel away at once, if it is open. Requests that are under way go on.
    void destroy() { crosspromo_obj.remove(); }

    /// The panel, while it is open.
    engine::Ref<toolkit::ManagedObject> crosspromo_obj;

private:
    shell::Shell& shell_;
    ParentalGate& gate_;
    IconGrid grid_;
    CrosspromoFeed feed_;
};

}  // namespace services
