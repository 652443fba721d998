#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/core/lifetime.hpp"
#include "lib_ads/rewarded_videos.hpp"

namespace lib_ads {

/// Stands in for the ad networks in the desktop simulator: every load succeeds, and every show is a test ad.
class SimulatedAds {
public:
    SimulatedAds(Serving& serving, RewardedVideos& videos);

    /// A simulated adapter; the house ads, which need no plug-in, keep the one that `real` makes.
    std::unique_ptr<Adapter> get_lib_ads_simulated_plugin(const std::string& provider, const AdapterFactory& real);

    /// Answers a load after `delay`.
    void preload(AdType kind, bool success, const std::string& provider = {},
                 engine::Duration delay = std::chrono::seconds(2));
    /// Shows a test ad, loaded or not.
    void new_simulated_ad(AdType kind, const std::string& provider = {});

    /// Patches the library so that rewarded videos can be tried without any adapter, or takes the patch away.
    /// Outside the simulator it needs `force`. False in a release build.
    bool load_simulated_ads(bool force = false, bool on = true);

private:
    class SimulatedAdapter;

    [[nodiscard]] bool loaded() const { return videos_.patch.has_value(); }
    void raise(AdType kind, const std::string& provider, AdAction action, bool success = false);
    void finish(AdType kind, bool success);

    Serving& serving_;
    RewardedVideos& videos_;
    shell::DebugLog debug_;
    std::map<AdType, bool> ready_;
    engine::Lifetime lifetime_;
};

}  // namespace lib_ads
