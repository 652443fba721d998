#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/ref.hpp"
#include "engine/display/shapes.hpp"
#include "lib_ads/hook_entry.hpp"
#include "lib_ads/house/creative_loader.hpp"
#include "lib_ads/house/creative_view.hpp"
#include "lib_ads/house/protocol.hpp"
#include "shell/log.hpp"

namespace lib_ads::house {

/// The name of the native event by which the controller reports, as an ad network's plug-in would.
/// Its `status` is "loaded", "noads", "displayed", "display_error", "clicked" or "closed".
inline constexpr const char* status_event = "ZenoriAdsEvent";

/// Loads and shows the creatives of one house-ad id, and tells the server what became of them.
///
/// In debug builds the native event "debug_close_creative" {`clicked`} closes the creative on screen.
class CreativeController {
public:
    CreativeController(shell::Shell& shell, services::ParentalGate& gate, const Protocol& protocol,
                       shell::DebugLog debug, std::optional<std::string> app_id);
    CreativeController(const CreativeController&) = delete;
    CreativeController& operator=(const CreativeController&) = delete;

    /// Starts over with a new creative. Ends in "loaded" or "noads".
    void load_creative(const HookEntry& hook);
    /// A creative is in the cache and has not been shown.
    [[nodiscard]] bool is_ready() const { return is_ready_; }
    /// Gives "displayed" or "display_error".
    void show_creative();
    /// Cancels the request in flight and stops listening.
    void destroy();

private:
    void on_loaded(const std::optional<Failure>& failure);
    void present(CreativeView& view, const Creative& creative);
    void on_close(const Creative& creative, bool clicked);
    void notify(std::string_view status, const Creative& creative, const std::optional<Failure>& failure = {});
    void notify_ad_server(std::string_view status, const Creative& creative);

    shell::Shell& shell_;
    services::ParentalGate& gate_;
    const Protocol& protocol_;
    shell::DebugLog debug_;
    std::optional<std::string> app_id_;
    std::string request_url_;
    CreativeLoader loader_;
    bool is_ready_ = false;
    engine::Owned<CreativeView> view_;
    engine::Owned<engine::Rectangle> bg_overlay_;
    engine::Subscription debug_listener_;
};

}  // namespace lib_ads::house
