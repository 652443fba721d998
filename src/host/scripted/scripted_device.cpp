/*
 * Answers the engine's calls on the device by writing them to the journal as events, with nothing
 * opened or shown outside the process. Log lines, errors, alerts and opened URLs have kinds of
 * their own, while settings and permission requests go through `add_system_event` and share one
 * kind, told apart by `call`.
 */
#include "host/scripted/scripted_device.hpp"

#include <utility>

namespace host {

ScriptedDevice::ScriptedDevice(Journal& journal, engine::DeviceInfo info, engine::Directories directories,
                               engine::EpochSeconds clock)
    : journal_(journal), info_(std::move(info)), directories_(std::move(directories)), start_(clock) {}

engine::EpochSeconds ScriptedDevice::wall_clock() const {
    // Part seconds are dropped: a start of 1'700'000'000 with 1999.5 ms passed gives
    // 1'700'000'001.
    return start_ + std::chrono::floor<std::chrono::seconds>(passed_).count();
}

void ScriptedDevice::log(std::string_view line) {
    journal_.add("log", {{"text", line}});
}

void ScriptedDevice::report_error(const engine::UnhandledError& error) {
    journal_.add("error", {{"message", error.message}});
}

void ScriptedDevice::show_alert(const engine::Alert& alert) {
    journal_.add("alert", {{"title", alert.title}, {"message", alert.message}, {"buttons", alert.buttons}});
}

bool ScriptedDevice::open_url(const std::string& url) {
    // A refused URL leaves no event; the caller learns of it from the false returned.
    if (opens_urls) {
        journal_.add("open_url", {{"url", url}});
    }
    return opens_urls;
}

void ScriptedDevice::set_status_bar_hidden(bool hidden) {
    add_system_event("status_bar", hidden ? "hidden" : "shown");
}

void ScriptedDevice::set_system_ui_visibility(std::string_view mode) {
    add_system_event("system_ui", mode);
}

void ScriptedDevice::set_badge_number(int number) {
    add_system_event("badge", number);
}

void ScriptedDevice::request_permission(const engine::PermissionRequest& request) {
    // The event is the same for a grant and a refusal. What tells them apart is the list that
    // `granted_permissions` returns.
    add_system_event("permission", request.permission);
    if (grants_permissions) {
        permissions.push_back(request.permission);
    }
}

void ScriptedDevice::add_system_event(std::string_view call, const engine::Json& value) {
    journal_.add("system", {{"call", call}, {"value", value}});
}

}  // namespace host
