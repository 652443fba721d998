#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib_ads/adapter.hpp"
#include "lib_ads/adapters/call.hpp"
#include "lib_ads/adapters/event_table.hpp"
#include "shell/settings.hpp"

namespace lib_ads::adapters {

class NetworkAdapter;
using enum Operation;

/// What an operation of an adapter does with the plug-in.
struct Step {
    Operation operation;
    Call call;
    /// The call is made only when this answers true. For a rewarded show the default is `is_rewarded_video_ready`.
    Call asks;
    std::string_view if_not_ready;  ///< a debug line; "{pid}" stands for the hook's
};

/// Where a network's plug-in is loaded. All but `everywhere` also need the setting `nativePlugins`.
enum class Editions { android, android_and_itunes, everywhere };

/// The way to a network in editions that lack its plug-in: on "windows", the Windows ad bridge.
struct Bridge {
    std::string_view operation;  ///< the bridge's one operation for this network; a call's name is its first argument
    std::vector<Step> steps;     ///< in place of the network's own
    bool on_itunes = false;      ///< "itunes" goes through the iOS bridge library
};

/// What must be there for a part of `init` to happen.
struct Gate {
    bool identifiers = false;
    bool plugin = false;
};
inline constexpr Gate with_identifiers{.identifiers = true};
inline constexpr Gate with_identifiers_and_plugin{.identifiers = true, .plugin = true};

/// What `init` does around the step of that name.
struct InitRules {
    std::string line = "init";  ///< the debug line
    Gate reports;               ///< "init" goes to the ads utility
    Gate settles;               ///< later calls do nothing
    Gate listens;               ///< native events are heard
    /// Writes the network's own debug output, whenever "init" is reported.
    void (*explain)(const Sources& from, const shell::DebugLog& debug) = nullptr;
    std::vector<Call> follow_ups;
};

/// When loads and shows hand their actions to the ads utility, and under which names.
struct Reporting {
    Gate loads;
    Gate shows;
    std::string_view video_load = "video_load";  ///< of the skippable video
    std::string_view video_show = "video_show";
};

/// The form of a network's native ad events.
struct Dialect {
    std::string dump_label;  ///< by default the key in capitals and " ADS EVENT:"
    std::string_view status_field = "status";
    bool names_provider = true;        ///< an event that names another provider, or none, is ignored
    std::string_view other_type_line;  ///< a debug line, followed by the type, for a type without a table
};

/// What a network's debug panel has beyond the buttons for its operations.
struct PanelExtras {
    struct Button {
        std::string label;
        Call call;
    };

    std::vector<Button> buttons;
    bool raises_info_event = false;  ///< with each readiness answer
};

/// All that sets one ad network apart; `NetworkAdapter` does the rest.
struct Network {
    // These three are filled in from the network's row in `adapters.cpp`.
    std::string key;     ///< the provider key
    std::string plugin;  ///< its load name
    std::string event;   ///< the name of its native ad events
    Editions editions = Editions::android_and_itunes;
    Call at_load{"SetDebugMode", {debug_mode}};
    InitRules start;
    /// The adapter offers these operations. Where rewarded videos have no step `is_rewarded_video_ready`, the adapter
    /// goes by the last answer to a load.
    std::vector<Step> steps;
    bool asks_before_rewarded = true;
    bool hears_system_events = false;
    std::optional<Bridge> bridge;
    Reporting reporting;
    Dialect dialect;
    std::vector<EventTable> events;
    PanelExtras panel;
    /// For a network with behaviour of its own: `make<ItsAdapter>`.
    std::unique_ptr<NetworkAdapter> (*adapter)(shell::Shell&, const AdsUtils&, Network) = nullptr;
};

/// The step for an operation, or null.
const Step* find_step(const std::vector<Step>& steps, Operation operation);

/// Two buttons that make a call, with true and with false.
std::vector<PanelExtras::Button> on_and_off(const std::string& label, std::string_view call);

}  // namespace lib_ads::adapters
