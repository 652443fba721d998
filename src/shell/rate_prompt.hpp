#pragma once

#include "shell/database.hpp"
#include "shell/lib_system_ui.hpp"
#include "shell/session.hpp"
#include "shell/settings.hpp"

namespace shell {

/// Asks for a rating: once soon after the first start, then a day after each "Remind me later", never after "Rate".
class RatePrompt {
public:
    RatePrompt(engine::Device& device, const Settings& settings, Session& session, Database& database,
               SystemUi& system_ui);

    /// Shows the prompt if it is switched on and due, and answers whether it did.
    bool rateDialog();

    /// The menu sets this when it is left, so that no run begins with the prompt.
    bool showRateDialog = false;

private:
    bool fire_first_run_trigger(engine::EpochSeconds now);
    void on_answer(int button);

    engine::Device& device_;
    const Settings& settings_;
    Session& session_;
    Database& database_;
    SystemUi& system_ui_;
    engine::Lifetime lifetime_;
};

}  // namespace shell
