/*
 * Asks a server whether a privacy notice is due, shows it, and records in a local file that the
 * matter is settled. Construction builds url_ and runs init(), which sends the request unless that
 * file exists. on_answer() then either saves the file or has show() put up the bar, whose
 * callbacks report its opening and closing and bring the ad banner back. destroy() ends it all,
 * also when a scene that was loaded at the start exits.
 */
#include "services/lib_gdpr_notice.hpp"

#include <algorithm>

#include "engine/core/json.hpp"
#include "shell/shell.hpp"
#include "shell/web.hpp"

namespace services {

namespace json = engine::json;

namespace {

constexpr std::string_view seen_file = "gdpr_notice.json";
constexpr std::string_view outside_the_eu = "e";

std::string app_name(const shell::Settings& settings, const shell::DebugLog& debug) {
    if (settings.more_games_app_id) {
        return *settings.more_games_app_id;
    }
    if (settings.sku.empty()) {
        debug("ERROR: NO APP NAME");
        return "no_name";
    }
    // "com.maker.game" gives "game"; if the last part is empty, the whole sku serves as the name.
    const std::string last_part = my_split(settings.sku, ".").back();
    return last_part.empty() ? settings.sku : last_part;
}

std::string request_url(const shell::Shell& shell, const shell::DebugLog& debug) {
    const shell::Settings& settings = shell.settings;
    const std::string& bundle_id = shell.engine.config.build.package;
    // The reverse of showAds: a game with ads is not the full version.
    const std::string full_version = settings.showAds ? "0" : "1";
    if (settings.debug) {
        shell.log.print("xxxxxxx boundle_id : " + bundle_id);
        shell.log.print("xxxxxxx full_version : " + full_version);
    }
    return web_address(settings, settings.privacy_server, "/get_gdpr_config.php",
                       {{"store", std::string(name_of(settings.targetPlatform))},
                        {"app", app_name(settings, debug)},
                        {"bid", bundle_id},
                        {"fv", full_version}});
}

// Only "t" is required; without it there is no notice. Missing numbers count as 0, and a page that
// is no web address gives way to the game's own policy, so {"t": "Hi", "n": 1} yields no close
// time, no offset, that policy and notify set.
std::optional<NoticeParams> read_notice(const engine::Json& answer, const std::string& own_policy_url) {
    const auto text = json::as_text(json::member(answer, "t"));
    if (!text) {
        return std::nullopt;
    }
    const auto number = [&](std::string_view key) { return json::if_number(json::member(answer, key)).value_or(0); };
    const std::string page = json::if_text(json::member(answer, "pp")).value_or("");
    return NoticeParams{.text = *text,
                        .close_time = engine::Duration(number("ttc")),
                        .y_offset = number("y"),
                        .privacy_url = engine::is_web_address(page) ? page : own_policy_url,
                        .notify = number("n") > 0};
}

}  // namespace

GdprNotice::GdprNotice(shell::Shell& shell, engine::Scenes& scenes, ParentalGate& gate, AdBanner* banner)
    : shell_(shell),
      gate_(gate),
      banner_(banner),
      debug_(shell.log.tagged("LIB_GDPR_NOTICE", shell::TagForm::plain)),
      url_(request_url(shell, debug_)) {
    init(scenes);
}

void GdprNotice::init(engine::Scenes& scenes) {
    debug_("init()");
    if (!shell_.tables.fileExists(seen_file)) {
        get_remote_data();
    }
    // Taken now, so that scenes loaded later don't end the notice when they exit.
    const std::vector<std::string> hosts = scenes.loaded_names();
    if (hosts.empty()) {
        debug_("ERROR NO SCENE");
        return;
    }
    scene_events_ = scenes.events.listen([this, hosts](const engine::SceneEvent& event) {
        if (event.phase == engine::ScenePhase::exit && std::ranges::count(hosts, event.scene) > 0) {
            destroy();
        }
    });
}

void GdprNotice::get_remote_data() {
    debug_("get_remote_data()");
    debug_("URL: {}", url_);
    request_.cancel();
    request_ = shell_.engine.http.get(url_, [this](const engine::HttpResponse& response) { on_answer(response); });
}

void GdprNotice::destroy() {
    debug_("destroy()");
    scene_events_.cancel();
    // open_notification_ is not cancelled here, so a report of the opening that is under way can
    // still save the file.
    request_.cancel();
    notice.remove();
}

void GdprNotice::on_answer(const engine::HttpResponse& response) {
    // Nothing is saved on an error, so the next GdprNotice asks again.
    if (response.is_error) {
        debug_("data download error!");
        return;
    }
    debug_("data: {}", response.body);
    const auto answer = json::decode(response.body);
    const auto params = answer ? read_notice(*answer, shell_.settings.privacy_policy_url) : std::nullopt;
    if (params && params->text == outside_the_eu) {
        debug_("Not in EU");
        save_seen();
    } else if (params) {
        show(*params);
    }
}

void GdprNotice::show(const NoticeParams& params) {
    // The old bar goes before the banner is hidden, because its on_destroy leads to on_closed(),
    // which would show the banner again.
    notice.remove();
    if (banner_ != nullptr) {
        banner_->hide_banner();
    }
    notice = shell_.engine.stage.root().add<NoticeBar>(shell_, gate_, params);
    notice->on_shown = [this, notify = params.notify] { on_shown(notify); };
    // `notify` is copied, since `params` is a reference that need not outlive this call.
    notice->on_destroy = [this, notify = params.notify] { on_closed(notify); };
}

void GdprNotice::on_shown(bool notify) {
    if (!notify) {
        save_seen();
        return;
    }
    const std::string url = url_ + "&action=open";
    debug_("OPEN: {}", url);
    // With notify set, the notice counts as seen only when the server has taken the report; if
    // that fails, the file stays unwritten and a later start asks again.
    open_notification_ = shell_.engine.http.get(url, [this](const engine::HttpResponse& response) {
        if (!response.is_error) {
            save_seen();
        }
    });
}

void GdprNotice::on_closed(bool notify) {
    if (banner_ != nullptr) {
        banner_->show_banner();
    }
    if (notify) {
        const std::string url = url_ + "&action=close";
        debug_("CLOSE: {}", url);
        // Detached because the bar may be closing along with this object, and the answer isn't
        // needed.
        shell_.engine.http.get(url, [](const engine::HttpResponse& /*ignored*/) {}).detach();
    }
}

void GdprNotice::save_seen() {
    debug_("Save localy");
    shell_.tables.saveTable({{"seen", true}}, seen_file);
}

}  // namespace services
