#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/ports/device.hpp"

namespace host {

/// The desktop, standing in for a device. Its log is the standard output. It has no status bar, system buttons or
/// badge to change, and grants every permission that is asked for.
class DesktopDevice : public engine::Device {
public:
    DesktopDevice(engine::DeviceInfo info, engine::Directories directories);

    [[nodiscard]] const engine::DeviceInfo& info() const override { return info_; }
    [[nodiscard]] const engine::Directories& directories() const override { return directories_; }
    [[nodiscard]] engine::EpochSeconds wall_clock() const override;
    [[nodiscard]] int utc_offset() const override;
    void log(std::string_view line) override;
    void report_error(const engine::UnhandledError& error) override;
    void show_alert(const engine::Alert& alert) override { on_alert(alert); }
    /// Starts xdg-open, with no shell between, and does not wait for it.
    bool open_url(const std::string& url) override;
    void set_status_bar_hidden(bool /*hidden*/) override {}
    void set_system_ui_visibility(std::string_view /*mode*/) override {}
    void set_badge_number(int /*number*/) override {}
    [[nodiscard]] std::vector<std::string> granted_permissions() const override { return permissions_; }
    void request_permission(const engine::PermissionRequest& request) override;

    std::function<void(const engine::Alert&)> on_alert;

private:
    engine::DeviceInfo info_;
    engine::Directories directories_;
    std::vector<std::string> permissions_;
    std::vector<pid_t> openers_;
};

}  // namespace host
