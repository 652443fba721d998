#include "lib_ads/house/protocol.hpp"

#include <fmt/format.h>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/core/text.hpp"
#include "engine/io/cipher.hpp"
#include "shell/shell.hpp"
#include "shell/web.hpp"

namespace lib_ads::house {
namespace {

constexpr std::string_view server_path = "/zenori_xp.php";

engine::Size view_size(const engine::Screen& screen, shell::Orientation orientation) {
    const engine::Rect tall = orientation == shell::Orientation::portrait ? screen.safe() : screen.visible();
    return {screen.visible().width(), tall.height()};
}

}  // namespace

Protocol::Protocol(const shell::Shell& shell, const std::optional<std::string>& advertising_id)
    : shell_(shell),
      id_text_(advertising_id.value_or(shell.settings.house_ad_default_id)),
      view_(view_size(shell.engine.screen, shell.settings.orientation)) {}

std::string Protocol::token(std::string_view sku) const {
    return engine::base64(engine::encipher(id_text_ + std::string(sku), id_text_));
}

std::string Protocol::request_url(const std::string& app_id) const {
    const shell::Settings& settings = shell_.settings;
    shell::Query query{{"o", std::string(name_of(settings.orientation))},
                       {"s", std::string(name_of(settings.targetPlatform))},
                       {"aaid", token()},
                       {"w", engine::number_text(view_.width)},
                       {"h", engine::number_text(view_.height)},
                       {"a", app_id},
                       {"q", std::string(shell_.layout.suffix())}};
    shell::add_versions(query, settings, shell_.engine.config.build, shell_.engine.device.info());
    return web_address(settings, settings.house_ad_server, server_path, query);
}

std::string Protocol::ping_query(std::string_view status, const Creative& creative) const {
    std::string query = fmt::format("&cn={}&rid={}", status, creative.request_id.value_or("nil"));
    if (status == "clicked" && creative.sku) {
        query += "&asku=" + token(*creative.sku);
    }
    return query;
}

std::string Protocol::referrer_url() const {
    const shell::Settings& settings = shell_.settings;
    return web_address(settings, settings.house_ad_server, server_path,
                       {{"ref", "ref"}, {"asku", token(settings.sku)}});
}

bool is_accepted(const engine::HttpResponse& response) {
    return !response.is_error && (response.status == 200 || response.status == 304);
}

bool is_success(const engine::Json& answer) {
    return engine::json::if_bool(engine::json::member(answer, "success")).value_or(false);
}

std::string installed_apps_query(engine::Plugins& plugins) {
    constexpr std::string_view call = "getInstalledApps";
    std::vector<std::string> apps;
    if (engine::Plugin* bridge = plugins.load("zenoriLib"); bridge != nullptr && bridge->offers(call)) {
        for (const engine::Json& app : bridge->call(call, engine::Json::array())) {
            if (const auto sku = engine::json::if_text(app)) {
                apps.push_back(*sku);
            }
        }
    }
    return fmt::format("&ia={}", fmt::join(apps, ","));
}

}  // namespace lib_ads::house
