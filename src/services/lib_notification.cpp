#include "services/lib_notification.hpp"

#include <algorithm>
#include <array>
#include <fmt/chrono.h>

#include "engine/core/native_event.hpp"
#include "shell/shell.hpp"

namespace services {

using namespace std::chrono_literals;
using engine::Json;
using shell::Edition;
namespace json = engine::json;

namespace {

constexpr std::string_view android_plugin = "plugin.zenori.notifications_v2";
constexpr std::string_view ios_facility = "notifications.ios";
constexpr std::string_view smart_module = "lib_notification_smart";

constexpr auto day = 24h;
constexpr std::array<std::chrono::seconds, 16> time_def{1h,       6h,       12h,      day,     2 * day,  3 * day,
                                                        4 * day,  5 * day,  6 * day,  7 * day, 14 * day, 21 * day,
                                                        28 * day, 35 * day, 42 * day, 49 * day};
constexpr auto debug_spacing = 20s;
constexpr auto resume_threshold = 1800s;
constexpr auto ios_register_delay = 1000ms;

constexpr std::size_t init_rule_length = 62;
constexpr std::size_t schedule_rule_length = 84;

bool has_android_plugin(const shell::Settings& settings, const engine::DeviceInfo& device) {
    const Edition edition = settings.targetPlatform;
    if (!settings.push_notifications || device.is_simulator || edition == Edition::itunes) {
        return false;
    }
    const bool android_store = edition == Edition::play || edition == Edition::amazon || edition == Edition::huawei;
    return settings.premium_version || (android_store && settings.nativePlugins);
}

/// Does nothing without the plug-in.
template <class... Args>
Json call(engine::Plugin* plugin, std::string_view name, const Args&... args) {
    return plugin != nullptr ? plugin->call(name, Json::array({Json(args)...})) : Json();
}

Json record_of(const shell::Reminder& reminder) {
    return {{"alert", reminder.alert},
            {"badge", reminder.badge},
            {"custom", {{"msg", reminder.custom.msg}}},
            {"category", reminder.category}};
}

}  // namespace

Notifications::Notifications(shell::Shell& shell) : shell_(shell), debug_(shell.log.tagged("LIB_NOTIFICATION")) {
    if (has_android_plugin(shell.settings, shell.engine.device.info())) {
        android_ = shell.engine.plugins.load(android_plugin);
        call(android_, "set_debug_mode", shell.settings.debug);
        call(android_, "set_exact_mode", false);
    }
}

bool Notifications::notifications_enabled(bool must_be_initialized) const {
    if (!shell_.settings.push_notifications) {
        debug_("notifications_enabled: notifications disabled");
    } else if (!shell_.session.notifications.value_or(false)) {
        debug_("notifications_enabled: notifications disabled in session");
    } else if (must_be_initialized && !initialized_) {
        debug_("notifications_enabled: notifications not initialized");
    } else {
        return true;
    }
    return false;
}

bool Notifications::init(const NotificationOptions& options) {
    const std::string rule(init_rule_length, '-');
    debug_(rule);
    if (!notifications_enabled()) {
        debug_("Local notifications disabled.");
    } else {
        debug_("Local notifications enabled.");
        if (initialized_) {
            debug_("Already inititalized");
        } else if (hold_back_has_passed()) {
            initialize(options);
        } else {
            debug_("Can not initialize at this time");
        }
    }
    shell_.notifications_init_blocked = false;
    debug_(rule);
    return initialized_;
}

// On iOS the first use brings up the system's permission box, which should not greet a new player.
bool Notifications::hold_back_has_passed() {
    const double hold_back = shell_.settings.push_notifications_delay;
    if (hold_back <= 0 || !is_itunes() || shell_.session.notifications_alert_shown) {
        return true;
    }
    if (shell_.notifications_init_blocked) {
        debug_("notifications_init_blocked");
        return false;
    }
    const engine::EpochSeconds now = shell_.engine.device.wall_clock();
    first_run_ = first_run_.value_or(now);
    const auto elapsed = static_cast<double>(now - *first_run_);
    if (elapsed < hold_back) {
        debug_("Init not allowed at this time: {} / {}", elapsed, hold_back);
        return false;
    }
    shell_.session.notifications_alert_shown = true;
    shell_.session.saveSession();
    debug_("Init allowed: {} / {}", elapsed, hold_back);
    return true;
}

void Notifications::initialize(const NotificationOptions& options) {
    engine::Engine& engine = shell_.engine;
    initialized_ = true;
    debug_("Notifications initialized");
    engine::Duration delay{};
    if (is_itunes() && !engine.device.info().is_simulator) {
        ios_ = engine.plugins.load(ios_facility);
        engine.device.set_badge_number(0);
        delay = ios_register_delay;
    }
    load_smart_module();
    if (options.dont_register) {
        debug_("init - auto register disabled");
    } else {
        register_timer_ =
            engine.scheduler.after(options.register_delay.value_or(delay), [this] { register_notifications(); });
    }
    system_events_ = engine.bus.listen<engine::SystemEvent>([this](const auto& event) { on_system_event(event); });
}

bool Notifications::register_notifications() {
    debug_("REGISTER notifications v2");
    if (!notifications_enabled()) {
        return false;
    }
    if (!initialized_) {
        debug_("register : try to auto init");
        if (!init({.dont_register = true})) {
            debug_("register: notifications not initialized");
            return false;
        }
    }
    cancel_notifications();

    const std::vector<shell::Reminder>& texts = shell_.settings.notifications;
    const bool repeat = shell_.settings.push_notifications_duplicates && !texts.empty();
    const std::size_t count = repeat ? time_def.size() : std::min(time_def.size(), texts.size());
    debug_("max notifications: {}", count);
    std::vector<shell::Reminder> pool;
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (pool.empty()) {
            debug_(">>> LOAD NOTIFICATION TEXTS <<<");
            pool = texts;
        }
        const auto drawn = pool.begin() + shell_.engine.random.integer(0, static_cast<int>(pool.size()) - 1);
        const auto hand_over = [this, slot, reminder = *drawn] { schedule(slot, reminder); };
        pool.erase(drawn);
        if (schedule_step_ > 0ms) {
            scheduling_.push_back(shell_.engine.scheduler.after(schedule_step_ * (slot + 1), hand_over));
        } else {
            hand_over();
        }
    }
    return true;
}

void Notifications::schedule(std::size_t slot, const shell::Reminder& reminder) {
    const auto number = static_cast<int>(slot) + 1;
    const auto delay = (shell_.settings.debug ? number * debug_spacing : time_def.at(slot)).count();
    const std::string rule(schedule_rule_length, '-');
    debug_(rule);
    debug_("Setting notification {} to show in {} sec. with options >>> ", number, delay);
    shell_.log.print_r(record_of(reminder));
    const Json id = android_ != nullptr
                        ? call(android_, "schedule_notification", Json{{"text", reminder.alert}, {"delay", delay}})
                        : call(ios_, "schedule_notification", delay, record_of(reminder));
    const engine::Device& device = shell_.engine.device;
    const std::time_t local_time = device.wall_clock() + device.utc_offset() + delay;
    debug_("Notification {} set / id: {} / time: {:%F %T} / alert: {}", number, json::as_text(id).value_or("none"),
           fmt::gmtime(local_time), reminder.alert);
    debug_(rule);
}

void Notifications::cancel_notifications() {
    debug_("cancel scheduled notification timers with tag: schedule_notification_timer_tag");
    scheduling_.clear();
    debug_("cancel notifications");
    call(android_, "cancel_all");
    call(ios_, "cancel_all");
}

void Notifications::set_schedule_delay(engine::Duration step) {
    if (step > 0ms) {
        schedule_step_ = step;
    } else {
        debug_("ERROR: bad argument passed to set_schedule_delay: {}", step.count());
    }
}

std::optional<std::string> Notifications::set_notification(const NotificationParams& params) {
    if (!notifications_enabled(true)) {
        return std::nullopt;
    }
    if (!params.text || !params.delay || android_ == nullptr) {
        debug_(params.text && params.delay ? "Native lib not available" : "set_notification - bad params");
        return std::nullopt;
    }
    Json record{{"text", *params.text}, {"delay", json::number(*params.delay)}};
    if (params.group) {
        record["group"] = *params.group;
    }
    if (params.tag) {
        record["tag"] = *params.tag;
    }
    return json::as_text(call(android_, "schedule_notification", record));
}

void Notifications::clear_notifications(const Json& which) {
    if (android_ == nullptr) {
        debug_("Native lib not available");
    }
    call(android_, "clear_notifications", which);
}

void Notifications::load_smart_module() {
    if (!shell_.settings.push_notifications_smart) {
        debug_("smart notifications disabled");
        return;
    }
    debug_("load smart notifications");
    engine::Plugin* module = shell_.engine.plugins.load(smart_module);
    if (module != nullptr && module->offers("set_smart_notifications")) {
        smart_ = module;
        smart_requests_ = shell_.engine.bus.listen<engine::NativeEvent>([this](const engine::NativeEvent& event) {
            if (event.name == smart_module) {
                on_smart_request(event.fields);
            }
        });
    }
}

// A plug-in cannot hold this module as a field, so the smart module calls back by native event naming the operation.
void Notifications::on_smart_request(const Json& request) {
    const auto text = [&](std::string_view key) { return json::if_text(json::member(request, key)); };
    const auto operation = text("lib_notifications");
    if (operation == "set_notification") {
        set_notification({text("text"), json::as_number(json::member(request, "delay")), text("group"), text("tag")});
    } else if (operation == "clear_notifications") {
        clear_notifications(json::member(request, "arg"));
    } else if (operation == "cancel_notifications") {
        cancel_notifications();
    } else if (operation == "register_notifications") {
        register_notifications();
    }
}

void Notifications::set_smart_notifications(std::string_view kind, std::optional<std::string> argument) {
    if (!shell_.settings.push_notifications_smart) {
        debug_("smart notifications disabled");
    } else if (smart_ == nullptr) {
        debug_("smart notifications not available");
    } else {
        debug_("set smart notifications: {}", kind);
        call(smart_, "set_smart_notifications", kind, json::or_null(argument));
    }
}

void Notifications::on_system_event(const engine::SystemEvent& event) {
    using Type = engine::SystemEvent::Type;
    debug_("System event name and type: system -> {}", name_of(event.type));
    if (event.type == Type::suspend) {
        suspended_at_ = shell_.engine.device.wall_clock();
    }
    if (event.type == Type::resume) {
        on_resume();
        set_smart_notifications("clear");
    } else if (event.type != Type::start) {
        set_smart_notifications("all");
    }
}

void Notifications::on_resume() {
    if (is_itunes()) {
        shell_.engine.device.set_badge_number(0);
    }
    if (suspended_at_) {
        const std::chrono::seconds away(shell_.engine.device.wall_clock() - *suspended_at_);
        debug_("Seconds since suspend: {}", away.count());
        if (away > resume_threshold) {
            register_notifications();
        }
    }
}

bool Notifications::is_itunes() const {
    return shell_.settings.targetPlatform == Edition::itunes;
}

}  // namespace services
