/*
 * Steps through one unit's road map to find an entry worth loading, load it, match the answer to
 * it and show it. The state lies in the map: counter marks the entry in hand and listen_to the
 * provider whose answer is awaited. load_next moves on until examine finds no obstacle, load sets
 * listen_to, and accept clears it when the right answer arrives.
 */
#include "lib_ads/walk.hpp"

#include <utility>

namespace lib_ads {

bool Walk::move_to(std::size_t candidate) {
    const bool moved = map.move_to(candidate);
    if (!moved || map.skipped_mode) {
        serving_.debug("stop preload loop at counter: {}", candidate);
    }
    if (moved) {
        if (map.skipped_mode) {
            serving_.debug("Trying skipped hook: {}", map.counter);
        }
        serving_.debug("set {} preload counter: {}", name_of(unit_), map.counter);
    }
    return moved;
}

// There must be a current entry. The first obstacle found is the one returned, so an entry that is
// capped or had a recent no fill is not put among the skipped ones, even if its provider was also
// the last shown.
Obstacle Walk::examine() {
    const HookEntry& hook = *map.current();
    const std::string_view unit = name_of(unit_);
    const bool counts_shows = unit_ == Unit::interstitial || unit_ == Unit::video;
    if (counts_shows && is_capped(hook)) {
        serving_.debug("skipping {} due to reached CAP for provider: {}", unit, hook.p);
        return Obstacle::cap;
    }
    // An entry that was never tried has no last_try and passes. One that failed 10 seconds ago is
    // passed over while the retry time is, say, 30.
    if (!hook.success && hook.last_try && serving_.since(*hook.last_try) < serving_.no_fill_retry_time) {
        serving_.debug("skipping {} due to recent no fill: {} / {}", unit, serving_.since(*hook.last_try).count(),
                       serving_.no_fill_retry_time.count());
        return Obstacle::no_fill;
    }
    if (counts_shows && hook.fpe && hook.p == map.last_provider_shown) {
        serving_.debug("skipping {} due to same last shown provider: {}", unit, hook.p);
        map.skipped.push_back(map.counter);
        return Obstacle::same_provider;
    }
    return serving_.providers.provider_ready(hook.p) ? Obstacle::none : Obstacle::not_ready;
}

void Walk::load() {
    const HookEntry& hook = *map.current();
    const Operation operation = kind_of(hook.ty).load;
    // Set before the call, since an adapter may answer from inside it and accept refuses an answer
    // that nobody awaits. If the call was not made, no answer will come, and the wait is taken
    // back.
    map.listen_to = hook.p;
    if (!serving_.providers.call(operation, hook)) {
        map.listen_to.reset();
    }
}

bool Walk::can_load() {
    if (examine() != Obstacle::none) {
        return false;
    }
    const HookEntry& hook = *map.current();
    const bool goes_past_missing_loads = unit_ == Unit::banner || unit_ == Unit::panel;
    // For the other units an entry without a load operation still passes. load_next then returns
    // true although nothing is awaited.
    return !goes_past_missing_loads || serving_.providers.offers(hook.p, kind_of(hook.ty).load);
}

bool Walk::load_next(bool stay) {
    bool found = stay && map.current() != nullptr && can_load();
    while (!found && move_to(map.next_position())) {
        found = can_load();
    }
    if (found) {
        load();
    }
    return found;
}

bool Walk::accept(const AdEvent& answer) {
    // Positions count from 1; 0 means that the walk has not reached an entry yet.
    if (map.counter == 0) {
        serving_.debug("{} counter not set, exiting listener", name_of(unit_));
        return false;
    }
    if (answer.provider != map.listen_to) {
        serving_.debug("{} providers dont match, ignoring preload event", name_of(unit_));
        return false;
    }
    // Ends the wait, so a second answer to the same load is turned down.
    map.listen_to.reset();
    map.record_answer(answer.success, serving_.now());
    return true;
}

void Walk::go_on(std::function<void()> step) {
    steps_.push_back(std::move(step));
    // The running step stays at the front until it returns, so a second element means this call
    // came from inside a step. If step A queues B, this returns at once, A finishes and is
    // removed, and then the outer loop runs B.
    if (steps_.size() > 1) {
        return;
    }
    try {
        for (; !steps_.empty(); steps_.pop_front()) {
            steps_.front()();
        }
    } catch (...) {
        // A step left in the queue would make every later call believe that one is still running,
        // and nothing would run again.
        steps_.clear();
        throw;
    }
}

bool Walk::can_show() const {
    const HookEntry* hook = map.loaded();
    return hook != nullptr && serving_.providers.provider_ready(hook->p) &&
           serving_.providers.offers(hook->p, kind_of(hook->ty).show);
}

void Walk::show() {
    // Kept from before the call, because the adapter may cause the counter to move while it shows.
    // The show is then still counted for the right entry.
    const std::size_t position = map.counter;
    if (const HookEntry* hook = map.current()) {
        serving_.providers.call(kind_of(hook->ty).show, *hook);
        map.record_show(position, serving_.debug);
    }
}

void Walk::for_each_hook(Operation operation, std::optional<Operation> fallback) {
    // Goes through a copy, so a call that changes the map's hooks cannot upset the loop.
    for (const HookEntry& hook : std::vector(map.hooks)) {
        if (!serving_.providers.call(operation, hook) && fallback) {
            serving_.providers.call(*fallback, hook);
        }
    }
}

}  // namespace lib_ads
