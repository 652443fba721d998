#pragma once

#include <optional>

#include "lib_ads/ad_event.hpp"

namespace lib_ads {

/// On the bus: how the library's start is going.
struct LibAdsV2Event {
    enum class Phase { pre_init, init };
    enum class Result { initialized, ads_disabled };
    enum class Refusal { ads_disabled, is_simulator, no_provider_mode };

    Phase phase = Phase::pre_init;
    std::optional<Result> result;
    std::optional<Refusal> info;

    friend bool operator==(const LibAdsV2Event&, const LibAdsV2Event&) = default;
};

/// On the bus: an interstitial has closed.
struct InterstitialClose {};

/// On the bus: with `preload`, whether a video is loaded; with `playback_ended`, whether the reward is earned.
struct RewardedVideoEvent {
    AdAction action = AdAction::preload;
    bool success = false;

    friend bool operator==(const RewardedVideoEvent&, const RewardedVideoEvent&) = default;
};

}  // namespace lib_ads
