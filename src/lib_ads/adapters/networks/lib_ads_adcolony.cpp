/*
 * Describes AdColony's calls, gates and events, and supplies an adapter that sends the test mode
 * when the network has started. The base class calls `notice` for a native event before
 * translating it, and a successful init leads from there to `set_test_mode`.
 */
#include "lib_ads/adapters/networks/lib_ads_adcolony.hpp"

#include "engine/core/json.hpp"
#include "shell/shell.hpp"

namespace lib_ads::adapters {
namespace {

// Prints nothing unless there are both an app `pid` and a list of zones.
void dump_zones(const Sources& from, const shell::DebugLog&) {
    if (const engine::Json zones = sid_list(from); from.params.pid && !zones.is_null()) {
        from.shell.log.print_r(zones, "adcolony zones");
    }
}

}  // namespace

Network adcolony(const shell::Settings& settings) {
    Network network{
        .start = {.explain = dump_zones},
        .steps =
            {
                {init, {"init", {need(pid), need(sid_list), gdpr_consent, gdpr_request}}},
                {load_interstitial, {"load_interstitial", {need(sid), pid}}},
                {show_interstitial, {"show_interstitial"}},
                {load_rewarded_video, {"load_video", {need(sid), pid}}},
                {is_rewarded_video_ready, {"is_video_loaded"}},
                {show_rewarded_video, {"show_video", {need(sid)}}},
            },
        .hears_system_events = true,
        .reporting = {.loads = with_identifiers},
        .events = {interstitial_events(), rewarded_events()},
        .panel = {on_and_off("test mode", "set_test_mode")},
        .adapter = make<AdColonyAdapter>,
    };
    // Outside itunes the test mode also goes out right after the init call, so there it is sent a
    // second time on success. On itunes the one automatic send is that in `notice`.
    if (settings.targetPlatform != shell::Edition::itunes) {
        network.start.follow_ups.push_back({"set_test_mode", {test_mode}});
    }
    return network;
}

void AdColonyAdapter::set_test_mode(bool on) {
    debug_("set_test_mode");
    send({"set_test_mode", {on}});
}

void AdColonyAdapter::notice(std::string_view type, std::string_view status) {
    if (type == "init" && status == "success") {
        set_test_mode(shell_.settings.ads_test_mode);
    }
}

}  // namespace lib_ads::adapters
