/*
 * Tells whether the app may write to storage and, if it may not, starts the system's request and
 * looks at the outcome in a timer's callback. The caller gets false at once, and carries on when
 * the event arrives on the bus.
 */
#include "shell/lib_permissions.hpp"

#include <algorithm>

namespace shell {
namespace {

/// Below this API level permissions are granted when the app is installed.
constexpr int first_asking_api_level = 23;
constexpr const char* write_permission = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* storage_group = "Storage";

}  // namespace

Permissions::Permissions(engine::Engine& engine, const Log& log)
    : engine_(engine), debug_(log.tagged("LIB_PERMISSIONS")) {}

bool Permissions::check_storage() {
    const engine::DeviceInfo& device = engine_.device.info();
    // Simulators, other platforms and API levels below 23 count as allowed without a look at the
    // granted list.
    const bool must_ask = !device.is_simulator && device.platform == engine::Platform::android &&
                          device.android_api_level >= first_asking_api_level;
    // Either entry in the granted list is enough, the permission's own name or the group's.
    if (!must_ask || is_granted(write_permission) || is_granted(storage_group)) {
        return true;
    }
    debug_("requesting {}", write_permission);
    engine_.device.request_permission({
        .permission = write_permission,
        .urgency = "Critical",
        .rationale_title = "Write external storage required",
        .rationale_text = "This app needs to access your external storage to save image! Re-request now?",
        .settings_redirect_title = "Alert",
        .settings_redirect_text = "Without the ability to access external storage, this app can't function properly. "
                                  "Please grant write external storage within Settings.",
    });
    // Only consent is announced. Without the grant nothing is dispatched, so a caller must not
    // block on an answer.
    answer_ = engine_.scheduler.after({}, [this] {
        if (is_granted(storage_group)) {
            debug_("storage permission approved");
            engine_.bus.dispatch(GotStoragePermissionEvent{});
        }
    });
    return false;
}

bool Permissions::is_granted(std::string_view permission) const {
    return std::ranges::count(engine_.device.granted_permissions(), permission) > 0;
}

}  // namespace shell
