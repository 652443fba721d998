/*
 * Keeps immersive mode up by applying it again for each `SetAndroidSystemUiVisibility` on the bus.
 * A resume and a closing alert box dispatch that event instead of calling the device, so a box
 * shown where `install` set no listeners leaves the system UI alone.
 */
#include "shell/lib_system_ui.hpp"

#include <memory>
#include <utility>

namespace shell {

SystemUi::SystemUi(engine::Engine& engine, const Log& log) : engine_(engine), debug_(log.tagged("LIB_SYSTEM_UI")) {}

void SystemUi::install(const Settings& settings) {
    const engine::DeviceInfo& device = engine_.device.info();
    debug_("min_android_api: {}", settings.lib_system_ui_min_api);
    if (device.platform != engine::Platform::android) {
        debug_("init: not setting setAndroidSystemUiVisibility listeners - not android platform: {}",
               name_of(device.platform));
        return;
    }
    if (device.android_api_level < settings.lib_system_ui_min_api) {
        debug_("init: not setting setAndroidSystemUiVisibility listeners - android api: {}", device.android_api_level);
        return;
    }
    debug_("init: setting setAndroidSystemUiVisibility listeners - android api: {}", device.android_api_level);
    requests_ = engine_.bus.listen<SetAndroidSystemUiVisibility>([this](const auto&) { apply_immersive_mode(); });
    system_events_ = engine_.bus.listen<engine::SystemEvent>([this](const engine::SystemEvent& event) {
        if (event.type == engine::SystemEvent::Type::resume) {
            engine_.bus.dispatch(SetAndroidSystemUiVisibility{});
        }
    });
    // The listeners act on later events only, so the first application is made directly.
    apply_immersive_mode();
}

engine::Handle SystemUi::show_alert(engine::Alert alert, engine::Alerts::Callback callback) {
    // The caller's handle holds only the caller's callback: immersive mode comes back whether or not that is kept.
    const auto wanted = std::make_shared<engine::Task>();
    // Captures the bus and not `this`, because a detached box may close after this object is gone.
    auto on_close = [&bus = engine_.bus, wanted, callback = std::move(callback)](int button) {
        // `wanted` is shared with the caller's handle, and is over once that is dropped. It is
        // finished before the callback runs, so the callback already finds its handle spent.
        if (callback && !wanted->over()) {
            wanted->finish();
            callback(button);
        }
        bus.dispatch(SetAndroidSystemUiVisibility{});
    };
    engine_.alerts.show(std::move(alert), std::move(on_close)).detach();
    return engine::Handle(wanted);
}

void SystemUi::apply_immersive_mode() {
    engine_.device.set_system_ui_visibility("immersiveSticky");
    debug_("setAndroidSystemUiVisibility: immersiveSticky (API {})", engine_.device.info().android_api_level);
}

}  // namespace shell
