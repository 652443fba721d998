/*
 * Maps ad operations onto the Appodeal plug-in's `isLoaded`, `show` and `hide` calls, which take
 * the ad type as their first argument. The load steps only ask `isLoaded`, and `AppodealAdapter`
 * turns the result into an event of its own, for a banner after trying to show it. Native events
 * carry their status in `phase` and are translated by the tables of `listener_events`.
 */
#include <utility>

#include "engine/core/json.hpp"
#include "lib_ads/adapters/network_adapter.hpp"
#include "shell/shell.hpp"

namespace lib_ads::adapters {
namespace {

using engine::Json;

constexpr std::string_view rule = "--------------------------------------";

/// Null when there is none.
Json supported_types(const InitParams& params) {
    // Stays null until the first `push_back` makes an array of it. The order is that of the loop,
    // not of the parameters: rewarded video and banner give the banner name first, then the
    // rewarded one.
    Json names;
    for (const auto& [type, name] : {std::pair{AdType::banner, banner_type},
                                     {AdType::interstitial, interstitial_type},
                                     {AdType::rewarded_video, rewarded_type}}) {
        if (params.types.contains(type)) {
            names.push_back(name);
        }
    }
    return names;
}

/// Null without the app key.
Json init_options(const Sources& from) {
    // The init step marks these options as needed, so null keeps the init call from going out, and
    // the gates that ask for identifiers stay shut with it.
    if (!from.params.pid) {
        return nullptr;
    }
    Json options{{"appKey", *from.params.pid}, {"testMode", test_mode(from)}, {"autoCacheAds", true}};
    // With no types the key is left out altogether, not sent as null.
    if (Json types = supported_types(from.params); !types.is_null()) {
        options["supportedAdTypes"] = std::move(types);
    }
    return options;
}

Json banner_options(const Sources& from) {
    return {{"yAlign", y_align(from)}};
}

void dump_types(const Sources& from, const shell::DebugLog&) {
    from.shell.log.print_r(supported_types(from.params), "supported ad types:");
}

/// The plug-in caches ads by itself, so a load only asks it, and is answered inside the call.
class AppodealAdapter : public NetworkAdapter {
public:
    using NetworkAdapter::NetworkAdapter;

    void load_interstitial(const HookEntry& hook) override {
        // The event is dispatched before this method returns. Any false from `perform`, be it for
        // no cached ad or for no plug-in, is passed on as a failed preload.
        answer(AdEventName::interstitial_event, AdAction::preload, perform(Operation::load_interstitial, hook));
    }

    void load_rewarded_video(const HookEntry& hook) override {
        // `answer` goes straight to the bus and leaves `rewarded_video_preloaded_` alone.
        // Readiness doesn't suffer, since its step asks the plug-in `isLoaded` each time.
        answer(AdEventName::video_event, AdAction::preload, perform(Operation::load_rewarded_video, hook));
    }

    // A banner that is there is shown at once, and `show_banner` asks for readiness again by
    // itself. The event repeats what `isLoaded` said, not whether the show succeeded.
    void load_banner(const HookEntry& hook) override {
        const bool loaded = perform(Operation::load_banner, hook);
        if (loaded) {
            show_banner(hook);
        } else {
            debug_("banner not available - load");
        }
        answer(AdEventName::banner_event, AdAction::show, loaded);
    }

private:
    void dump(const Json& native_fields) const override {
        debug_(rule);
        NetworkAdapter::dump(native_fields);
        debug_(rule);
    }
};

// The rows for loaded, failed and clicked name an analytics action but no ad action, as a load is
// answered by the adapter itself. "playbackEnded" also copies the native `data` field into the
// event when there is one.
std::vector<EventTable> listener_events() {
    return {
        {interstitial_type,
         AdEventName::interstitial_event,
         {
             {"loaded", "interstitial_loaded"},
             {"failed", "interstitial_noads"},
             {"displayed", "interstitial_displayed", AdAction::displayed},
             {"closed", "interstitial_closed", AdAction::closed},
             {"clicked", "interstitial_clicked"},
         }},
        {rewarded_type,
         AdEventName::video_event,
         {
             {"loaded", "rewarded_loaded"},
             {"failed", "rewarded_noads"},
             {"playbackBegan", "rewarded_displayed", AdAction::displayed},
             {"playbackEnded", "rewarded_finished", AdAction::playback_ended, true, Translation::Copies::data},
             {"clicked", "rewarded_clicked"},
         }},
        {banner_type,
         AdEventName::banner_event,
         {
             {"loaded", "banner_loaded"},
             {"failed", "banner_noads"},
             {"clicked", "banner_clicked"},
         }},
    };
}

}  // namespace

Network appodeal(const shell::Settings&) {
    // Each of these two calls serves both as the load step and as the question asked before a
    // show; the rewarded one is the readiness step too.
    const Call has_interstitial{"isLoaded", {"interstitial"}};
    const Call has_rewarded{"isLoaded", {"rewardedVideo"}};
    // A start with its identifiers is reported even when there is no plug-in, but listening needs
    // both.
    return {
        .editions = Editions::everywhere,
        .at_load = {},
        .start = {.reports = with_identifiers, .listens = with_identifiers_and_plugin, .explain = dump_types},
        .steps =
            {
                {init, {"init", {listener, need(init_options)}}},
                {load_interstitial, has_interstitial},
                {show_interstitial, {"show", {"interstitial"}}, has_interstitial, "interstitial not available"},
                {load_rewarded_video, has_rewarded},
                {is_rewarded_video_ready, has_rewarded},
                {show_rewarded_video, {"show", {"rewardedVideo"}}, has_rewarded, "rewardedVideo not available"},
                {load_banner, {"isLoaded", {"banner", banner_options}}},
                {show_banner,
                 {"show", {"banner", banner_options}},
                 {"isLoaded", {"banner"}},
                 "banner not available - show"},
                {hide_banner, {"hide", {"banner"}}},
            },
        .dialect = {.status_field = "phase", .names_provider = false},
        .events = listener_events(),
        .adapter = make<AppodealAdapter>,
    };
}

}  // namespace lib_ads::adapters
