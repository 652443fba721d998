/*
 * Chooses which interstitial entry to load next, with a reserved place for house ads. run tries
 * candidates until one passes its tests, and falls back to backfill when a whole walk fails with
 * no entry capped. The on_ methods take in what became of an ad and move the slot or end backfill,
 * which changes the candidates of the next run.
 */
#include "lib_ads/interstitial_walk.hpp"

namespace lib_ads {

InterstitialWalk::End InterstitialWalk::run() {
    while (true) {
        const bool at_slot = house_ad_at_slot();
        if (at_slot) {
            debug_("WARNING: found xp position at: {}", slot());
        }
        // After two network ads have been displayed the slot is 3. A house ad there is tried ahead
        // of the walk's own next position.
        if (move_to(at_slot ? slot() : map.next_position())) {
            if (passes_tests(at_slot)) {
                load();
                return End::loading;
            }
        } else if (map.any_capped()) {
            // Caps are looked at before backfill, so a capped entry ends the walk and backfill
            // starts only when none is.
            return End::pass_over;
        } else if (xp_backfill_mode_) {
            return End::no_fill;
        } else {
            debug_("WARNING: enabling xp backfill mode");
            // Backfill switches the slot rule off, so the second walk tests house ads like other
            // entries. As the mode is now set, a second failure ends in no_fill and the loop
            // cannot repeat endlessly.
            xp_backfill_mode_ = true;
            map.restart_walk();
        }
    }
}

bool InterstitialWalk::house_ad_at_slot() const {
    const HookEntry* hook = map.at(slot());
    return slot_rule_holds() && hook != nullptr && hook->p == house_provider;
}

bool InterstitialWalk::passes_tests(bool at_slot) {
    if (!slot_rule_holds() || map.current()->p != house_provider) {
        return examine() == Obstacle::none;
    }
    if (!at_slot) {
        debug_("WARNING: skip xp ad on non xp position - hook id: {} xp pos: {}", map.counter, slot());
        return false;
    }
    const Obstacle obstacle = examine();
    if (obstacle == Obstacle::cap) {
        give_up_slot();
    } else if (obstacle != Obstacle::none) {
        // The slot will be the next candidate too, so a walk that began elsewhere would never come round.
        map.starting_id = map.counter;
    }
    return obstacle == Obstacle::none;
}

void InterstitialWalk::give_up_slot() {
    ++xp_position_counter_;
    map.restart_walk();
}

void InterstitialWalk::reset_slot() {
    xp_position_counter_ = 0;
    xp_backfill_mode_ = false;
}

void InterstitialWalk::disable_xp_backfill_mode() {
    debug_("WARNING: disabling xp backfill mode");
    map.clear_shown_counts();
    reset_slot();
}

void InterstitialWalk::on_fill(const std::string& provider) {
    // A network ad that fills during backfill brings the slot rule back, with the slot at the top
    // and the shown counts cleared.
    if (xp_counted_mode && xp_backfill_mode_ && provider != house_provider) {
        disable_xp_backfill_mode();
    }
    debug_("reset interstitial preload counter");
    map.starting_id.reset();
}

void InterstitialWalk::on_no_fill(const std::string& provider) {
    if (slot_rule_holds() && provider == house_provider) {
        give_up_slot();
    }
}

void InterstitialWalk::on_displayed(const std::string& provider) {
    if (slot_rule_holds() && provider != house_provider) {
        // The slot moves inside the argument of the log call, so that line cannot be dropped
        // without keeping the increment.
        debug_("xp_position_counter: {}", ++xp_position_counter_);
    }
}

}  // namespace lib_ads
