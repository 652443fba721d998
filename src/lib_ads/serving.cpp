/*
 * Decides when each ad unit may load and be served. adopt closes serving and swaps in new adapters
 * and road maps, start arms a preload timer for each enabled unit, and a timer that fires opens
 * its unit for can_serve and calls preload_. The public flag initialized gates both the timer's
 * work and can_serve.
 */
#include "lib_ads/serving.hpp"

#include "shell/shell.hpp"

namespace lib_ads {
namespace {

using namespace std::chrono_literals;

PerUnit<Seconds> first_preload_times(const shell::Settings& settings) {
    // With mediation the times are fixed and the settings' own values are ignored.
    const bool mediated = settings.ironsource_mediation;
    PerUnit<Seconds> times;
    times[Unit::interstitial] = Seconds(mediated ? 10 : settings.preload_time_interstitial.value_or(7));
    times[Unit::video] = Seconds(mediated ? 12 : settings.preload_time_video.value_or(5));
    times[Unit::banner] = Seconds(mediated ? 1 : settings.preload_time_banner.value_or(1));
    times[Unit::panel] = Seconds(mediated ? 5 : settings.preload_time_panel.value_or(5));
    return times;
}

}  // namespace

// Members are built in the order the class declares them, and the initialisers here read shell,
// engine, settings and debug, so these must stay declared ahead of the rest.
Serving::Serving(shell::Shell& app_shell, AdapterFactory factory, std::function<void(Unit)> preload)
    : shell(app_shell),
      engine(shell.engine),
      settings(shell.settings),
      debug(shell.log.tagged("LIB_ADS_V2")),
      data(shell.tables, debug),
      providers(engine.scheduler, debug, std::move(factory)),
      preload_after_time(first_preload_times(settings)),
      no_fill_retry_time(settings.debug ? 10s : 60s),
      loop_retry_time(settings.ironsource_mediation ? 5s : 45s),
      preload_(std::move(preload)) {}

engine::EpochSeconds Serving::now() const {
    return engine.device.wall_clock();
}

Seconds Serving::since(engine::EpochSeconds time) const {
    return std::chrono::seconds(now() - time);
}

bool Serving::wanted(Unit unit) const {
    // Videos are wanted whenever any other unit is, which ads_wanted() relies on.
    return settings.showAds || (settings.force_show_rewarded && unit == Unit::video);
}

bool Serving::ad_unit_enabled(Unit unit) const {
    return all_units_enabled || (wanted(unit) && has_road_map(unit));
}

bool Serving::can_serve(Unit unit) const {
    if (!initialized) {
        debug("Not initialized - cant serve ads!");
    } else if (!wanted(unit)) {
        debug("Ads disabled - cant serve ads!");
    } else if (!can_serve_ads_[unit]) {
        debug("{} not ready yet - cant serve ads!", name_of(unit));
    } else {
        return true;
    }
    return false;
}

void Serving::reset_road_map(Unit unit) {
    road_map[unit].reset();
    debug("reset roadmap for {}", name_of(unit));
}

void Serving::set_preload_timer(Unit unit, std::optional<Seconds> time) {
    if (has_preload_timer(unit)) {
        debug("removing preload timer for: {}", name_of(unit));
        preload_timers_[unit].reset();
    }
    if (!time || !ad_unit_enabled(unit)) {
        return;
    }
    debug("setting preload timer for: {} in {} sec", name_of(unit), time->count());
    preload_timers_[unit] = engine.scheduler.after(*time, [this, unit] {
        // ad_unit_enabled lets a unit without a road map through when all_units_enabled is set, so
        // the road map is checked again here. The unit is opened before preload_ runs, so that
        // can_serve can already answer true within it.
        if (initialized && has_road_map(unit)) {
            can_serve_ads_[unit] = true;
            preload_(unit);
        }
    });
}

void Serving::adopt(const ServingPlan& plan) {
    stop_serving();
    providers.assign(plan.providers);
    for (const Unit unit : all_units) {
        road_map[unit] = {.hooks = plan.hooks[unit]};
        if (has_road_map(unit)) {
            reset_road_map(unit);
        }
    }
}

void Serving::start() {
    const Seconds stagger = ads_wanted() ? providers.init_providers() : 0s;
    debug("PRELOAD_AFTER_TIME delayed for (s): {}", stagger.count());
    for (const Unit unit : all_units) {
        // If the adapters take 3 seconds and preload_time_video is unset, the first start without
        // mediation arms videos for 5 + 3 = 8 seconds.
        preload_after_time[unit] += stagger;
        set_preload_timer(unit, preload_after_time[unit]);
    }
}

void Serving::cancel_timers() {
    providers.cancel_timers();
    preload_timers_ = {};
}

}  // namespace lib_ads
