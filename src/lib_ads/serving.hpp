#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "lib_ads/ad_data.hpp"
#include "lib_ads/ad_unit.hpp"
#include "lib_ads/providers.hpp"
#include "lib_ads/road_map.hpp"

namespace engine {
class Engine;
}
namespace shell {
class Shell;
}

namespace lib_ads {

using Seconds = std::chrono::duration<double>;

/// What the four units share: the adapters, the road maps, the preload timers and the stored data.
class Serving {
public:
    /// `preload` starts a unit's walk when its timer fires.
    Serving(shell::Shell& app_shell, AdapterFactory factory, std::function<void(Unit)> preload);

    [[nodiscard]] engine::EpochSeconds now() const;
    /// Negative when the device's clock has been set back.
    [[nodiscard]] Seconds since(engine::EpochSeconds time) const;

    /// Whether the build wants ads of any kind.
    [[nodiscard]] bool ads_wanted() const { return wanted(Unit::video); }
    [[nodiscard]] bool simulates_ads() const { return settings.debug && settings.force_simulated_ads; }
    [[nodiscard]] bool has_road_map(Unit unit) const { return !road_map[unit].hooks.empty(); }
    /// The build wants the unit, and it has a road map.
    [[nodiscard]] bool ad_unit_enabled(Unit unit) const;
    /// True from the unit's first preload timer until the next initialisation. It then has a road map.
    [[nodiscard]] bool can_serve(Unit unit) const;
    void reset_road_map(Unit unit);

    /// Cancels the unit's preload timer and, given a time, arms it again if the unit is enabled.
    void set_preload_timer(Unit unit, std::optional<Seconds> time = {});
    /// A timer that has fired still counts, until it is next set or cancelled.
    [[nodiscard]] bool has_preload_timer(Unit unit) const { return preload_timers_[unit].has_value(); }

    /// Takes the plan's adapters and road maps. No unit can be served until `start` has run and its timer has fired.
    void adopt(const ServingPlan& plan);
    /// Starts the adapters, and arms the first preloads to follow the last of them.
    void start();
    void cancel_timers();
    /// No unit can be served until its preload timer has fired again.
    void stop_serving() { can_serve_ads_ = {}; }

    shell::Shell& shell;
    engine::Engine& engine;
    const shell::Settings& settings;
    const shell::DebugLog debug;
    AdData data;
    Providers providers;
    PerUnit<RoadMap> road_map;
    bool initialized = false;

    /// From the settings being applied to the first preload. Every `start` adds the time that the adapters take.
    PerUnit<Seconds> preload_after_time;
    /// How long an entry rests after it had nothing to offer.
    const Seconds no_fill_retry_time;
    /// How long a unit rests after none of its entries had anything to offer.
    const Seconds loop_retry_time;
    /// For the ad simulation.
    bool all_units_enabled = false;

private:
    [[nodiscard]] bool wanted(Unit unit) const;

    std::function<void(Unit)> preload_;
    PerUnit<std::optional<engine::Timer>> preload_timers_;
    PerUnit<bool> can_serve_ads_;
};

}  // namespace lib_ads
