#pragma once

#include <map>
#include <optional>
#include <string>

#include "lib_ads/adapters/network_adapter.hpp"

namespace lib_ads::adapters {

/// On "itunes" the plug-in may leave a load unanswered, so the adapter asks it after a while and answers itself.
class VungleAdapter : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void load_interstitial(const HookEntry& hook) override;
    void load_rewarded_video(const HookEntry& hook) override;
    void onSystemEvent(const engine::SystemEvent& event) override;

    /// Cancels the check of a kind ("interstitial" or "rewardedVideo") and, with `start` and a placement, arms it anew.
    /// Without `start` and a kind, cancels every check.
    void set_loaded_check_timer(bool start, std::string_view kind = {},
                                const std::optional<std::string>& placement = {});

private:
    void notice(std::string_view type, std::string_view status) override;
    void load_watched(Operation load, std::string_view kind, const HookEntry& hook);
    void check(bool rewarded, const std::string& placement);

    std::map<std::string, engine::Timer> check_timers_;
};

}  // namespace lib_ads::adapters
