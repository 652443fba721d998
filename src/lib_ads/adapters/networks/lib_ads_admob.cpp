/*
 * Describes AdMob for two kinds of link, a plug-in and a bridge with its own shorter list of
 * commands, and supplies an adapter that evens out the difference. The plug-in answers inside the
 * call, while the bridge's answers reach a callback given to `ask_bridge`. Those callbacks either
 * send the show that was waiting or store the readiness in `rewarded_video_preloaded_`. System
 * events become pause, resume and destroy commands for the bridge, and a resume also refreshes the
 * readiness.
 */
#include "lib_ads/adapters/networks/lib_ads_admob.hpp"

#include "engine/core/json.hpp"
#include "shell/shell.hpp"

namespace lib_ads::adapters {
namespace {

using engine::Json;

constexpr double default_banner_height = 50;

// Null when the ads utility has no test devices.
Json test_devices(const Sources& from) {
    const auto* devices = from.utils.get_test_devices();
    return devices != nullptr ? Json(*devices) : Json();
}

// A hook without a banner size asks for "CALCULATED".
Json named_size(const Sources& from) {
    return from.hook.banner_size.value_or("CALCULATED");
}

// Without a width in the hook, the whole visible width of the screen is used.
Json width(const Sources& from) {
    return engine::json::number(from.hook.banner_width.value_or(from.shell.engine.screen.visible().width()));
}

Json height(const Sources& from) {
    return engine::json::number(from.hook.banner_height.value_or(default_banner_height));
}

/// In pixels.
Json top_offset(const Sources& from) {
    const bool on_itunes = from.shell.settings.targetPlatform == shell::Edition::itunes;
    return on_itunes ? 0 : from.shell.engine.device.info().safe_insets.top;
}

// The arguments go by position, so a setting that is off leaves `absent` in its place instead of
// shortening the list: `y_align` is sixth for a banner under any settings. There is no step for
// showing an interstitial or for rewarded readiness; `AdmobAdapter` covers both.
Bridge windows_commands(const shell::Settings& settings) {
    const Arg mode = settings.ads_test_mode ? "test" : "production";
    const Arg child = settings.child_directed ? Arg("child_directed") : absent;
    // Unlike the other loads, a banner gets the word "no" when the setting is off.
    const Arg banner_child = settings.child_directed ? "child_directed" : "no";
    const Arg dff = settings.dff ? Arg("dff") : absent;
    return {"Admob",
            {
                {load_interstitial, {"load_interstitial", {need(pid), mode, child, dff}}},
                {load_rewarded_video, {"load_video", {need(pid), mode, child, dff}}},
                {show_rewarded_video, {"show_video"}},
                {load_banner, {"load_banner", {need(pid), mode, banner_child, dff, absent, y_align}}},
                {show_banner, {"show_banner"}},
                {hide_banner, {"hide_banner"}},
            }};
}

// Takes over the interstitial rows apart from "clicked". The analytics are blanked because
// `report` would otherwise count native ads under the interstitial actions.
EventTable native_ad_events() {
    EventTable table{"native_ad", AdEventName::native_ad_event, interstitial_events().without("clicked").rows};
    for (Translation& row : table.rows) {
        row.analytics = {};
    }
    return table;
}

}  // namespace

Network admob(const shell::Settings& settings) {
    const Call set_test_devices{"set_test_devices", {test_devices}};
    // The two values from `settings` are fixed when the network is described, while sources such
    // as `width` and `top_offset` are worked out anew for each call.
    const Call banner{"load_banner",
                      {need(pid), test_mode, settings.child_directed, settings.dff, y_align, orientation, named_size,
                       width, height, top_offset}};
    return {
        .start = {.follow_ups = {set_test_devices}},
        .steps =
            {
                {init, {"init", {need(sid), gdpr_consent, gdpr_request}}},
                {load_interstitial, {"load_interstitial", {need(pid)}}},
                {show_interstitial, {"show_interstitial"}, {"is_interstitial_loaded"}},
                {load_rewarded_video, {"load_video", {need(pid)}}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
                {show_rewarded_video, {"show_video"}},
                {load_banner, banner},
                {show_banner, {"show_banner"}},
                {hide_banner, {"hide_banner"}},
                {destroy_banner, {"destroy_banner", {}, "admob.destroy_banner not implemented"}},
            },
        .hears_system_events = true,
        .bridge = windows_commands(settings),
        .reporting = {.loads = with_identifiers},
        .events = {interstitial_events(), rewarded_events(), banner_events(), native_ad_events()},
        .panel = {{
            {"set test devices", set_test_devices},
            {"list test devices", {"list_test_devices"}},
            {"clear test devices", {"clear_test_devices"}},
        }},
        .adapter = make<AdmobAdapter>,
    };
}

void AdmobAdapter::show_interstitial(const HookEntry& hook) {
    NetworkAdapter::show_interstitial(hook);
    // On a plug-in the base call has done all the work and this does nothing. On a bridge the base
    // call only announces, and the show goes out once the bridge has answered true.
    ask_bridge("isLoaded", [this](bool loaded) {
        debug_("is loaded: {}", loaded);
        if (loaded) {
            send({"show_interstitial"});
        }
    });
}

void AdmobAdapter::load_rewarded_video(const HookEntry& hook) {
    // The old readiness is dropped only when a load will really be asked for: without a `pid` the
    // bridge's load step isn't sent.
    if (link_.is_bridge() && hook.pid) {
        rewarded_video_preloaded_ = false;
    }
    NetworkAdapter::load_rewarded_video(hook);
}

bool AdmobAdapter::is_rewarded_video_ready(const HookEntry& hook) {
    // Called on every link for its announcement. Its result is used only with a plug-in, since the
    // bridge has no readiness step and would give false each time.
    const bool plugins_answer = NetworkAdapter::is_rewarded_video_ready(hook);
    return link_.is_plugin() ? plugins_answer : rewarded_video_preloaded_;
}

void AdmobAdapter::onSystemEvent(const engine::SystemEvent& event) {
    using enum engine::SystemEvent::Type;
    NetworkAdapter::onSystemEvent(event);
    if (event.type == exit) {
        destroy_admob();
    } else if (event.type == suspend) {
        pause_admob(true);
    } else if (event.type == resume) {
        pause_admob(false);
        // Follows the resume command, so the bridge hears that it is running again before it is
        // asked.
        is_rewarded_video_ready_check_async();
    }
}

void AdmobAdapter::is_rewarded_video_ready_check_async() {
    debug_("is_rewarded_video_ready_check_async");
    // A plug-in's answer is stored at once. On a bridge the old value stands until the callback
    // runs, and without either link it stays as it is.
    if (link_.is_plugin()) {
        rewarded_video_preloaded_ = send({"is_video_loaded"});
    }
    ask_bridge("isVideoLoaded", [this](bool loaded) { rewarded_video_preloaded_ = loaded; });
}

void AdmobAdapter::pause_admob(bool paused) {
    tell_bridge("pause_admob", paused ? "on_pause" : "on_resume");
}

void AdmobAdapter::destroy_admob() {
    tell_bridge("destroy_admob", "on_destroy");
}

void AdmobAdapter::load_native_ad(const HookEntry& hook) {
    send_native_ad("load_native_ad", hook);
}

void AdmobAdapter::show_native_ad(const HookEntry& hook) {
    send_native_ad("show_native_ad", hook);
}

// Off a bridge the callback is dropped without being run, so callers must not count on an answer.
void AdmobAdapter::ask_bridge(std::string_view command, std::function<void(bool)> on_answer) {
    if (link_.is_bridge()) {
        link_.ask_later(command, Json::array({nullptr, nullptr, nullptr, nullptr}), std::move(on_answer));
    }
}

// The name serves as both debug line and call. The line is written on any link, but the call needs
// a plug-in and a `pid`.
void AdmobAdapter::send_native_ad(std::string_view call, const HookEntry& hook) {
    debug_(call);
    const shell::Settings& settings = shell_.settings;
    if (link_.is_plugin()) {
        send({call, {need(pid), test_mode, settings.child_directed, settings.dff, y_align, orientation}}, hook);
    }
}

}  // namespace lib_ads::adapters
