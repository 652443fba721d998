/*
 * Gives tests the services on a shell whose session has started, with helpers that work the
 * parental gate through its pictures. The answer is worked out from the question drawn on the
 * stage, so a gate must be open before it is solved.
 */
#pragma once

#include "services/services.hpp"
#include "support/shell_rig.hpp"

namespace test {

/// The services on a started shell, with no menu around them.
class ServicesRig : public ShellRig {
public:
    explicit ServicesRig(shell::Edition edition = shell::Edition::play, bool debug = false,
                         const Options& options = {.device = "android-phone"})
        : ShellRig(edition, debug, options) {
        shell.settings.main_server = "main.example";
        shell.start_session();
        shell.session.notifications = shell.settings.push_notifications;
    }
    // This body runs before the members are destroyed, so whatever is on the stage goes while the
    // services still exist.
    ~ServicesRig() { engine.stage.clear(); }

    services::Services services{shell};

    void press_gate(const std::string& picture) { tap(leaf("images/parental_gate/" + picture + ".png")); }
    [[nodiscard]] bool gate_is_open() const { return shows("images/parental_gate/bg.png"); }
    /// The answer to the question on the screen.
    [[nodiscard]] std::string gate_answer() const {
        for (const engine::Leaf& drawn : engine.stage.leaves()) {
            if (drawn.text && drawn.text->ends_with(" = ")) {
                // For "23 + 45 = " the first stoi stops at the space with 23, and substr(5) starts
                // at 45, giving 68. This relies on a first number of two digits.
                return std::to_string(std::stoi(*drawn.text) + std::stoi(drawn.text->substr(5)));
            }
        }
        throw std::logic_error("no question is shown");
    }
    /// Types the right answer and presses Continue.
    void solve_gate() {
        for (const char digit : gate_answer()) {
            press_gate({digit});
        }
        press_gate("continue");
    }
};

class ServicesFixture : public testing::Test, public ServicesRig {
public:
    using ServicesRig::ServicesRig;
};

}  // namespace test
