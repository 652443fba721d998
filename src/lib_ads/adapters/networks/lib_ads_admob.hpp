#pragma once

#include "lib_ads/adapters/network_adapter.hpp"

namespace lib_ads::adapters {

/// On "windows" there is no plug-in to ask, and the bridge answers later: so this adapter keeps the readiness itself.
class AdmobAdapter : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void show_interstitial(const HookEntry& hook) override;
    void load_rewarded_video(const HookEntry& hook) override;
    [[nodiscard]] bool is_rewarded_video_ready(const HookEntry& hook) override;
    void onSystemEvent(const engine::SystemEvent& event) override;

    /// Brings the adapter's own readiness up to date.
    void is_rewarded_video_ready_check_async();
    /// These two concern the bridge alone.
    void pause_admob(bool paused = false);
    void destroy_admob();
    /// These two are answered with `native_ad_event`.
    void load_native_ad(const HookEntry& hook);
    void show_native_ad(const HookEntry& hook);

private:
    void ask_bridge(std::string_view command, std::function<void(bool)> on_answer);
    void send_native_ad(std::string_view call, const HookEntry& hook);
};

}  // namespace lib_ads::adapters
