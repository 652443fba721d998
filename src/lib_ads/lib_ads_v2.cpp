/*
 * Drives the ad library's life cycle, from the delayed first start to a serving road map, and
 * round again after a long suspend. Control passes from `init` through the pre-initialisation to
 * `actual_init`, which refreshes the settings source; that source holds `on_settings_updated` as
 * its callback, where the plan is built and serving starts. From then on ad events are routed to
 * the unit they name, while system events go to the adapters and are watched for suspends. The
 * `initialized` flag in `serving` keeps a second `init` out until `restart` clears it.
 */
#include "lib_ads/lib_ads_v2.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/native_event.hpp"
#include "lib_ads/dumps.hpp"
#include "lib_ads/lib_ads_config.hpp"
#include "shell/shell.hpp"

namespace lib_ads {
namespace {

using namespace std::chrono_literals;
using Phase = LibAdsV2Event::Phase;
using Refusal = LibAdsV2Event::Refusal;
using Result = LibAdsV2Event::Result;

constexpr auto autoinit_delay = 1s;

Seconds max_suspend_time(const shell::Settings& settings) {
    return settings.debug ? 10min : 60min;
}

}  // namespace

// Members are built in the order the class declares them, so `serving` exists before the units,
// `pre_init_` and `source_` that refer to it. The callbacks capture `this` while later members are
// still unbuilt, so they must not run before the constructor ends.
AdLibrary::AdLibrary(shell::Shell& shell, AdsUtils& utils, AdapterFactory factory)
    : serving(
          shell, [this](const std::string& provider) { return load_adapter(provider); },
          [this](Unit unit) { preload(unit); }),
      utils_(utils),
      factory_(std::move(factory)),
      provider_list_(provider_list(shell.settings)),
      pre_init_(serving, utils),
      source_(serving, [this] { on_settings_updated(); }) {
    shell.log.print_r(provider_list_, "PROVIDERS:");
    autoinit_timer_ = serving.engine.scheduler.after(autoinit_delay, [this] {
        system_events_ = serving.engine.bus.listen<engine::SystemEvent>(
            [this](const engine::SystemEvent& event) { on_system_event(event); });
        init();
    });
}

void AdLibrary::init() {
    // Refusals are checked before the flag is touched, so a refused `init` can be tried again
    // later.
    if (const auto reason = refusal()) {
        if (reason == Refusal::is_simulator) {
            serving.shell.log.print("WARNING: LIB_ADS NOT AVAILABLE ON SIMULATOR! EXITING ...");
        }
        serving.engine.bus.dispatch(LibAdsV2Event{Phase::init, Result::ads_disabled, reason});
        return;
    }
    // The flag goes up before the pre-initialisation has finished, so a second call is also turned
    // away while the ad-quality plug-in is still starting.
    if (std::exchange(serving.initialized, true)) {
        serving.debug("lib_ads already initialized");
        return;
    }
    serving.engine.bus.dispatch(LibAdsV2Event{Phase::pre_init});
    pre_init_.run([this] { actual_init(); });
}

// The order decides which reason is reported: with ads off on a simulator the answer is
// `ads_disabled`, and no simulator warning is printed.
std::optional<Refusal> AdLibrary::refusal() const {
    if (!serving.ads_wanted()) {
        return Refusal::ads_disabled;
    }
    if (pre_init_.is_simulator && !serving.simulates_ads()) {
        return Refusal::is_simulator;
    }
    if (!serving.settings.ads_provider_mode) {
        return Refusal::no_provider_mode;
    }
    return std::nullopt;
}

void AdLibrary::actual_init() {
    // Gives a resume that had no suspend before it a recent time to measure from, where the
    // initial 0 would look like a very long suspend.
    last_suspended_ = serving.now();
    ad_break.time_rule.restart();
    cancel_ad_timers();
    serving.stop_serving();
    serving.data.load_data_file();
    source_.refresh();
}

void AdLibrary::on_settings_updated() {
    const SettingsDocument& document = source_.document();
    if (!document.valid) {
        return;
    }
    ad_break.time_rule.set_min_time(document.tba);
    is_eu = utils_.gdpr_request = document.eu;

    const ServingPlan plan =
        parse_settings(document, serving.settings, provider_list_, check_provider_disabled, serving.debug);
    interstitials.hook_names = plan.hook_names;
    serving.adopt(plan);
    if (serving.settings.debug) {
        serving.shell.log.print_r(plan.hook_names, "HOOK NAMES:");
        serving.shell.log.print_r(dump_of(serving.road_map), "ROAD MAP:");
    }

    engine::EventBus& bus = serving.engine.bus;
    // Both listeners are in place before `serving.start()`, so an adapter that answers at once is
    // heard.
    ad_events_ = bus.listen<AdEvent>([this](const AdEvent& event) { on_ad_event(event); });
    ads_responses_ = bus.listen<engine::NativeEvent>([this](const engine::NativeEvent& event) {
        if (event.name == "ads_response") {
            serving.shell.log.print_r(event.fields);
        }
    });
    if (serving.has_road_map(Unit::banner)) {
        banners.show_banner_border(true);
        banners.show_zenori_banner(true);
    }
    serving.start();
    // Sent each time valid settings are applied, so hosts may get it more than once for one
    // `init`.
    bus.dispatch(LibAdsV2Event{Phase::init, Result::initialized});
}

std::unique_ptr<Adapter> AdLibrary::load_adapter(const std::string& provider) {
    return serving.simulates_ads() ? simulated_ads.get_lib_ads_simulated_plugin(provider, factory_)
                                   : factory_(provider);
}

void AdLibrary::preload(Unit unit) {
    switch (unit) {
        case Unit::interstitial: interstitials.preload_interstitial(); break;
        case Unit::video: videos.preload_video(); break;
        case Unit::banner: banners.show_banner({.internal = true}); break;
        case Unit::panel: panels.preload_panel(); break;
    }
}

void AdLibrary::on_ad_event(const AdEvent& event) {
    const auto* unit = std::ranges::find(all_units, event.name, event_of);
    if (unit == all_units.end() || !serving.has_road_map(*unit)) {
        return;
    }
    if (serving.settings.debug) {
        serving.shell.log.print_r(dump_of(event));
    }
    switch (*unit) {
        case Unit::interstitial: interstitials.handle(event); break;
        case Unit::video: videos.handle(event); break;
        case Unit::banner: banners.handle(event); break;
        case Unit::panel: panels.handle(event); break;
    }
}

void AdLibrary::on_system_event(const engine::SystemEvent& event) {
    using Type = engine::SystemEvent::Type;
    serving.providers.forward(event);
    switch (event.type) {
        case Type::start: break;
        case Type::exit: cancel_ad_timers(); break;
        case Type::suspend: last_suspended_ = serving.now(); break;
        case Type::resume:
            // Exactly the limit is not enough: outside debug, 60 minutes away changes nothing and
            // 61 minutes restarts.
            if (serving.ads_wanted() && serving.since(last_suspended_) > max_suspend_time(serving.settings)) {
                restart();
            }
            break;
    }
}

void AdLibrary::restart() {
    cancel_ad_timers();
    source_.cancel_request();
    banners.hide_banner({.destroy = true, .internal = true});
    // The call is internal, so the host's choice in `keep_panel_hidden` outlives the restart.
    panels.hide_panel(true);
    // Must come before `init`, which would otherwise stop at "already initialized".
    serving.initialized = false;
    init();
}

void AdLibrary::cancel_ad_timers() {
    autoinit_timer_.cancel();
    serving.cancel_timers();
}

}  // namespace lib_ads
