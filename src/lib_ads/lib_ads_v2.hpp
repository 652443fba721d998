#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "lib_ads/host_events.hpp"
#include "lib_ads/interstitials.hpp"
#include "lib_ads/pre_init.hpp"
#include "lib_ads/rewarded_videos.hpp"
#include "lib_ads/settings_source.hpp"
#include "lib_ads/simulation/simulated_ads.hpp"
#include "lib_ads/simulation/test_events.hpp"

namespace lib_ads {

/// The ad library. It starts itself a second after it is made, and again after a long suspend; in an edition without
/// ads it then refuses, and every call stays harmless. Hosts call its units:
///
///     lib_ads::AdLibrary ads(shell, utils, make_adapter);
///     const bool shown = ads.interstitials.show_interstitial("step_5");
class AdLibrary {
public:
    /// What `set_debug_params` can change. Times are in seconds.
    struct DebugParams {
        std::optional<std::string> download_settings_url;
        std::optional<bool> get_remote_settings_disabled;
        std::optional<bool> skip_simulator_check;
        std::optional<double> interstitial_preload_after_time;
        std::optional<double> video_preload_after_time;
        std::optional<double> min_time_between_ads;  ///< until the settings are next applied
        std::optional<int> change_scene_max_counter;
        std::optional<double> interstitial_preload_delay;
        std::optional<double> video_preload_delay;
    };

    /// The session must have been loaded.
    AdLibrary(shell::Shell& shell, AdsUtils& utils, AdapterFactory factory);
    AdLibrary(const AdLibrary&) = delete;
    AdLibrary& operator=(const AdLibrary&) = delete;

    /// Reports through `LibAdsV2Event`. Does nothing while the library is initialised.
    void init();
    /// Applies the ad settings document in use, if it is valid.
    void on_settings_updated();

    /// In debug builds, applies the values that are given.
    void set_debug_params(const DebugParams& params);
    /// A developer's panel with a button for each operation, on top of the stage. Remove it before the library goes.
    engine::Group& test(double x = 0, double y = 0);

    Serving serving;
    Banners banners{serving};
    Panels panels{serving};
    AdBreak ad_break{serving, banners, panels};
    Interstitials interstitials{serving, ad_break, panels};
    RewardedVideos videos{serving, ad_break};
    SimulatedAds simulated_ads{serving, videos};
    TestEvents test_events{serving};

    /// A host's say on which providers are used, asked whenever settings are applied.
    ProviderFilter check_provider_disabled;
    bool is_eu = false;

private:
    [[nodiscard]] std::unique_ptr<Adapter> load_adapter(const std::string& provider);
    [[nodiscard]] std::optional<LibAdsV2Event::Refusal> refusal() const;
    void actual_init();
    void preload(Unit unit);
    void on_ad_event(const AdEvent& event);
    void on_system_event(const engine::SystemEvent& event);
    void restart();
    void cancel_ad_timers();

    AdsUtils& utils_;
    AdapterFactory factory_;
    const std::set<std::string> provider_list_;
    PreInit pre_init_;
    SettingsSource source_;
    engine::EpochSeconds last_suspended_ = 0;
    engine::Timer autoinit_timer_;
    engine::Subscription system_events_;
    engine::Subscription ad_events_;
    engine::Subscription ads_responses_;
};

}  // namespace lib_ads
