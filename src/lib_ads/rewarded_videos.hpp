#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lib_ads/ad_break.hpp"
#include "lib_ads/walk.hpp"

namespace lib_ads {

/// Videos that the player watches for a reward. The host hears of them through `RewardedVideoEvent`.
class RewardedVideos {
public:
    struct Readiness {
        bool ready = false;
        std::string reason;  ///< why not; meaningless when ready

        friend bool operator==(const Readiness&, const Readiness&) = default;
    };
    /// Stands in for two of the operations, for the ad simulation.
    struct Patch {
        std::function<bool()> is_video_ready;
        std::function<void()> show_video;
    };
    using HookName = std::optional<std::string>;

    RewardedVideos(Serving& serving, AdBreak& ad_break);

    /// Walks the road map. False when no entry is being loaded as a result.
    bool preload_video();
    /// Shows the loaded video, if there is one, and counts it against the limits of `hook_name`.
    void show_video(const HookName& hook_name = {});
    /// Unless it is only a `check`, a network that has no video after all is soon asked again.
    Readiness is_video_ready(const HookName& hook_name = {}, bool check = false);
    Readiness check_is_video_ready(const HookName& hook_name = {}) { return is_video_ready(hook_name, true); }

    void handle(const AdEvent& event);

    bool auto_load_video = true;
    /// A host's say on whether videos may be loaded now.
    std::function<bool()> check_allow_video_ads;
    /// From a failed answer, or the end of a video or of a pass, to the next step of the walk.
    Seconds preload_delay;
    std::optional<Patch> patch;

private:
    using Reason = std::optional<std::string>;

    Reason why_not_loaded(bool check);
    Reason why_not_allowed(const std::string& hook_name);
    void on_answer(const AdEvent& answer);
    void end_playback(bool rewarded);
    void load_again_soon();

    Serving& serving_;
    AdBreak& ad_break_;
    Walk walk_;
    bool rewarded_video_success_ = false;
};

}  // namespace lib_ads
