/*
 * Works out the icon grid once and shares it, with one feed, between the menu button and the panel
 * that the button opens.
 */
#include "services/lib_crosspromo_v3.hpp"

#include "services/crosspromo_panel.hpp"
#include "shell/shell.hpp"

namespace services {

// feed_ is built from grid_, so grid_ must stay declared before it.
Crosspromo::Crosspromo(shell::Shell& shell, ParentalGate& gate)
    : shell_(shell),
      gate_(gate),
      grid_(shell.engine.screen.visible().size(),
            std::min(shell.engine.screen.safe().width(), shell.layout.get_safe_width())),
      feed_(shell, grid_) {}

CrosspromoButton& Crosspromo::new_crosspromo_button(engine::Group& parent, ButtonOptions options) {
    return parent.add<CrosspromoButton>(shell_, feed_, options, [this] { new_crosspromo(); });
}

toolkit::ManagedObject& Crosspromo::new_crosspromo() {
    if (!crosspromo_obj) {
        crosspromo_obj = shell_.engine.stage.root().add<CrosspromoPanel>(shell_, gate_, feed_, grid_);
    }
    return *crosspromo_obj;
}

}  // namespace services
