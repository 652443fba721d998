#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/events.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/ports/plugins.hpp"
#include "shell/log.hpp"

namespace shell {
class Shell;
}

namespace services {

struct NotificationOptions {
    bool dont_register = false;
    std::optional<engine::Duration> register_delay;
};

struct NotificationParams {
    std::optional<std::string> text;
    std::optional<double> delay;  ///< seconds
    std::optional<std::string> group;
    std::optional<std::string> tag;
};

/// The reminders that bring the player back: the settings' texts, in random order, from an hour to a week ahead.
/// They are scheduled anew at the first initialisation of a run, and after a long time in the background.
class Notifications {
public:
    /// Loads the Android plug-in, in the editions that have it.
    explicit Notifications(shell::Shell& shell);

    /// To be called on every entry of the menu. Answers whether the module is initialised, which on iOS waits until
    /// the player has been here for a while. Always clears the shell's `notifications_init_blocked`.
    bool init(const NotificationOptions& options = {});
    [[nodiscard]] bool notifications_enabled(bool must_be_initialized = false) const;

    /// Replaces all that is scheduled. False when notifications are off or cannot be initialised yet.
    bool register_notifications();
    void cancel_notifications();
    /// With a step above 0, the reminders are handed over that far apart instead of all at once.
    void set_schedule_delay(engine::Duration step);

    /// One notification, on Android only. Answers its id.
    std::optional<std::string> set_notification(const NotificationParams& params);
    void clear_notifications(const engine::Json& which);
    void set_smart_notifications(std::string_view kind, std::optional<std::string> argument = {});

private:
    void initialize(const NotificationOptions& options);
    bool hold_back_has_passed();
    void load_smart_module();
    void on_smart_request(const engine::Json& request);
    void on_system_event(const engine::SystemEvent& event);
    void on_resume();
    void schedule(std::size_t slot, const shell::Reminder& reminder);
    [[nodiscard]] bool is_itunes() const;

    shell::Shell& shell_;
    shell::DebugLog debug_;
    engine::Plugin* android_ = nullptr;
    engine::Plugin* ios_ = nullptr;
    engine::Plugin* smart_ = nullptr;
    bool initialized_ = false;
    engine::Duration schedule_step_{};
    std::optional<engine::EpochSeconds> first_run_;  ///< when the hold-back began to count
    std::optional<engine::EpochSeconds> suspended_at_;
    engine::Timer register_timer_;
    std::vector<engine::Timer> scheduling_;
    engine::Subscription system_events_;
    engine::Subscription smart_requests_;
};

}  // namespace services
