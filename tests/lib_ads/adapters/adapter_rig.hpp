/*
 * Drives one network adapter at a time and turns what it does into short texts that tests can
 * compare. A test calls `load` or `start` first, then runs operations or raises plug-in events,
 * and reads the outcome from the recorded calls, the core ad events or the debug output. The
 * provider of the last `load` is shared state: it decides which plug-in and event name the later
 * methods use. The free functions look networks up in the listing and check that a test's table
 * covers it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lib_ads/ad_event.hpp"
#include "lib_ads/adapters/adapters.hpp"
#include "lib_ads/adapters/network_adapter.hpp"
#include "support/shell_rig.hpp"

namespace test {

using Texts = std::vector<std::string>;

/// The row of a network in the list of networks.
inline const lib_ads::adapters::Listing& listing_of(std::string_view provider) {
    const auto* listing = lib_ads::adapters::find_listing(provider);
    if (listing == nullptr) {
        // An unlisted key ends the test with its name in the message, so the callers below can use
        // the row without a null check.
        throw std::invalid_argument(fmt::format("{} is not a listed network", provider));
    }
    return *listing;
}

inline std::string plugin_of(std::string_view provider) {
    return listing_of(provider).plugin();
}

inline std::string event_of(std::string_view provider) {
    return std::string(listing_of(provider).event);
}

/// The provider key of every listed network.
inline std::set<std::string> network_keys() {
    std::set<std::string> keys;
    for (const auto& network : lib_ads::adapters::listed_networks()) {
        keys.emplace(network.key);
    }
    return keys;
}

/// A table with one row for each network names all of them and no other.
template <class Rows, class Key>
void expect_a_row_for_every_network(const Rows& rows, Key key) {
    // Sets are sorted, which `set_difference` requires, but they also merge equal keys, so a
    // duplicate row goes unnoticed. With rows for a and x and a listing of a and b, b is missing
    // and x is unknown.
    std::set<std::string> named;
    for (const auto& row : rows) {
        // `std::invoke` lets the key be a lambda or a pointer to a member such as
        // `&Expected::provider`.
        named.emplace(std::invoke(key, row));
    }
    const std::set<std::string> listed = network_keys();
    Texts missing;
    Texts unknown;
    std::ranges::set_difference(listed, named, std::back_inserter(missing));
    std::ranges::set_difference(named, listed, std::back_inserter(unknown));
    EXPECT_THAT(missing, testing::IsEmpty()) << "these networks need a row in this table";
    EXPECT_THAT(unknown, testing::IsEmpty()) << "this table has rows for networks that are not listed";
}

// The values differ from each other and from those of `full_params`, so a recorded call shows
// which identifier went into which argument.
inline const lib_ads::HookEntry full_hook{.pid = "P", .sid = "S", .tid = "T"};
inline const lib_ads::InitParams full_params{.pid = "IP", .sid = "IS", .tid = "IT"};

/// Every operation that takes a hook entry, loads before their shows.
inline void run_offered_operations(lib_ads::Adapter& adapter, const lib_ads::HookEntry& hook) {
    using lib_ads::Adapter;
    using enum lib_ads::Operation;
    // The expected texts of the tests are written in this order, so moving a row here changes
    // them. Banners are loaded, shown, hidden and destroyed last.
    for (const auto& [operation, run] : {std::pair{load_interstitial, &Adapter::load_interstitial},
                                         {show_interstitial, &Adapter::show_interstitial},
                                         {load_video, &Adapter::load_video},
                                         {show_video, &Adapter::show_video},
                                         {load_rewarded_video, &Adapter::load_rewarded_video},
                                         {show_rewarded_video, &Adapter::show_rewarded_video},
                                         {load_banner, &Adapter::load_banner},
                                         {show_banner, &Adapter::show_banner},
                                         {hide_banner, &Adapter::hide_banner},
                                         {destroy_banner, &Adapter::destroy_banner}}) {
        // An operation that is not offered is skipped without a trace, so it is simply absent from
        // the expected text.
        if (adapter.offers(operation)) {
            (adapter.*run)(hook);
        }
    }
}

/// A debug build out of test mode, where one adapter at a time is tried. Change the settings, then `load`.
class AdapterRig : public ShellRig {
public:
    explicit AdapterRig(shell::Edition edition = shell::Edition::play, const Options& options = {})
        : ShellRig(edition, true, options),
          utils(shell),
          listening_(engine.bus.listen<lib_ads::AdEvent>([this](const auto& event) { answers.push_back(event); })) {
        shell.settings.ads_test_mode = false;
    }

    template <class Kind = lib_ads::adapters::NetworkAdapter>
    Kind& load(const std::string& provider) {
        provider_ = provider;
        // The assignment destroys the adapter of an earlier `load`, and references returned for it
        // dangle from here on.
        adapter_ = lib_ads::make_network_adapter(provider, shell, utils);
        if (adapter_ == nullptr) {
            throw std::invalid_argument(fmt::format("{} has no adapter", provider));
        }
        // Asking for a `Kind` that the adapter is not throws `std::bad_cast`.
        return dynamic_cast<Kind&>(*adapter_);
    }
    /// Loaded and initialised, with what that caused forgotten.
    template <class Kind = lib_ads::adapters::NetworkAdapter>
    Kind& start(const std::string& provider) {
        Kind& adapter = load<Kind>(provider);
        adapter.init(full_params);
        // Drops the recorded calls and log lines of the start, so that the next reading begins
        // with the test's own operations.
        forget_events();
        answers.clear();
        return adapter;
    }

    // Applies to the provider loaded last, so `load` or `start` must come first.
    void set_result(const std::string& call, bool result) { plugins.set_result(plugin_of(provider_), call, result); }
    /// The plug-in raises one of its events.
    void raise(const std::string& type, const std::string& status, engine::Json fields = engine::Json::object()) {
        // `emplace` keeps a provider that the caller has put into `fields`, which lets a test send
        // a foreign one; type and status are overwritten in any case.
        fields.emplace("provider", provider_);
        fields["type"] = type;
        // Appodeal's events carry under "phase" what the others carry under "status".
        fields[provider_ == "appodeal" ? "phase" : "status"] = status;
        native(event_of(provider_), fields);
    }

    /// The plug-in's calls since the last time, separated by blanks, with ' for ".
    std::string take_calls(const std::string& plugin = {}) {
        std::string all;
        for (const std::string& call : plugin_calls(plugin.empty() ? plugin_of(provider_) : plugin)) {
            all += (all.empty() ? "" : " ") + call;
        }
        std::ranges::replace(all, '"', '\'');
        // This also forgets the log lines, so `actions` has to be read before `take_calls`.
        forget_events();
        return all;
    }
    /// The core ad events since the last time: "video_event preload true".
    Texts take_answers() {
        using enum lib_ads::AdAction;
        Texts texts;
        // The exchange leaves `answers` empty for the next reading while the loop runs over the
        // old contents.
        for (const lib_ads::AdEvent& event : std::exchange(answers, {})) {
            EXPECT_EQ(event.provider, provider_);
            // These two actions are written without an outcome: "video_event closed", but
            // "video_event preload false". An info text, if there is one, follows at the end.
            const bool has_outcome = event.action != displayed && event.action != closed;
            texts.push_back(fmt::format("{} {}{}{}", name_of(event.name), name_of(event.action),
                                        has_outcome ? fmt::format(" {}", event.success) : "",
                                        event.info ? " " + *event.info : ""));
        }
        return texts;
    }
    /// The actions handed to the ads utility, as its debug output shows them.
    [[nodiscard]] Texts actions() const {
        // A log line "[action] => init" is returned as "init".
        constexpr std::string_view mark = "[action] => ";
        Texts found;
        for (const std::string& line : log_lines()) {
            if (line.starts_with(mark)) {
                found.push_back(line.substr(mark.size()));
            }
        }
        return found;
    }

    lib_ads::AdsUtils utils;
    std::vector<lib_ads::AdEvent> answers;

private:
    std::string provider_;
    // Declared after `utils`, with which the adapter is made, so that the adapter is destroyed
    // first.
    std::unique_ptr<lib_ads::Adapter> adapter_;
    // Declared after `answers`, to which its listener writes, so that it is destroyed before that
    // vector.
    engine::Subscription listening_;
};

}  // namespace test
