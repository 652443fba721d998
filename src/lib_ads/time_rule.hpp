#pragma once

#include <optional>

#include "lib_ads/serving.hpp"

namespace lib_ads {

/// Keeps interstitials apart, and away from the start of the run.
class TimeRule {
public:
    static constexpr Seconds DEFAULT_MIN_TIME_BETWEEN_ADS{60};

    explicit TimeRule(Serving& serving) : serving_(serving) {}

    /// Takes the time between ads from a document's `tba`.
    void set_min_time(std::optional<double> tba);
    /// Whether `hook` may be shown now; a yes counts as a show. The run's first opportunity goes by the entry alone.
    bool should_show_interstitial(const HookEntry& hook);
    /// Counts the time between ads from now.
    void restart() { global_last_ad_shown = serving_.now(); }

    Seconds min_time_between_ads = DEFAULT_MIN_TIME_BETWEEN_ADS;
    engine::EpochSeconds global_last_ad_shown = 0;
    bool was_tried_before = false;  ///< the first opportunity is used up

private:
    [[nodiscard]] bool allows(const HookEntry& hook) const;

    Serving& serving_;
};

}  // namespace lib_ads
