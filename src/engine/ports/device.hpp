#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/events.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/time.hpp"

namespace engine {

enum class Platform { desktop, android, ios, windows_phone };

/// "Linux", "Android", "iOS" or "WinPhone".
std::string_view name_of(Platform platform);

/// Pixels along each edge that a notch or a home bar may cover.
struct Insets {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

struct DeviceInfo {
    std::string model;
    Platform platform = Platform::desktop;
    bool is_simulator = false;
    int android_api_level = 0;  ///< 0 on other platforms
    PixelSize pixels;
    Insets safe_insets;
};

struct Directories {
    std::filesystem::path resources;
    std::filesystem::path documents;
    std::filesystem::path temporary;
};

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

struct PermissionRequest {
    std::string permission;
    std::string urgency;
    std::string rationale_title;
    std::string rationale_text;
    std::string settings_redirect_title;
    std::string settings_redirect_text;
};

/// The device and its operating system.
class Device {
public:
    virtual ~Device() = default;

    [[nodiscard]] virtual const DeviceInfo& info() const = 0;
    [[nodiscard]] virtual const Directories& directories() const = 0;
    [[nodiscard]] virtual EpochSeconds wall_clock() const = 0;
    /// Local time less UTC, in seconds.
    [[nodiscard]] virtual int utc_offset() const = 0;

    virtual void log(std::string_view line) = 0;
    /// Told of every unhandled error, whether or not the app then deals with it.
    virtual void report_error(const UnhandledError& error) = 0;

    /// One at a time. The host answers on a later turn, through `Engine::answer_alert`.
    virtual void show_alert(const Alert& alert) = 0;
    /// The engine has already checked the address.
    virtual bool open_url(const std::string& url) = 0;

    virtual void set_status_bar_hidden(bool hidden) = 0;
    virtual void set_system_ui_visibility(std::string_view mode) = 0;
    virtual void set_badge_number(int number) = 0;

    [[nodiscard]] virtual std::vector<std::string> granted_permissions() const = 0;
    /// Its outcome shows in `granted_permissions` from the next turn on.
    virtual void request_permission(const PermissionRequest& request) = 0;
};

}  // namespace engine
