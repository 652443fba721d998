/*
 * Loads and shows rewarded videos along the video road map and holds them to their caps.
 * `preload_video` asks for an entry, the adapter's events come back through `handle`, and
 * `show_video` plays what is loaded and saves the time under the hook name. `is_video_ready` reads
 * those times for the hourly and daily caps and answers with the first obstacle it meets. The end
 * of a playback sets the timer for the next load, so the cycle keeps going while `auto_load_video`
 * is set. A `patch`, if there is one, takes over showing and readiness.
 */
#include "lib_ads/rewarded_videos.hpp"

#include <algorithm>
#include <limits>

#include "engine/engine.hpp"
#include "lib_ads/host_events.hpp"

namespace lib_ads {
namespace {

using namespace std::chrono_literals;

constexpr auto day_window = 24h;
constexpr auto hour_window = 1h;
constexpr auto reload_delay = 1s;
constexpr double no_limit = std::numeric_limits<double>::infinity();

}  // namespace

RewardedVideos::RewardedVideos(Serving& serving, AdBreak& ad_break)
    : preload_delay(serving.settings.ironsource_mediation ? 2000ms : 100ms),
      serving_(serving),
      ad_break_(ad_break),
      walk_(serving, Unit::video) {}

bool RewardedVideos::preload_video() {
    if (!serving_.can_serve(Unit::video) || (check_allow_video_ads && !check_allow_video_ads())) {
        return false;
    }
    if (walk_.load_next()) {
        return true;
    }
    // The walk found nothing more to load, so the road map is reset and tried again after a wait.
    // The wait is chosen before the reset, so that `any_capped` speaks of the walk that has just
    // ended.
    const Seconds retry_time = walk_.map.any_capped() ? preload_delay : serving_.loop_retry_time;
    serving_.reset_road_map(Unit::video);
    serving_.set_preload_timer(Unit::video, retry_time);
    return false;
}

void RewardedVideos::show_video(const HookName& hook_name) {
    if (patch) {
        patch->show_video();
        return;
    }
    if (!serving_.can_serve(Unit::video) || !walk_.can_show()) {
        return;
    }
    ad_break_.clear_screen();
    // The show is noted before playback begins, so it counts towards the caps even if the video is
    // broken off. Without a hook name nothing is noted. The caps are not tested here; a host
    // learns of them from `is_video_ready`.
    if (hook_name) {
        auto times = serving_.data.show_times(*hook_name);
        times.push_back(serving_.now());
        serving_.data.set_show_times(*hook_name, times);
    }
    ad_break_.show_ad_loading_screen(true);
    walk_.show();
}

RewardedVideos::Readiness RewardedVideos::is_video_ready(const HookName& hook_name, bool check) {
    if (patch) {
        return {patch->is_video_ready(), ""};
    }
    Reason reason = why_not_loaded(check);
    if (!reason && hook_name) {
        reason = why_not_allowed(*hook_name);
    }
    // The text explains something only when `ready` is false. With no obstacle found it falls back
    // to one of two fixed words, so read `ready` first.
    return {!reason, reason.value_or(serving_.settings.force_show_rewarded ? "unknown" : "videos_disabled")};
}

RewardedVideos::Reason RewardedVideos::why_not_loaded(bool check) {
    if (!serving_.can_serve(Unit::video)) {
        return "not_initialized";
    }
    // A unit that can be served has a road map, and this one holds only rewarded videos: neither needs a check.
    const HookEntry* hook = walk_.map.current();
    if (hook == nullptr) {
        return fmt::format("bad_hook_settings_{}", walk_.map.counter);
    }
    if (!serving_.providers.provider_ready(hook->p)) {
        return "bad_provider";
    }
    if (!serving_.providers.offers(hook->p, Operation::is_rewarded_video_ready)) {
        return "missing_check_function";
    }
    if (serving_.providers.is_rewarded_video_ready(*hook)) {
        return std::nullopt;
    }
    // Asking can itself start a reload, unless `check` is set. A timer that is already running is
    // left alone, so a host that asks again and again does not keep pushing the load back.
    if (!check && auto_load_video && !serving_.has_preload_timer(Unit::video)) {
        serving_.set_preload_timer(Unit::video, reload_delay);
    }
    return "no_fill";
}

RewardedVideos::Reason RewardedVideos::why_not_allowed(const std::string& hook_name) {
    const HookEntry* hook = walk_.map.current();
    if (hook == nullptr || !hook->limits.contains(hook_name)) {
        return std::nullopt;
    }
    const ShowLimits& limits = hook->limits.at(hook_name);
    // A missing cap counts as infinite, so `least` works with one cap or two: 5 a day and no
    // hourly cap gives 5, and a 0 in either disables the hook name.
    const double per_day = limits.shows_per_day.value_or(no_limit);
    const double per_hour = limits.shows_per_hour.value_or(no_limit);
    const double least = std::min(per_day, per_hour);
    if (least <= 0) {
        return "hookname_disabled";
    }
    if (least == no_limit) {
        return std::nullopt;
    }
    auto times = serving_.data.show_times(hook_name);
    // Once times older than a day are gone, the size of the list is the day's count. With caps of
    // 2 an hour and 5 a day, shows 30 h, 3 h, 50 min and 10 min ago leave three times, two of them
    // within the hour, so the answer is "hour_cap_reached".
    if (std::erase_if(times, [this](auto time) { return serving_.since(time) > day_window; }) > 0) {
        serving_.data.set_show_times(hook_name, times);
    }
    const auto this_hour =
        std::ranges::count_if(times, [this](auto time) { return serving_.since(time) < hour_window; });
    if (static_cast<double>(this_hour) >= per_hour) {
        return "hour_cap_reached";
    }
    if (static_cast<double>(times.size()) >= per_day) {
        return "day_cap_reached";
    }
    return std::nullopt;
}

void RewardedVideos::handle(const AdEvent& event) {
    switch (event.action) {
        case AdAction::preload: on_answer(event); break;
        case AdAction::displayed:
            rewarded_video_success_ = false;
            ad_break_.log_ads_displayed(event);
            ad_break_.on_ios_ads_event(false);
            break;
        case AdAction::playback_ended:
            ad_break_.time_rule.restart();
            ad_break_.time_rule.was_tried_before = true;
            rewarded_video_success_ = event.success;
            end_playback(event.success);
            ad_break_.on_ios_ads_event(true);
            break;
        case AdAction::closed:
            // After a rewarded end the flag is up and closing announces nothing more. A close with
            // no successful end before it counts as a playback without reward.
            if (!rewarded_video_success_) {
                end_playback(false);
            }
            rewarded_video_success_ = false;
            ad_break_.on_ios_ads_event(true);
            break;
        default: break;
    }
}

void RewardedVideos::on_answer(const AdEvent& answer) {
    if (!walk_.accept(answer)) {
        return;
    }
    serving_.engine.bus.dispatch(RewardedVideoEvent{AdAction::preload, answer.success});
    serving_.set_preload_timer(Unit::video);
    if (answer.success) {
        // Success ends the walk; a failure keeps `starting_id`, so the next load carries on with
        // the same walk.
        walk_.map.starting_id.reset();
    } else {
        load_again_soon();
    }
}

void RewardedVideos::end_playback(bool rewarded) {
    serving_.engine.bus.dispatch(RewardedVideoEvent{AdAction::playback_ended, rewarded});
    load_again_soon();
    ad_break_.restore_banner();
}

void RewardedVideos::load_again_soon() {
    // With `auto_load_video` off no timer is set here, and the next load is left to a call of
    // `preload_video`.
    if (auto_load_video) {
        serving_.set_preload_timer(Unit::video, preload_delay);
    }
}

}  // namespace lib_ads
