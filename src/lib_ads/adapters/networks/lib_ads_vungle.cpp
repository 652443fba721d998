/*
 * Describes a network and supplies an adapter that watches its loads on one edition. A load arms a
 * timer for its kind, an answer from the plug-in cancels it, and a timer that runs out asks the
 * plug-in for the state and answers in its place. At most one timer is kept for each kind.
 */
#include "lib_ads/adapters/networks/lib_ads_vungle.hpp"

#include <chrono>

#include "engine/core/json.hpp"
#include "shell/shell.hpp"

namespace lib_ads::adapters {
namespace {

constexpr auto check_delay = std::chrono::seconds(15);

// A value in the start parameters wins even when it is false; the general setting counts only when
// none is given.
engine::Json restrict_device_id(const Sources& from) {
    return from.params.restrict_device_id.value_or(from.utils.vungle_restrict_device_id);
}

// Prints the list from the same source that `init` uses.
void dump_placements(const Sources& from, const shell::DebugLog&) {
    from.shell.log.print_r(sid_list(from), "vungle placements");
}

}  // namespace

Network vungle(const shell::Settings&) {
    return {
        .start = {.explain = dump_placements},
        .steps =
            {
                {init, {"init", {need(pid), need(sid_list), gdpr_consent, gdpr_request, restrict_device_id, true}}},
                {load_interstitial, {"load_interstitial", {need(sid)}}},
                {show_interstitial, {"show_interstitial", {need(sid)}}},
                {load_rewarded_video, {"load_video", {need(sid)}}},
                {is_rewarded_video_ready, {"is_video_loaded", {need(sid)}}},
                {show_rewarded_video, {"show_video", {need(sid)}}},
            },
        .hears_system_events = true,
        .events = {interstitial_events(), rewarded_events()},
        .panel = {{{"consent status", {"get_consent_status"}}}},
        .adapter = make<VungleAdapter>,
    };
}

void VungleAdapter::load_interstitial(const HookEntry& hook) {
    load_watched(Operation::load_interstitial, interstitial_type, hook);
}

void VungleAdapter::load_rewarded_video(const HookEntry& hook) {
    load_watched(Operation::load_rewarded_video, rewarded_type, hook);
}

void VungleAdapter::onSystemEvent(const engine::SystemEvent& event) {
    NetworkAdapter::onSystemEvent(event);
    if (event.type == engine::SystemEvent::Type::exit) {
        // No kind is given, so every check is dropped. The timers call back into this adapter and
        // must not outlive it.
        set_loaded_check_timer(false);
    }
}

void VungleAdapter::set_loaded_check_timer(bool start, std::string_view kind,
                                           const std::optional<std::string>& placement) {
    if (kind.empty()) {
        debug_(start ? "timer name not specified" : "cancel all check timers");
        if (!start) {
            check_timers_.clear();
        }
        return;
    }
    // The first use of a kind creates an inactive timer here, so the code below needs no separate
    // case for it.
    engine::Timer& timer = check_timers_[std::string(kind)];
    if (timer.active()) {
        debug_("cancel timer {}", kind);
        timer.cancel();
    }
    if (start && placement) {
        // The callback keeps its own copy of the placement and a flag in place of `kind`, since
        // both arguments are only borrowed and may be gone after the delay. Without a placement
        // the old timer stays cancelled and no new one starts.
        timer = shell_.engine.scheduler.after(
            check_delay, [this, rewarded = kind == rewarded_type, placement] { check(rewarded, *placement); });
    }
}

// Either answer settles the load, so the check for that kind is cancelled and cannot answer a
// second time.
void VungleAdapter::notice(std::string_view type, std::string_view status) {
    if ((type == interstitial_type || type == rewarded_type) && (status == "loaded" || status == "noads")) {
        set_loaded_check_timer(false, type);
    }
}

void VungleAdapter::load_watched(Operation load, std::string_view kind, const HookEntry& hook) {
    announce(load, hook);
    if (link_.exists() && hook.sid && shell_.settings.targetPlatform == shell::Edition::itunes) {
        // Armed before the step is taken, so that an answer arriving during the step finds the
        // timer and cancels it. In the opposite order the timer would start after the answer and
        // give another.
        set_loaded_check_timer(true, kind, hook.sid);
    }
    take_step(load, hook);
}

void VungleAdapter::check(bool rewarded, const std::string& placement) {
    if (link_.exists()) {
        const bool loaded = send({rewarded ? "is_video_loaded" : "is_interstitial_loaded", {placement}});
        // A false reply is passed on as a failed preload, so the load does not stay open.
        answer(rewarded ? AdEventName::video_event : AdEventName::interstitial_event, AdAction::preload, loaded);
    }
}

}  // namespace lib_ads::adapters
