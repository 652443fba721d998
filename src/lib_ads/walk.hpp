#pragma once

#include <deque>
#include <functional>

#include "lib_ads/serving.hpp"

namespace lib_ads {

/// Why a walk passes an entry over.
enum class Obstacle { none, cap, no_fill, same_provider, not_ready };

/// The steps that the walks of all four units have in common, on one unit's road map.
class Walk {
public:
    Walk(Serving& serving, Unit unit) : map(serving.road_map[unit]), serving_(serving), unit_(unit) {}

    /// `RoadMap::move_to`, with its debug lines.
    bool move_to(std::size_t candidate);
    /// Tests the entry at `counter`, and puts it aside when its provider showed the last ad.
    /// Banners and panels know neither that rule nor caps.
    Obstacle examine();
    /// Asks the adapter of the entry at `counter` for an ad, if it has the operation. The answer may come at once.
    void load();
    /// Goes on to the next entry without an obstacle and loads it; with `stay`, the entry at `counter` is tried
    /// first. False when the walk has come round instead. A banner or panel walk also goes on past an adapter that
    /// cannot load its entry, where a rewarded-video walk waits at it.
    bool load_next(bool stay = false);
    /// Notes a preload answer, if it is the one awaited.
    bool accept(const AdEvent& answer);
    /// Runs `step` now or, from within another such step, when that has returned. So a long road map of adapters that
    /// refuse inside their load calls does not deepen the stack.
    void go_on(std::function<void()> step);

    /// Whether the entry at `counter` is loaded, and its adapter started and able to show it.
    [[nodiscard]] bool can_show() const;
    /// Hands the entry at `counter` to its adapter and counts the show.
    void show();
    /// Runs an operation for every entry, or `fallback` where the adapter lacks it.
    void for_each_hook(Operation operation, std::optional<Operation> fallback = {});

    RoadMap& map;

private:
    /// Whether the entry at `counter` is to be loaded now.
    bool can_load();

    Serving& serving_;
    Unit unit_;
    std::deque<std::function<void()>> steps_;
};

}  // namespace lib_ads
