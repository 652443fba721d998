#include "services/parental_gate.hpp"

#include "services/gate_dialog.hpp"
#include "shell/shell.hpp"

namespace services {

Question make_question(engine::Random& random) {
    int sum = 0;
    while (sum % 10 < 2) {  // the units must split into two that are not 0
        sum = random.integer(15, 99);
    }
    const int tens = random.integer(1, sum / 10);
    const int a = 10 * tens + random.integer(1, sum % 10 - 1);
    return {a, sum - a};
}

engine::Handle ParentalGate::show_dialog(GateCallbacks callbacks) {
    if (!shell_.settings.parental_gate) {
        if (callbacks.success_callback) {
            callbacks.success_callback();
        }
        return {};
    }
    return dialog_ ? engine::Handle() : new_dialog(std::move(callbacks));
}

engine::Handle ParentalGate::new_dialog(GateCallbacks callbacks) {
    const auto caller = std::make_shared<GateDialog::Caller>(std::move(callbacks));
    dialog_ = shell_.engine.stage.root().add<GateDialog>(shell_, make_question(shell_.engine.random), caller);
    return engine::Handle(caller);
}

void ParentalGate::offer_privacy_policy(const std::string& url) {
    constexpr int yes = 2;
    const auto confirm = [this, url] {
        const engine::Alert box{"Confirm", "Would you like to visit our Privacy Policy webpage?", {"No", "Yes"}};
        confirmation_ = shell_.system_ui.show_alert(box, [this, url](int button) {
            if (button == yes) {
                open_url(shell_.engine.device, url);
            }
        });
    };
    show_dialog({.success_callback = confirm}).detach();
}

}  // namespace services
