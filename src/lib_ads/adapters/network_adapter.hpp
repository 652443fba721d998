#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/lifetime.hpp"
#include "lib_ads/adapter.hpp"
#include "lib_ads/adapters/link.hpp"
#include "lib_ads/adapters/network.hpp"

namespace engine {
class Group;
}

namespace lib_ads::adapters {

/// On the bus: a readiness answer that was asked for from a debug panel.
struct InfoEvent {
    std::string provider;
    std::string question;
    bool ready = false;
};

/// The adapter of any network that a `Network` describes: it turns the library's calls into calls on the plug-in, and
/// the plug-in's native events into core ad events. An operation that lacks its plug-in or an identifier does nothing,
/// and no answer comes.
class NetworkAdapter : public Adapter {
public:
    /// Loads the plug-in.
    NetworkAdapter(shell::Shell& shell, const AdsUtils& utils, Network network);

    [[nodiscard]] bool offers(Operation operation) const override;

    void init(const InitParams& params) override;
    void load_interstitial(const HookEntry& hook) override { perform(Operation::load_interstitial, hook); }
    void show_interstitial(const HookEntry& hook) override { perform(Operation::show_interstitial, hook); }
    void load_video(const HookEntry& hook) override { perform(Operation::load_video, hook); }
    void show_video(const HookEntry& hook) override { perform(Operation::show_video, hook); }
    void load_rewarded_video(const HookEntry& hook) override { perform(Operation::load_rewarded_video, hook); }
    void show_rewarded_video(const HookEntry& hook) override { perform(Operation::show_rewarded_video, hook); }
    [[nodiscard]] bool is_rewarded_video_ready(const HookEntry& hook) override;
    void load_banner(const HookEntry& hook) override { perform(Operation::load_banner, hook); }
    void show_banner(const HookEntry& hook) override { perform(Operation::show_banner, hook); }
    void hide_banner(const HookEntry& hook) override { perform(Operation::hide_banner, hook); }
    void destroy_banner(const HookEntry& hook) override { perform(Operation::destroy_banner, hook); }
    void onSystemEvent(const engine::SystemEvent& event) override;

    /// The listener of the network's native events. One with a missing or mistyped field is ignored.
    void on_adsRequest(const engine::NativeEvent& event);

    /// A developer's tool: puts a column of buttons on the stage that work the adapter by hand.
    engine::Group& test(double x, double y);

protected:
    /// The whole of an operation: `announce`, then `take_step`.
    bool perform(Operation operation, const HookEntry& hook);
    /// Writes the operation's debug line and reports its action.
    void announce(Operation operation, const HookEntry& hook);
    /// Makes the operation's call where it may be made, and answers whether the result was true.
    bool take_step(Operation operation, const HookEntry& hook);
    /// Makes the call if it has its identifiers, and answers whether the result was true.
    bool send(const Call& call, const HookEntry& hook = {}, const InitParams& params = {});
    /// An operation that concerns the bridge alone: its debug line and, on a bridge, its command.
    void tell_bridge(std::string_view line, std::string_view command);
    void report(std::string_view action) const;
    /// An answer that the adapter makes up itself.
    void answer(AdEventName name, AdAction action, bool success);

    virtual void dump(const engine::Json& native_fields) const;
    /// Hears of each of the network's events before it is translated.
    virtual void notice(std::string_view /*type*/, std::string_view /*status*/) {}

    shell::Shell& shell_;
    const AdsUtils& utils_;
    const Network network_;
    const shell::DebugLog debug_;
    Link link_;
    bool rewarded_video_preloaded_ = false;

private:
    /// The operation's step on this link, or null.
    [[nodiscard]] const Step* step_for(Operation operation) const;
    [[nodiscard]] bool passes(Gate gate, Operation operation, const Sources& sources) const;
    bool may_go_ahead(const Step& step, const HookEntry& hook);
    void translate(AdEventName name, const Translation& row, engine::Json native_fields);

    bool initialized_ = false;
    engine::Subscription native_events_;
    engine::Lifetime lifetime_;
};

/// For `Network::adapter`.
template <class Kind>
std::unique_ptr<NetworkAdapter> make(shell::Shell& shell, const AdsUtils& utils, Network network) {
    return std::make_unique<Kind>(shell, utils, std::move(network));
}

}  // namespace lib_ads::adapters
