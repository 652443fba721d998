#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/core/random.hpp"
#include "engine/display/object.hpp"
#include "engine/display/ref.hpp"

namespace shell {
class Shell;
}

namespace services {

/// An addition of two positive numbers that needs no carry.
struct Question {
    int a = 0;
    int b = 0;

    [[nodiscard]] int sum() const { return a + b; }
};

Question make_question(engine::Random& random);

struct GateCallbacks {
    /// Runs a second after the right answer, before the dialog closes.
    std::function<void()> success_callback;
    /// Runs on Cancel or the close button. The back key runs neither callback.
    std::function<void()> fail_callback;
};

/// Keeps pages outside the app behind a question for adults.
class ParentalGate {
public:
    explicit ParentalGate(shell::Shell& shell) : shell_(shell) {}

    /// Opens the dialog above everything. With the gate switched off it runs `success_callback` at once instead, and
    /// while a dialog is open it does nothing.
    ///
    /// Dropping the handle drops the callbacks; the dialog stays. `view.own(gate.show_dialog(...))` ties them to a
    /// view.
    engine::Handle show_dialog(GateCallbacks callbacks);

    /// The gate, then a box that asks whether to visit the privacy policy, then the page at `url`.
    void offer_privacy_policy(const std::string& url);

private:
    engine::Handle new_dialog(GateCallbacks callbacks);

    shell::Shell& shell_;
    engine::Ref<engine::Object> dialog_;
    engine::Handle confirmation_;
};

}  // namespace services
