/*
 * Sends events and screens to three analytics plugins, each reached through a pointer that stays
 * null until its init method loads the plugin. Both logEvent overloads feed the web and the app
 * service: the web one gets flat text, the app one gets either an error text or a table with
 * shortened keys and texts. Game analytics has its own path through log. Sends go through call,
 * which skips a null service, so the services can start in any order, but what is logged before a
 * start is not kept for it.
 */
#include "shell/analytics.hpp"

#include <algorithm>

#include "engine/core/json.hpp"
#include "engine/core/text.hpp"

namespace shell {
namespace {

using engine::Json;
namespace json = engine::json;

constexpr std::size_t max_key_bytes = 40;
constexpr std::size_t max_value_bytes = 100;
constexpr std::string_view error_category = "errors";

/// Does nothing for a service that does not run.
template <class... Args>
void call(engine::Plugin* service, std::string_view name, const Args&... args) {
    if (service != nullptr) {
        service->call(name, Json::array({Json(args)...}));
    }
}

Json json_of(const Scalar& value) {
    if (const double* number = std::get_if<double>(&value)) {
        return json::number(*number);
    }
    return std::visit([](const auto& alternative) { return Json(alternative); }, value);
}

std::string with_label(std::string_view action, std::optional<std::string_view> label) {
    return label ? fmt::format("{} {}", action, *label) : std::string(action);
}

/// At most `max_bytes` of `text`, ending between two UTF-8 characters.
std::string_view cut(std::string_view text, std::size_t max_bytes) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them
    // alone.
    const auto continues_a_character = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    std::size_t length = std::min(text.size(), max_bytes);
    // Backs up while the first byte left out belongs to a character already begun. For "aé", bytes
    // 61 C3 A9, and a limit of 2, A9 is a continuation, so the length drops to 1 and "a" remains.
    // The size check keeps an uncut text from being read past its end.
    while (length > 0 && length < text.size() && continues_a_character(text[length])) {
        --length;
    }
    return text.substr(0, length);
}

}  // namespace

Analytics::Analytics(engine::Plugins& plugins, const engine::DeviceInfo& device, const Settings& settings,
                     const Log& log)
    : plugins_(plugins), device_(device), settings_(settings), log_(log), debug_(log.tagged("UTILS")) {}

bool Analytics::init_google_analytics() {
    if (!settings_.showAds || !settings_.google_analytics || settings_.gaId.empty()) {
        return false;
    }
    debug_("init_google_analytics");
    web_ = plugins_.load("analytics.web");
    call(web_, "init", settings_.appName, settings_.gaId);
    return web_ != nullptr;
}

bool Analytics::init_firebase_analytics() {
    if (!settings_.showAds || !settings_.google_firebase) {
        return false;
    }
    debug_("init_firebase");
    // When this is skipped on a first call, app_ stays null and send_to_app later returns at once.
    if (!device_.is_simulator && settings_.nativePlugins) {
        app_ = plugins_.load("analytics.app");
        call(app_, "init");
        call(app_, "setDebugMode", settings_.debug);
    }
    return app_ != nullptr;
}

// Unlike the other two starters, this one does not look at showAds; the two keys alone decide.
bool Analytics::init_gameanalytics(std::string_view scene_manager) {
    if (settings_.gameanalytics_game_key.empty() || settings_.gameanalytics_secret_key.empty()) {
        return false;
    }
    game_ = plugins_.load("analytics.game");
    call(game_, "init",
         Json{{"game_key", settings_.gameanalytics_game_key},
              {"secret_key", settings_.gameanalytics_secret_key},
              {"build_name", settings_.app_version},
              {"debug", settings_.debug},
              {"run_in_simulator", true},
              {"scene_events", scene_manager},
              {"submit_system_info", true},
              {"submit_unhandled_errors", true},
              {"use_vendor_id",
               settings_.targetPlatform == Edition::itunes && settings_.ios_use_vendor_identifier_for_gameanalytics}});
    return game_ != nullptr;
}

bool Analytics::logEvent(std::string_view category, std::string_view action, std::optional<std::string_view> label) {
    if (!settings_.showAds) {
        return false;
    }
    send_to_web(category, action, label);
    // The action becomes the parameter's key and the label its value: "play" without a label goes
    // out as {"play": "not_set"}.
    send_to_app(category, with_label(action, label), {{std::string(action), std::string(label.value_or("not_set"))}});
    // True means that the edition has ads, even when neither service is running.
    return true;
}

bool Analytics::logEvent(std::string_view category, const Parameters& parameters) {
    if (!settings_.showAds) {
        return false;
    }
    Json table = Json::object();
    for (const auto& [key, value] : parameters) {
        table[key] = json_of(value);
    }
    const std::string action = json::encode(table);  // Web analytics takes only texts.
    send_to_web(category, action, std::nullopt);
    log_.print_r(table, fmt::format("## logEvent: {}", category));
    send_to_app(category, action, parameters);
    return true;
}

bool Analytics::logScreen(std::string_view name) {
    if (!settings_.showAds) {
        return false;
    }
    debug_("logScreen analytics screen_name : {}", name);
    call(web_, "logScreen", name);
    call(app_, "logScreen", name);
    return true;
}

bool Analytics::log(const Json& event, std::string_view category) {
    if (game_ == nullptr || json::member(event, "event_id").is_null()) {
        return false;
    }
    call(game_, "logEvent", category, event);
    return true;
}

void Analytics::send_to_web(std::string_view category, std::string_view action, std::optional<std::string_view> label) {
    debug_("logEvent analytics category : {} {}", category, with_label(action, label));
    call(web_, "logEvent", category, action, json::or_null(label));
}

void Analytics::send_to_app(std::string_view category, std::string_view error_text, const Parameters& parameters) {
    // Returning early also spares the preparation of the parameters, which writes a debug line for
    // each key and text.
    if (app_ == nullptr) {
        return;
    }
    if (category == error_category) {
        call(app_, "logError", error_text);
        return;
    }
    Json prepared = Json::object();
    for (const auto& [key, value] : parameters) {
        // Two keys that agree after shortening end in one slot, and the later one in the map's
        // order wins.
        Json& slot = prepared[firebase_prep_string(key, max_key_bytes)];
        const std::string* text = std::get_if<std::string>(&value);
        slot = text != nullptr ? Json(firebase_prep_string(*text, max_value_bytes)) : json_of(value);
    }
    call(app_, "logEvent", category, prepared);
}

std::string Analytics::firebase_prep_string(std::string_view text, std::size_t max_bytes) const {
    // The cut comes first; a newline and the space that replaces it are both one byte, so the
    // result stays within max_bytes.
    const std::string prepared = engine::replace_all(cut(text, max_bytes), "\n", " ");
    debug_("firebase_prep_string: {}", prepared);
    return prepared;
}

}  // namespace shell
