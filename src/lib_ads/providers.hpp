#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scheduler.hpp"
#include "lib_ads/adapter.hpp"
#include "lib_ads/serving_plan.hpp"
#include "shell/log.hpp"

namespace lib_ads {

/// The adapter table. Adapters stay loaded for the run; whether they have been started counts for one initialisation.
class Providers {
public:
    using Decorator = std::function<std::unique_ptr<Adapter>(std::unique_ptr<Adapter>)>;

    Providers(engine::Scheduler& scheduler, shell::DebugLog debug, AdapterFactory factory);

    /// Replaces the table, loading the adapters that it names for the first time. None counts as started.
    void assign(const std::vector<ProviderStart>& starts);
    /// Starts the adapters one second apart, the first on the next turn. Answers the delay of the last.
    engine::Duration init_providers();
    void cancel_timers() { timers_.clear(); }

    [[nodiscard]] bool provider_ready(const std::string& provider) const { return initialized_.contains(provider); }
    [[nodiscard]] bool offers(const std::string& provider, Operation operation) const;
    /// Runs a load, show, hide or destroy operation of the entry's adapter; false when that does not offer it.
    /// The entry is copied, because the adapter's answer may change the road map while the call is still running.
    bool call(Operation operation, HookEntry hook);
    [[nodiscard]] bool is_rewarded_video_ready(HookEntry hook);
    /// Hands the event to every adapter loaded so far.
    void forward(const engine::SystemEvent& event);

    /// For debugging: puts what `wrap` makes of a loaded adapter in its place.
    void decorate(const std::string& provider, const Decorator& wrap);

private:
    engine::Scheduler& scheduler_;
    shell::DebugLog debug_;
    AdapterFactory factory_;
    std::map<std::string, std::unique_ptr<Adapter>> adapters_;
    std::vector<ProviderStart> starts_;
    std::set<std::string> initialized_;
    std::vector<engine::Timer> timers_;
};

}  // namespace lib_ads
