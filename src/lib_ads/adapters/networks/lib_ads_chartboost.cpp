/*
 * Describes the network as a table of steps, identifiers and event names, and supplies the adapter
 * for what a table cannot express. That adapter checks for a loaded ad before showing an
 * interstitial, answers a rewarded load itself where the plug-in cannot, and passes exit, suspend
 * and resume on to the bridge. Its overrides of the rewarded load and of the system events call
 * the base class first, while its interstitial show replaces the base version entirely.
 */
#include "lib_ads/adapters/networks/lib_ads_chartboost.hpp"

#include "engine/core/native_event.hpp"
#include "shell/shell.hpp"

namespace lib_ads::adapters {

Network chartboost(const shell::Settings&) {
    // The main table and the bridge share these two steps, so a change here reaches both.
    const Step load{load_interstitial, {"load"}};
    const Step show{show_interstitial, {"show"}, {"isLoaded"}};
    return {
        .start = {.reports = with_identifiers},
        .steps =
            {
                {init, {"init", {need(pid), need(sid)}}},
                load,
                show,
                {load_rewarded_video, {"load_video"}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
                {show_rewarded_video, {"show_video"}},
            },
        .hears_system_events = true,
        .bridge = Bridge{"Chartboost", {load, show}},
        .events = {interstitial_events().with(noads_without_info), rewarded_events()},
        .adapter = make<ChartboostAdapter>,
    };
}

void ChartboostAdapter::show_interstitial(const HookEntry&) {
    const bool loaded = isLoaded();
    debug_("show_interstitial {}", loaded);
    // The show is reported even when nothing is loaded; only the "show" call depends on the
    // answer.
    report("interstitial_show");
    if (loaded) {
        send({"show"});
    }
}

void ChartboostAdapter::load_rewarded_video(const HookEntry& hook) {
    NetworkAdapter::load_rewarded_video(hook);
    // The link is asked what it offers only if it is a plug-in.
    if (!link_.is_plugin() || !link_.offers("load_video")) {
        shell_.engine.bus.dispatch(engine::NativeEvent{
            network_.event, {{"provider", network_.key}, {"type", rewarded_type}, {"status", "noads"}}});
    }
}

void ChartboostAdapter::onSystemEvent(const engine::SystemEvent& event) {
    using enum engine::SystemEvent::Type;
    NetworkAdapter::onSystemEvent(event);
    if (event.type == exit) {
        on_destroy();
    } else if (event.type == suspend || event.type == resume) {
        // Suspend gives true and resume gives false, so one call covers both.
        on_pause(event.type == suspend);
    }
}

bool ChartboostAdapter::isLoaded() {
    debug_("isLoaded");
    return send({"isLoaded"});
}

void ChartboostAdapter::on_pause(bool paused) {
    tell_bridge("on_pause", paused ? "on_pause" : "on_resume");
}

void ChartboostAdapter::on_destroy() {
    tell_bridge("on_destroy", "destroy");
}

}  // namespace lib_ads::adapters
