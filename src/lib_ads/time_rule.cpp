/*
 * Decides whether an interstitial may be shown, by the time since the last one. The first question
 * of a run is settled by the entry's s flag instead. A yes restarts the clock and stamps the new
 * time into the stored data; a no leaves both as they were.
 */
#include "lib_ads/time_rule.hpp"

namespace lib_ads {

void TimeRule::set_min_time(std::optional<double> tba) {
    min_time_between_ads = tba ? Seconds(*tba) : DEFAULT_MIN_TIME_BETWEEN_ADS;
    serving_.debug("Setting MIN_TIME_BETWEEN_ADS to{}: {}", tba ? "" : " default", min_time_between_ads.count());
}

bool TimeRule::should_show_interstitial(const HookEntry& hook) {
    // Asked before the flag is set, because allows reads it. A refused first try uses up the first
    // opportunity too.
    const bool allowed = allows(hook);
    was_tried_before = true;
    if (allowed) {
        restart();
        serving_.data.stamp(AdData::Stamp::last_suspend, global_last_ad_shown);
    }
    return allowed;
}

bool TimeRule::allows(const HookEntry& hook) const {
    if (!was_tried_before) {
        serving_.debug(hook.s ? "initial show is true, force show" : "initial show is false, dont allow ad");
        return hook.s;
    }
    // The size of the gap counts, not its sign, so a last show that seems to lie an hour ahead
    // after a clock change does not block ads. With a minimum of 60, a gap of 59 is refused and 60
    // passes.
    const Seconds difference = std::chrono::abs(serving_.since(global_last_ad_shown));
    if (difference < min_time_between_ads) {
        serving_.debug("Not displaying: too small GLOBAL time difference: {} / {}", difference.count(),
                       min_time_between_ads.count());
        return false;
    }
    return true;
}

}  // namespace lib_ads
