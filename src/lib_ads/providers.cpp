/*
 * Keeps the network adapters by provider name, starts them in turn and passes operations on to
 * them. `assign` loads what is new and forgets which networks were started; `init_providers` then
 * sets a timer for each one that can be started, and the timer marks it as ready. Operations look
 * the adapter up by the entry's `p` and first ask whether it offers them. Entries are never taken
 * out of the adapter table, so timers can find theirs by name later on.
 */
#include "lib_ads/providers.hpp"

#include <chrono>
#include <stdexcept>

namespace lib_ads {
namespace {

/// Starting a network is heavy work: they take turns, so that the game stays smooth.
constexpr engine::Duration start_step = std::chrono::seconds(1);

void perform(Adapter& adapter, Operation operation, const HookEntry& hook) {
    switch (operation) {
        case Operation::load_interstitial: return adapter.load_interstitial(hook);
        case Operation::show_interstitial: return adapter.show_interstitial(hook);
        case Operation::load_video: return adapter.load_video(hook);
        case Operation::show_video: return adapter.show_video(hook);
        case Operation::load_rewarded_video: return adapter.load_rewarded_video(hook);
        case Operation::show_rewarded_video: return adapter.show_rewarded_video(hook);
        case Operation::load_banner: return adapter.load_banner(hook);
        case Operation::show_banner: return adapter.show_banner(hook);
        case Operation::hide_banner: return adapter.hide_banner(hook);
        case Operation::destroy_banner: return adapter.destroy_banner(hook);
        case Operation::load_panel: return adapter.load_panel(hook);
        case Operation::show_panel: return adapter.show_panel(hook);
        case Operation::hide_panel: return adapter.hide_panel(hook);
        // These three do not fit the common form of a call with a hook entry and no result, so
        // they are called elsewhere and end in the throw here.
        case Operation::init:
        case Operation::is_rewarded_video_ready:
        case Operation::onSystemEvent: break;
    }
    throw std::logic_error("not an operation on a hook entry");
}

}  // namespace

Providers::Providers(engine::Scheduler& scheduler, shell::DebugLog debug, AdapterFactory factory)
    : scheduler_(scheduler), debug_(std::move(debug)), factory_(std::move(factory)) {}

void Providers::assign(const std::vector<ProviderStart>& starts) {
    starts_ = starts;
    initialized_.clear();
    for (const ProviderStart& start : starts) {
        if (adapters_.contains(start.provider)) {
            continue;
        }
        // A null from the factory leaves the provider out of the table. `offers` is then false for
        // it, and `init_providers` reports it as failed.
        if (auto adapter = factory_(start.provider)) {
            adapters_[start.provider] = std::move(adapter);
        }
    }
}

engine::Duration Providers::init_providers() {
    // Starts the sequence afresh, and empties the list whose size serves as the turn number below.
    cancel_timers();
    engine::Duration delay{};
    for (const ProviderStart& start : starts_) {
        if (!offers(start.provider, Operation::init)) {
            debug_("provider initialization failed: {}", start.provider);
            continue;
        }
        // Only networks that got a timer count, so a skipped one leaves no gap: with A, B and C
        // where B has no `init`, A starts after 0 s, C after 1 s, and 1 s is returned.
        delay = start_step * static_cast<double>(timers_.size());
        // `start` is captured by copy, because `assign` may replace `starts_` before the timer
        // fires.
        timers_.push_back(scheduler_.after(delay, [this, start] {
            adapters_.at(start.provider)->init(start.init_params);
            // Ready means that `init` has returned, not that the network has reported anything.
            initialized_.insert(start.provider);
        }));
    }
    return delay;
}

bool Providers::offers(const std::string& provider, Operation operation) const {
    const auto found = adapters_.find(provider);
    return found != adapters_.end() && found->second->offers(operation);
}

bool Providers::call(Operation operation, HookEntry hook) {
    if (!offers(hook.p, operation)) {
        return false;
    }
    perform(*adapters_.at(hook.p), operation, hook);
    // True says that the adapter was asked, not that the load or show succeeded.
    return true;
}

bool Providers::is_rewarded_video_ready(HookEntry hook) {
    return offers(hook.p, Operation::is_rewarded_video_ready) && adapters_.at(hook.p)->is_rewarded_video_ready(hook);
}

void Providers::forward(const engine::SystemEvent& event) {
    for (const auto& [provider, adapter] : adapters_) {
        if (adapter->offers(Operation::onSystemEvent)) {
            adapter->onSystemEvent(event);
        }
    }
}

void Providers::decorate(const std::string& provider, const Decorator& wrap) {
    if (const auto found = adapters_.find(provider); found != adapters_.end()) {
        // `wrap` receives ownership and must give an adapter back, as the table holds no null
        // entries.
        found->second = wrap(std::move(found->second));
    }
}

}  // namespace lib_ads
