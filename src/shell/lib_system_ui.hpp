#pragma once

#include "engine/engine.hpp"
#include "shell/log.hpp"
#include "shell/settings.hpp"

namespace shell {

/// On the bus: asks for immersive mode to be applied again.
struct SetAndroidSystemUiVisibility {};

/// Android's immersive mode, which the system drops on a resume and for every alert box.
class SystemUi {
public:
    SystemUi(engine::Engine& engine, const Log& log);

    /// Applies immersive mode and keeps it up from now on, on Android from the settings' API level on.
    void install(const Settings& settings);

    /// Every alert box of the app is shown through this. Dropping the handle drops the callback; the box stays.
    engine::Handle show_alert(engine::Alert alert, engine::Alerts::Callback callback = {});

private:
    void apply_immersive_mode();

    engine::Engine& engine_;
    DebugLog debug_;
    engine::Subscription requests_;
    engine::Subscription system_events_;
};

}  // namespace shell
