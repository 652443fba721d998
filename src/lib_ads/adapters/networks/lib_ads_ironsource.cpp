/*
 * Describes a network whose `init` call depends on the edition and on two settings. The
 * demand-only choice is made once, while the table is built, and goes into both the start line and
 * the `init` arguments.
 */
#include <fmt/core.h>

#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {

Network ironsource(const shell::Settings& settings) {
    // An unset option counts as true, but only on `play`. There, unset or true gives true and an
    // explicit false gives false; on another edition the result is false even if the option is
    // true.
    const bool demand_only =
        settings.targetPlatform == shell::Edition::play && settings.ironsource_demandOnly.value_or(true);
    // `pid` is marked as needed for `init`, while the ad calls pass `sid` without that mark.
    return {
        .at_load = {"SetDebugMode", {debug_mode, false}},
        .start = {.line = fmt::format("init (demandOnly_mode = {})", demand_only),
                  .settles = with_identifiers_and_plugin,
                  .listens = with_identifiers_and_plugin},
        .steps =
            {
                {init,
                 {"init", {need(pid), gdpr_consent, gdpr_request, settings.ironsource_mediation, true, demand_only}}},
                {load_interstitial, {"load_interstitial", {sid}}},
                {show_interstitial, {"show_interstitial", {sid}}, {"is_interstitial_loaded", {sid}}},
                {load_rewarded_video, {"load_video", {sid}}},
                {is_rewarded_video_ready, {"is_video_loaded", {sid}}},
                {show_rewarded_video, {"show_video", {sid}}},
            },
        .hears_system_events = true,
        .events = {interstitial_events(),
                   rewarded_events().renamed("show_video_started", "opened").with(rewarded_closed)},
        .panel = {.buttons = {{"validate integration", {"validate_integration"}}}, .raises_info_event = true},
    };
}

}  // namespace lib_ads::adapters
