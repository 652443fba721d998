#pragma once

#include <cstddef>
#include <string>

#include "lib_ads/walk.hpp"

namespace lib_ads {

/// The walk over the interstitial road map, which gives the house ads a fixed place in the sequence of shows.
///
/// That place, the slot, starts at the top of the road map and moves down with every network ad displayed, and past a
/// house ad that is capped or has nothing to offer. A house ad at the slot is the first choice, and one elsewhere is
/// passed over. When a whole walk finds nothing, backfill lets house ads serve at their priority like any other.
class InterstitialWalk : public Walk {
public:
    explicit InterstitialWalk(Serving& serving) : Walk(serving, Unit::interstitial), debug_(serving.debug) {}

    enum class End {
        loading,
        pass_over,  ///< an entry has reached its cap, and a new pass is due
        no_fill,    ///< nothing can be loaded, even in backfill
    };

    /// Walks until an entry is being loaded or none is left.
    End run();
    /// Puts the slot back at the top and ends backfill.
    void reset_slot();

    void on_fill(const std::string& provider);
    void on_no_fill(const std::string& provider);
    void on_displayed(const std::string& provider);

    bool xp_counted_mode = true;  ///< with false, house ads have no slot

private:
    [[nodiscard]] bool slot_rule_holds() const { return xp_counted_mode && !xp_backfill_mode_; }
    [[nodiscard]] std::size_t slot() const { return xp_position_counter_ + 1; }
    [[nodiscard]] bool house_ad_at_slot() const;
    /// Whether the entry at `counter` is to be loaded.
    bool passes_tests(bool at_slot);
    void give_up_slot();
    void disable_xp_backfill_mode();

    const shell::DebugLog& debug_;
    std::size_t xp_position_counter_ = 0;
    bool xp_backfill_mode_ = false;
};

}  // namespace lib_ads
