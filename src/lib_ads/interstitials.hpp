#pragma once

#include <set>
#include <string>
#include <string_view>

#include "lib_ads/ad_break.hpp"
#include "lib_ads/interstitial_walk.hpp"

namespace lib_ads {

/// Keeps one full-screen ad ready, and shows it when the game reaches a moment that the ad settings name.
class Interstitials {
public:
    struct ShowOptions {
        bool force = false;               ///< skips the time rule, and nothing else
        bool disable_panel_next = false;  ///< the next `show_panel` does nothing
    };

    Interstitials(Serving& serving, AdBreak& ad_break, Panels& panels);

    /// True when an ad was handed to its network: it counts as shown, whatever the network does next.
    bool show_interstitial(std::string_view hook_name, ShowOptions options);
    bool show_interstitial(std::string_view hook_name) { return show_interstitial(hook_name, {}); }
    /// Walks the road map. False when no entry is being loaded as a result.
    bool preload_interstitial();
    [[nodiscard]] bool is_interstitial_available() const;
    /// Counts a scene change, and shows an ad once there have been `change_scene_max_counter` of them.
    bool change_scene(std::string_view hook_name);

    void set_xp_counted_mode(bool on) { walk_.xp_counted_mode = on; }
    [[nodiscard]] bool get_xp_counted_mode() const { return walk_.xp_counted_mode; }

    void handle(const AdEvent& event);

    /// The moments at which an ad may be shown. Without any, interstitials are disabled.
    std::set<std::string, std::less<>> hook_names;
    /// From the end of an ad or of a pass to the next walk.
    Seconds preload_delay{1};
    int change_scene_max_counter;

private:
    [[nodiscard]] bool interstitials_disabled() const { return hook_names.empty(); }
    void on_answer(const AdEvent& answer);
    void on_displayed(const AdEvent& event);
    void on_closed();

    Serving& serving_;
    AdBreak& ad_break_;
    Panels& panels_;
    InterstitialWalk walk_;
    int change_scene_counter_ = 0;
};

}  // namespace lib_ads
