/*
 * Stands at the engine's device port, answering questions from stored values and handing commands
 * to the journal. The public fields can be set by whoever runs the script and are read at each
 * call, so a change counts from the next call on.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ports/device.hpp"
#include "host/scripted/journal.hpp"

namespace host {

/// A device that does nothing but tell the journal what it was asked. Its clock moves only when it is moved.
class ScriptedDevice : public engine::Device {
public:
    ScriptedDevice(Journal& journal, engine::DeviceInfo info, engine::Directories directories,
                   engine::EpochSeconds clock);

    /// Moves the wall clock on.
    void pass(engine::Duration time) { passed_ += time; }

    [[nodiscard]] const engine::DeviceInfo& info() const override { return info_; }
    [[nodiscard]] const engine::Directories& directories() const override { return directories_; }
    [[nodiscard]] engine::EpochSeconds wall_clock() const override;
    [[nodiscard]] int utc_offset() const override { return zone_offset; }
    void log(std::string_view line) override;
    void report_error(const engine::UnhandledError& error) override;
    void show_alert(const engine::Alert& alert) override;
    bool open_url(const std::string& url) override;
    void set_status_bar_hidden(bool hidden) override;
    void set_system_ui_visibility(std::string_view mode) override;
    void set_badge_number(int number) override;
    [[nodiscard]] std::vector<std::string> granted_permissions() const override { return permissions; }
    void request_permission(const engine::PermissionRequest& request) override;

    int zone_offset = 0;
    bool opens_urls = true;
    bool grants_permissions = true;
    // What `granted_permissions` returns. Fill it beforehand for permissions held from the start;
    // `request_permission` adds to it while `grants_permissions` is true.
    std::vector<std::string> permissions;

private:
    void add_system_event(std::string_view call, const engine::Json& value);

    // Held by reference, so the journal has to outlive the device.
    Journal& journal_;
    engine::DeviceInfo info_;
    engine::Directories directories_;
    engine::EpochSeconds start_;
    // Kept unrounded and apart from `start_`, so that steps much shorter than a second add up;
    // `wall_clock` rounds the sum down, not each step.
    engine::Duration passed_{};
};

}  // namespace host
