/*
 * Steps a unit's walk over its hook entries and keeps count of what was shown. move_to chooses the
 * entry, record_answer writes the preload result onto it, and loaded() reads that result back
 * through counter. record_show puts counter to 0, where no entry stands, so loaded() gives null
 * until the walk moves on.
 */
#include "lib_ads/road_map.hpp"

#include <algorithm>

namespace lib_ads {

HookEntry* RoadMap::at(std::size_t position) {
    return position >= 1 && position <= hooks.size() ? &hooks[position - 1] : nullptr;
}

HookEntry* RoadMap::loaded() {
    HookEntry* hook = current();
    return hook != nullptr && hook->success ? hook : nullptr;
}

bool RoadMap::any_capped() const {
    return std::ranges::any_of(hooks, is_capped);
}

// With three entries and a walk begun at 2, the candidates 2, 3 and 1 are accepted; the next 2
// equals starting_id and ends the round. In skipped_mode the candidate is ignored and skipped is
// taken from the front.
bool RoadMap::move_to(std::size_t candidate) {
    if (candidate == starting_id || skipped_mode) {
        starting_id.reset();
        if (skipped.empty()) {
            return false;
        }
        skipped_mode = true;
        last_provider_shown.reset();
        candidate = skipped.front();
        skipped.pop_front();
    }
    counter = candidate;
    starting_id = starting_id.value_or(candidate);
    return true;
}

void RoadMap::restart_walk() {
    counter = 0;
    starting_id.reset();
}

void RoadMap::record_answer(bool success, engine::EpochSeconds now) {
    if (HookEntry* hook = current()) {
        hook->success = success;
        hook->last_try = now;
    }
}

void RoadMap::record_show(std::size_t position, const shell::DebugLog& debug) {
    HookEntry* shown = at(position);
    if (shown == nullptr) {
        return;
    }
    last_provider_shown = shown->p;
    // While skipped is being worked off, a show must not throw away the entries still waiting in
    // it.
    if (!skipped_mode) {
        skipped.clear();
    }
    ++shown->displayed;
    counter = 0;
    if (shown->mid == 0) {
        return;
    }
    debug("is multi {}", shown->mid);
    for (HookEntry& hook : hooks) {
        if (&hook != shown && hook.mid == shown->mid) {
            debug("found multi {}", hook.p);
            hook.displayed = shown->displayed;
        }
    }
}

void RoadMap::clear_shown_counts() {
    for (HookEntry& hook : hooks) {
        hook.displayed = 0;
    }
}

void RoadMap::reset() {
    clear_shown_counts();
    counter = 0;
    listen_to.reset();
    last_provider_shown.reset();
    skipped.clear();
    skipped_mode = false;
}

}  // namespace lib_ads
