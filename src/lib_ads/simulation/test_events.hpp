#pragma once

#include <optional>
#include <string>

#include "engine/core/lifetime.hpp"
#include "lib_ads/serving.hpp"

namespace lib_ads {

/// Lets a developer play the part of a network by hand. It does nothing in a release build.
class TestEvents {
public:
    explicit TestEvents(Serving& serving) : serving_(serving) {}

    /// Raises a unit's core ad event after `delay`, in place of one that is still pending. The provider is by default
    /// the one that the unit awaits.
    void dispatch(Unit unit, AdAction action, bool success = false, std::optional<std::string> provider = {},
                  engine::Duration delay = {});
    /// In simulated-ads mode: from now on a loaded adapter's interstitials and rewarded videos are loaded by an alert
    /// that asks for the answer, and shown as a plain panel that a touch closes.
    void inject(const std::string& provider);

private:
    class InjectedAdapter;

    /// Lets the developer choose the `success` of an event.
    void ask(std::string title, std::string message, Unit unit, AdAction action, const std::string& provider);
    void ask_for_answer(std::string title, Unit unit, const HookEntry& hook);
    void show_panel(Unit unit, const std::string& provider);

    Serving& serving_;
    engine::Timer pending_;
    engine::Lifetime lifetime_;
};

}  // namespace lib_ads
