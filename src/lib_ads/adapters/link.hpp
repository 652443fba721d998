#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event_bus.hpp"
#include "engine/ports/plugins.hpp"
#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {

/// An adapter's way to its network in this edition: the plug-in, a bridge or nothing. Without one, calls do nothing.
class Link {
public:
    Link(shell::Shell& shell, const AdsUtils& utils, const Network& network);

    [[nodiscard]] bool exists() const { return target_ != nullptr; }
    [[nodiscard]] bool is_plugin() const { return exists() && bridge_operation_.empty(); }
    [[nodiscard]] bool is_bridge() const { return exists() && !is_plugin(); }
    [[nodiscard]] bool offers(std::string_view call) const;

    /// Null when the call has no result or cannot be made.
    engine::Json call(std::string_view call, engine::Json args);
    /// A question whose last argument, added here, is a listener. The answer is the native event that bears the load
    /// name, with the fields `call` and `loaded`. Asking again replaces the question before.
    void ask_later(std::string_view question, engine::Json args, std::function<void(bool loaded)> on_answer);

private:
    engine::EventBus& bus_;
    std::string load_name_;
    std::string_view bridge_operation_;
    std::unique_ptr<engine::Plugin> windows_bridge_;
    engine::Plugin* target_ = nullptr;
    std::map<std::string, engine::Subscription> questions_;
};

}  // namespace lib_ads::adapters
