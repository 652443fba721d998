#pragma once

#include "lib_ads/adapters/network_adapter.hpp"

namespace lib_ads::adapters {

/// Where the plug-in cannot load videos, a rewarded load is answered with no fill inside the call.
class ChartboostAdapter : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void show_interstitial(const HookEntry& hook) override;
    void load_rewarded_video(const HookEntry& hook) override;
    void onSystemEvent(const engine::SystemEvent& event) override;

    /// Whether an interstitial can be shown.
    [[nodiscard]] bool isLoaded();
    /// These two concern the bridge alone.
    void on_pause(bool paused = false);
    void on_destroy();
};

}  // namespace lib_ads::adapters
