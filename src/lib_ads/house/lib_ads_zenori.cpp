#include "lib_ads/house/lib_ads_zenori.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/native_event.hpp"
#include "lib_ads/test_placement.hpp"
#include "shell/shell.hpp"
#include "toolkit/debug_column.hpp"

namespace lib_ads::house {
namespace {

using namespace engine::json;
using engine::Json;

constexpr std::string_view referrer_file = "laz_ref.json";

/// What a status of the controller means to the library.
struct Translation {
    std::string_view status;
    AdAction action;
    bool success = false;
};

constexpr Translation translations[] = {
    {"loaded", AdAction::preload, true}, {"noads", AdAction::preload}, {"displayed", AdAction::displayed},
    {"clicked", AdAction::clicked},      {"closed", AdAction::closed},
};

/// An event as the log may show it: the query of its address holds the id token.
Json without_token(Json fields) {
    if (const auto url = if_text(member(fields, "url"))) {
        fields["url"] = url->substr(0, url->find('?'));
    }
    return fields;
}

}  // namespace

HouseAds::HouseAds(shell::Shell& shell, const AdsUtils& utils, services::ParentalGate& gate)
    : shell_(shell),
      utils_(utils),
      gate_(gate),
      debug_(shell.log.tagged("LIB_ADS_ZENORI")),
      protocol_(shell, utils.ADID) {}

bool HouseAds::offers(Operation operation) const {
    return operation == Operation::init || operation == Operation::load_interstitial ||
           operation == Operation::show_interstitial || operation == Operation::onSystemEvent;
}

void HouseAds::init(const InitParams& params) {
    debug_("init");
    const auto info = start();
    if (info) {
        debug_(*info);
    }
    shell_.engine.bus.dispatch(engine::NativeEvent{"lib_ads_event",
                                                   {{"action", "initialize"},
                                                    {"provider", house_provider},
                                                    {"success", initialized_},
                                                    {"ADID", protocol_.id_text()},
                                                    {"AAID", protocol_.token()},
                                                    {"AppId", params.pid.value_or("nil")},
                                                    {"info", or_null(info)}}});
}

std::optional<std::string> HouseAds::start() {
    if (initialized_) {
        return "Already inititalized";
    }
    log("init");
    if (!shell_.engine.files.make_directory(cache_folder)) {
        return "Cache directory error";
    }
    initialized_ = true;
    listener_ = shell_.engine.bus.listen<engine::NativeEvent>([this](const auto& event) { on_adsRequest(event); });
    check_referrer();
    return std::nullopt;
}

void HouseAds::check_referrer() {
    if (member(shell_.tables.loadTable(referrer_file).value_or(Json()), "checked") == true) {
        return;
    }
    referrer_request_ = shell_.engine.http.get(protocol_.referrer_url(), [this](const engine::HttpResponse& response) {
        const bool confirmed = is_accepted(response) && is_success(decode(response.body).value_or(Json()));
        debug_("referrer check: status {}, confirmed: {}", response.status, confirmed);
        if (confirmed) {
            shell_.tables.saveTable({{"checked", true}}, referrer_file);
        }
    });
}

void HouseAds::load_interstitial(const HookEntry& hook) {
    debug_("load_interstitial");
    if (!initialized_) {
        return report_not_initialized(AdAction::preload);
    }
    if (!hook.pid) {
        return;
    }
    log("interstitial_load");
    if (!interstitial_) {
        interstitial_.emplace(shell_, gate_, protocol_, debug_, hook.pid);
    }
    if (is_ready()) {
        answer(AdAction::preload, true, "already loaded");
    } else {
        interstitial_->load_creative(hook);
    }
}

void HouseAds::show_interstitial(const HookEntry& /*hook*/) {
    debug_("show_interstitial");
    if (is_ready()) {
        log("interstitial_show");
        interstitial_->show_creative();
    }
}

void HouseAds::onSystemEvent(const engine::SystemEvent& event) {
    debug_("onSystemEvent: {}", name_of(event.type));
}

bool HouseAds::is_interstitial_loaded() {
    const bool ready = is_ready();
    initialized_ ? answer(AdAction::is_loaded, ready) : report_not_initialized(AdAction::is_loaded);
    return ready;
}

void HouseAds::on_adsRequest(const engine::NativeEvent& event) {
    const Json& fields = event.fields;
    if (event.name != status_event || member(fields, "provider") != house_provider ||
        member(fields, "type") != "interstitial") {
        return;
    }
    shell_.log.print_r(without_token(fields), "ZENORI ADS EVENT:");
    const std::string status = if_text(member(fields, "status")).value_or("");
    const auto* found = std::ranges::find(translations, status, &Translation::status);
    if (found == std::end(translations)) {
        return;
    }
    log("interstitial_" + status);
    shell_.engine.bus.dispatch(AdEvent{.provider = house_provider,
                                       .action = found->action,
                                       .success = found->success,
                                       .info = as_text(member(fields, "info")),
                                       ._event = std::make_shared<const Json>(fields)});
}

void HouseAds::answer(AdAction action, bool success, std::optional<std::string> info) {
    shell_.engine.bus.dispatch(
        AdEvent{AdEventName::interstitial_event, house_provider, action, success, std::move(info)});
}

engine::Group& HouseAds::test(double x, double y) {
    const HookEntry hook = test_placement(shell_.engine.plugins, house_provider, "interstitial");
    auto& panel = shell_.engine.stage.root().add_at<toolkit::DebugColumn>({x, y});
    panel.add_button("init zenori", [this, hook] { init({hook.pid, hook.sid, hook.tid}); });
    panel.add_button("load interstitial", [this, hook] { load_interstitial(hook); });
    panel.add_button("interstitial ready?", [this] { debug_("loaded: {}", is_interstitial_loaded()); });
    panel.add_button("show interstitial", [this, hook] { show_interstitial(hook); });
    test_panel_ = panel;
    return panel;
}

}  // namespace lib_ads::house
