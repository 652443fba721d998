#include "services/lib_remote_config.hpp"

#include "engine/core/json.hpp"
#include "shell/shell.hpp"
#include "shell/web.hpp"
#include "toolkit/debug_column.hpp"

namespace services {

namespace json = engine::json;

namespace {

constexpr int http_ok = 200;
constexpr int http_not_modified = 304;

/// Nothing when the answer does not name the switch.
std::optional<bool> read_switch(const engine::Json& answer, std::string_view key) {
    const engine::Json& value = json::member(answer, key);
    return value.is_null() ? std::nullopt : std::optional(json::as_text(value) == "1");
}

}  // namespace

RemoteConfig::RemoteConfig(shell::Shell& shell) : shell_(shell), debug_(shell.log.tagged("LIB_REMOTE_CONFIG")) {}

std::optional<std::string> RemoteConfig::get_url() const {
    const shell::Settings& settings = shell_.settings;
    const std::string& server = mode_ == Mode::local ? settings.local_test_server : settings.main_server;
    if (server.empty()) {
        debug_("FATAL ERROR: bad mode");
        return std::nullopt;
    }
    const engine::BuildInfo& build = shell_.engine.config.build;
    return web_address(settings, server, "/c/zenori_rc.php",
                       {{"a", settings.more_games_app_id.value_or("")},
                        {"s", std::string(name_of(settings.targetPlatform))},
                        {"v", settings.app_version},
                        {"vs", build.version},
                        {"b", build.build},
                        {"as", shell_.session.as_query_value()}});
}

void RemoteConfig::set_mode(Mode mode) {
    mode_ = shell_.settings.debug ? mode : Mode::remote;
}

void RemoteConfig::get_config() {
    const auto url = get_url();
    if (!url) {
        debug_("get_config: missing url");
        return;
    }
    cancel_request();
    download_request_ =
        shell_.engine.http.get(*url, [this](const engine::HttpResponse& response) { on_config_request(response); });
}

void RemoteConfig::on_config_request(const engine::HttpResponse& response) {
    if (response.is_error) {
        debug_("on_config_request: network error");
    } else if (response.status != http_ok && response.status != http_not_modified) {
        debug_("on_config_request: bad status: {}", response.status);
    } else if (const auto answer = json::decode(response.body);
               answer && json::is_set(json::member(*answer, "success"))) {
        parse_config(*answer);
    } else {
        debug_("on_config_request: bad answer");
    }
}

void RemoteConfig::parse_config(const engine::Json& answer) {
    if (!answer.is_object()) {
        debug_("parse_config: not a table");
        return;
    }
    shell::Settings& settings = shell_.settings;
    if (const auto on = read_switch(answer, "rd")) {
        settings.rateDialog = *on;
    }
    if (const auto on = read_switch(answer, "mg")) {
        settings.more_zenori_games = *on;
    }
    notify({.rateDialog = settings.rateDialog, .more_zenori_games = settings.more_zenori_games});
}

void RemoteConfig::notify(const RemoteConfigEvent& event) {
    shell_.engine.bus.dispatch(event);
}

engine::Group& RemoteConfig::test(shell::Shell& shell, engine::Point position) {
    const auto config = std::make_shared<RemoteConfig>(shell);
    auto& panel = shell.engine.stage.root().add_at<toolkit::DebugColumn>(position);
    panel.add_button("Get config", [config] { config->get_config(); });
    panel.add_switch([config] { return config->mode() == Mode::local ? "Mode: local" : "Mode: remote"; },
                     [config] { config->set_mode(config->mode() == Mode::local ? Mode::remote : Mode::local); });
    return panel;
}

}  // namespace services
