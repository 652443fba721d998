/*
 * Describes a network that needs no identifiers at `init` but takes a `pid` with each ad call, and
 * adds calls after the start for the test mode and the parental gate.
 */
#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {

Network superawesome(const shell::Settings& settings) {
    // Kept in a variable because the parental gate adds to two of its lists before it is returned.
    // Skippable videos are reported under the interstitial names.
    Network network{
        .start = {.follow_ups = {{"set_test_mode", {test_mode}}}},
        .steps =
            {
                {init, {"init"}},
                {load_interstitial, {"load_interstitial", {need(pid)}}},
                {show_interstitial, {"show_interstitial", {need(pid)}}},
                {load_video, {"load_skippable_video", {need(pid)}}},
                {show_video, {"show_skippable_video", {need(pid)}}},
                {load_rewarded_video, {"load_video", {need(pid)}}},
                {is_rewarded_video_ready, {"is_video_loaded", {need(pid)}}},
                {show_rewarded_video,
                 {"show_video", {need(pid)}},
                 {"is_video_loaded", {pid}},
                 "Rewarded not ready {pid}"},
            },
        .reporting = {.loads = with_identifiers,
                      .shows = with_identifiers,
                      .video_load = "interstitial_load",
                      .video_show = "interstitial_show"},
        .events = {interstitial_events().renamed("opened", "displayed"),
                   rewarded_events().without("show_video_aborted").with(rewarded_closed)},
        .panel = {on_and_off("test mode", "set_test_mode")},
    };
    // The call is made only to switch the gate on; without the setting no call with false is sent.
    // It is appended, so it stands after "set_test_mode".
    if (settings.parental_gate) {
        network.start.follow_ups.push_back({"set_parental_gate_mode", {true}});
    }
    // The buttons are added whatever the setting is, after those for the test mode.
    for (const PanelExtras::Button& button : on_and_off("parental gate", "set_parental_gate_mode")) {
        network.panel.buttons.push_back(button);
    }
    return network;
}

}  // namespace lib_ads::adapters
