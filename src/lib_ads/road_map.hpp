#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "lib_ads/hook_entry.hpp"
#include "shell/log.hpp"

namespace lib_ads {

/// A unit's hook entries and how far its walk over them has come. Positions count from 1.
///
/// A walk goes round from entry to entry until one loads or it is back where it started. A pass is all the walks and
/// shows from one `reset` to the next.
struct RoadMap {
    std::vector<HookEntry> hooks;  ///< empty: the unit has no road map
    std::size_t counter = 0;       ///< the entry last chosen; 0 after a reset or a show
    std::optional<std::size_t> starting_id;
    std::optional<std::string> listen_to;  ///< the provider whose preload answer is awaited
    std::optional<std::string> last_provider_shown;
    std::deque<std::size_t> skipped;  ///< entries put aside for following an ad of their own provider
    bool skipped_mode = false;        ///< the walk is working off `skipped`

    /// Null when no entry stands there.
    [[nodiscard]] HookEntry* at(std::size_t position);
    [[nodiscard]] HookEntry* current() { return at(counter); }
    /// The entry at `counter`, when its last answer was a success.
    [[nodiscard]] HookEntry* loaded();
    [[nodiscard]] std::size_t next_position() const { return counter < hooks.size() ? counter + 1 : 1; }
    [[nodiscard]] bool any_capped() const;

    /// Moves `counter` on to `candidate`. Once the walk has come round, it moves to the first entry that was put aside
    /// instead; when there is none the walk is over, and it answers false.
    bool move_to(std::size_t candidate);
    /// Makes the next step the first of a new walk, from the top.
    void restart_walk();

    /// Notes a preload answer on the entry at `counter`, if there is one.
    void record_answer(bool success, engine::EpochSeconds now);
    /// Counts a show of the entry at `position`, and of those that share its count.
    void record_show(std::size_t position, const shell::DebugLog& debug);
    void clear_shown_counts();
    /// Starts a new pass. What the entries last answered is kept.
    void reset();
};

[[nodiscard]] inline bool is_capped(const HookEntry& hook) {
    return hook.displayed >= hook.cap;
}

}  // namespace lib_ads
