/*
 * Describes a network that gets its account and the privacy flags at `init` and a `pid` with each
 * full-screen ad call. The flags written to the debug log come from the same function and constant
 * as the `init` arguments, so the log and the call agree.
 */
#include "engine/core/json.hpp"
#include "lib_ads/adapters/network.hpp"

namespace lib_ads::adapters {
namespace {

// Goes into every `init` call, whatever the settings say.
constexpr bool age_restricted = true;

// Gives the flag as a number instead of a boolean, so the log line reads "gdpr: 1" or "gdpr: 0".
engine::Json gdpr_as_number(const Sources& from) {
    return from.utils.gdpr_request ? 1 : 0;
}

void write_flags(const Sources& from, const shell::DebugLog& debug) {
    debug("gdpr: {}", gdpr_as_number(from).dump());
    debug("age restricted: {}", age_restricted);
}

}  // namespace

// The account id is read from the settings while the table is built, whereas `gdpr_as_number` is
// handed over as a function that works on the sources it is given.
Network inmobi(const shell::Settings& settings) {
    return {
        .start = {.explain = write_flags},
        .steps =
            {
                {init, {"init", {settings.inmobi_account_id, gdpr_consent, gdpr_as_number, age_restricted}}},
                {load_interstitial, {"load_interstitial", {need(pid)}}},
                {show_interstitial, {"show_interstitial", {need(pid)}}},
                {load_rewarded_video, {"load_video", {need(pid)}}},
                {is_rewarded_video_ready, {"is_video_loaded", {need(pid)}}},
                {show_rewarded_video, {"show_video", {need(pid)}}},
                {load_banner, {"load_banner", {need(pid), y_align}, "load_banner not implemented"}},
                {show_banner, {"show_banner", {}, "show_banner not implemented"}},
                {hide_banner, {"hide_banner", {}, "hide_banner not implemented"}},
            },
        .hears_system_events = true,
        .reporting = {.loads = with_identifiers},
        .events = {interstitial_events(), rewarded_events(), banner_events()},
        .panel = {on_and_off("SDK logging", "SetDebugMode")},
    };
}

}  // namespace lib_ads::adapters
