#pragma once

#include "engine/core/lifetime.hpp"
#include "engine/display/object.hpp"
#include "engine/display/ref.hpp"
#include "lib_ads/banners.hpp"
#include "lib_ads/panels.hpp"
#include "lib_ads/time_rule.hpp"

namespace lib_ads {

/// What happens around a full-screen ad, be it an interstitial or a rewarded video.
class AdBreak {
public:
    AdBreak(Serving& serving, Banners& banners, Panels& panels)
        : time_rule(serving), serving_(serving), banners_(banners), panels_(panels) {}

    /// Takes the banners and panels off the screen.
    void clear_screen();
    /// Brings the banner back in a moment.
    void restore_banner();
    /// Takes an open cover away and, with `show`, opens a new one; only where the build asks for covers, or by `force`.
    void show_ad_loading_screen(bool show, bool force = false);
    /// On "itunes", silences the game when an ad starts and brings its sound back a second after the ad has `ended`.
    void on_ios_ads_event(bool ended = true);

    /// Counts a displayed ad, unless it is a house ad, and reports each milestone once per installation.
    void log_ads_displayed(const AdEvent& event);
    void set_ads_displayed_logging(bool on) { ads_displayed_logging_ = on; }
    [[nodiscard]] bool get_ads_displayed_logging() const { return ads_displayed_logging_; }

    TimeRule time_rule;

private:
    void restore_audio();

    Serving& serving_;
    Banners& banners_;
    Panels& panels_;
    engine::Owned<engine::Object> ad_loading_screen_;
    bool ads_displayed_logging_ = true;
    engine::Lifetime lifetime_;
};

}  // namespace lib_ads
