/*
 * Gives developers a way to override timings and switches in debug builds, and a column of buttons
 * on the stage that work the ad units by hand. Most buttons call the public methods that hosts
 * use, so the units' own checks on road maps and hidden flags apply to them too. The video button
 * also follows `RewardedVideoEvent` on the bus, which keeps its label in step with loads and
 * playbacks started elsewhere.
 */
#include <type_traits>

#include "engine/core/json.hpp"
#include "lib_ads/dumps.hpp"
#include "lib_ads/lib_ads_v2.hpp"
#include "shell/shell.hpp"
#include "toolkit/debug_column.hpp"

namespace lib_ads {
namespace {

using toolkit::DebugColumn;

constexpr const char* scene_hook = "change_scene";
constexpr const char* video_hook = "hookname_1";

const char* video_label(bool ready) {
    return ready ? "Show video" : "Video not available";
}

// The handlers outlive this function. That works because `[&]` on a reference parameter binds to
// the object behind it, here a member of the library, and not to the parameter itself. The same
// holds for the other two helpers.
void add_interstitial_buttons(DebugColumn& column, Interstitials& interstitials) {
    column.add_button("Preload interstitial", [&] { interstitials.preload_interstitial(); });
    column.add_button("Show interstitial", [&] { interstitials.show_interstitial(scene_hook); });
    column.add_button("Interstitial BAD HOOK", [&] { interstitials.show_interstitial("i_am_a_bad_hook_name"); });
}

void add_banner_buttons(DebugColumn& column, Banners& banners) {
    column.add_button("Show banner", [&] { banners.show_banner(); });
    column.add_button("Hide banner", [&] { banners.hide_banner(); });
    column.add_button("Show NEXT banner", [&] { banners.show_banner({.next = true}); });
    column.add_switch([&] { return fmt::format("Keep banner hidden {}", banners.keep_banner_hidden); },
                      [&] { banners.keep_banner_hidden = !banners.keep_banner_hidden; });
    column.add_button("Zenori banner", [&] { banners.show_zenori_banner(true); });
}

void add_video_buttons(DebugColumn& column, RewardedVideos& videos, Serving& serving) {
    column.add_button("Load video", [&] { videos.preload_video(); });
    // The label starts as not available whatever the real state is, and first changes with the
    // next event. The click therefore asks again instead of relying on the label.
    auto& button = column.add_button(video_label(false), [&] {
        if (videos.check_is_video_ready(video_hook).ready) {
            videos.show_video(video_hook);
        }
    });
    column.add_button("Is video ready", [&] {
        const auto [ready, reason] = videos.check_is_video_ready(video_hook);
        serving.debug("is_video_ready: {} {}", ready, reason);
    });
    // The column takes the subscription because the handler uses a button that belongs to the
    // column.
    column.own(serving.engine.bus.listen<RewardedVideoEvent>([&](const RewardedVideoEvent& event) {
        // A load's answer only changes the label. What passes this point is the end of a playback,
        // where `success` says whether the reward was earned.
        if (event.action == AdAction::preload) {
            button.set_label(video_label(event.success));
            return;
        }
        const engine::Alert thanks{"Thanks", "Thanks for watching.", {"No Problem"}};
        const engine::Alert no_prize{"Huh", "No prize for you", {"Some other time"}};
        serving.shell.system_ui.show_alert(event.success ? thanks : no_prize).detach();
        // Here `event.success` speaks of the video just played, so whether another one is loaded
        // has to be asked separately.
        button.set_label(video_label(videos.is_video_ready(video_hook).ready));
    }));
}

}  // namespace

void AdLibrary::set_debug_params(const DebugParams& params) {
    if (!serving.settings.debug) {
        return;
    }
    engine::Json given = engine::Json::object();
    // Writes a value only if it was given, and notes it in `given` so that the log shows just what
    // changed. The cast builds the target's own type from the plain value, so 0.5 for
    // `video_preload_delay` becomes a duration of half a second. The reference has to be stripped
    // first, as `decltype(target)` names a reference type.
    const auto apply = [&given](const char* key, const auto& value, auto& target) {
        if (value) {
            given[key] = *value;
            target = std::remove_reference_t<decltype(target)>(*value);
        }
    };
    bool skip_simulator_check = false;
    apply("download_settings_url", params.download_settings_url, source_.download_settings_url);
    apply("get_remote_settings_disabled", params.get_remote_settings_disabled, source_.get_remote_settings_disabled);
    apply("skip_simulator_check", params.skip_simulator_check, skip_simulator_check);
    apply("interstitial_preload_after_time", params.interstitial_preload_after_time,
          serving.preload_after_time[Unit::interstitial]);
    apply("video_preload_after_time", params.video_preload_after_time, serving.preload_after_time[Unit::video]);
    apply("min_time_between_ads", params.min_time_between_ads, ad_break.time_rule.min_time_between_ads);
    apply("change_scene_max_counter", params.change_scene_max_counter, interstitials.change_scene_max_counter);
    apply("interstitial_preload_delay", params.interstitial_preload_delay, interstitials.preload_delay);
    apply("video_preload_delay", params.video_preload_delay, videos.preload_delay);
    // The flag can only be lowered here: passing false, or nothing, leaves it as it was, and a
    // later call cannot raise it again. `refusal` reads it at the next `init`. The native
    // utilities plug-in was looked up in the constructor, so lowering the flag does not load it.
    pre_init_.is_simulator = pre_init_.is_simulator && !skip_simulator_check;
    serving.shell.log.print_r(given);
}

engine::Group& AdLibrary::test(double x, double y) {
    auto& column = serving.engine.stage.root().add_at<DebugColumn>({x, y});
    // While the library is initialised, this button only produces a debug line, unless `init`
    // finds a reason to refuse.
    column.add_button("Init", [this] { init(); });
    column.add_gap();
    add_interstitial_buttons(column, interstitials);
    column.add_gap();
    add_banner_buttons(column, banners);
    column.add_gap();
    column.add_button("Show Panel", [this] { panels.show_panel(); });
    column.add_button("Hide Panel", [this] { panels.hide_panel(); });
    column.add_gap();
    add_video_buttons(column, videos, serving);
    column.add_gap();
    column.add_button("Change scene", [this] { interstitials.change_scene(scene_hook); });
    column.add_button("Reset times", [this] {
        ad_break.time_rule.global_last_ad_shown = 0;
        serving.data.drop_tables();
    });
    column.add_button("Print roadmap", [this] { serving.shell.log.print_r(dump_of(serving.road_map), "ROAD MAP:"); });
    column.add_button("Download settings", [this] { source_.get_remote_settings(); });
    column.add_button("Loading screen", [this] { ad_break.show_ad_loading_screen(true); });
    return column;
}

}  // namespace lib_ads
