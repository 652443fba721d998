/*
 * Describes AppLovin's steps and events as plain data, and chooses extra debug buttons by whether
 * `applovin_max` is set.
 */
#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {

Network applovin(const shell::Settings& settings) {
    PanelExtras panel{on_and_off("test mode", "set_test_mode"), true};
    if (settings.applovin_max) {
        panel.buttons.push_back({"mediation debugger", {"show_mediation_debugger"}});
    } else {
        // `absent` stands where the `sid` would be, so these buttons try a load without a zone.
        panel.buttons.push_back({"interstitial, no zone", {"load_interstitial", {absent}}});
        panel.buttons.push_back({"rewarded, no zone", {"load_video", {absent}}});
    }
    // The `sid` is passed without `need`, so a hook that has none doesn't hold the call back. In
    // the rewarded events the "show_video_aborted" row gives way to `rewarded_cancelled`.
    return {
        .start = {.follow_ups = {{"set_test_mode", {test_mode}}}},
        .steps =
            {
                {init, {"init", {gdpr_consent, gdpr_request}}},
                {load_interstitial, {"load_interstitial", {sid}}},
                {show_interstitial, {"show_interstitial", {sid}}},
                {load_rewarded_video, {"load_video", {sid}}},
                {is_rewarded_video_ready, {"is_video_loaded", {sid}}},
                {show_rewarded_video, {"show_video", {sid}}, {}, "Rewarded not ready"},
            },
        .events = {interstitial_events().renamed("opened", "displayed"),
                   rewarded_events().without("show_video_aborted").with(rewarded_cancelled)},
        .panel = panel,
    };
}

}  // namespace lib_ads::adapters
