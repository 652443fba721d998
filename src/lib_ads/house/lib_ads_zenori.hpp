#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib_ads/ad_event.hpp"
#include "lib_ads/adapter.hpp"
#include "lib_ads/house/creative_controller.hpp"
#include "lib_ads/house/protocol.hpp"
#include "lib_ads/lib_ads_utils.hpp"

namespace engine {
struct NativeEvent;
}

namespace lib_ads::house {

/// The provider "zenori": the maker's own interstitials, from the house-ad server. It needs no native plug-in.
class HouseAds : public Adapter {
public:
    /// The advertising id is read now, and kept for the run.
    HouseAds(shell::Shell& shell, const AdsUtils& utils, services::ParentalGate& gate);

    [[nodiscard]] bool offers(Operation operation) const override;
    /// Makes the cache folder and sends the referrer check, until it has succeeded once. Every call ends with the
    /// native event "lib_ads_event", for a host.
    void init(const InitParams& params) override;
    /// The `pid` of the first entry loaded is the house-ad id for the whole run.
    void load_interstitial(const HookEntry& hook) override;
    void show_interstitial(const HookEntry& hook) override;
    void onSystemEvent(const engine::SystemEvent& event) override;

    /// Whether a creative is ready, which it also raises as an `is_loaded` event.
    bool is_interstitial_loaded();
    /// A developer's tool: puts a column of buttons on the stage that work the provider by hand.
    engine::Group& test(double x, double y);

private:
    /// Answers why nothing was started, if so.
    std::optional<std::string> start();
    void check_referrer();
    void on_adsRequest(const engine::NativeEvent& event);
    [[nodiscard]] bool is_ready() const { return interstitial_ && interstitial_->is_ready(); }
    void answer(AdAction action, bool success, std::optional<std::string> info = {});
    void report_not_initialized(AdAction action) { answer(action, false, "not initialized"); }
    void log(std::string_view action) const { utils_.log("ads_zenori", action); }

    shell::Shell& shell_;
    const AdsUtils& utils_;
    services::ParentalGate& gate_;
    shell::DebugLog debug_;
    Protocol protocol_;
    bool initialized_ = false;
    std::optional<CreativeController> interstitial_;
    engine::Subscription listener_;
    engine::Request referrer_request_;
    engine::Owned<engine::Group> test_panel_;
};

}  // namespace lib_ads::house
