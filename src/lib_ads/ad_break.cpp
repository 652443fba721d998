/*
 * Clears the screen, hushes the game and counts the ad around a full-screen ad, then brings banner
 * and sound back with a delay. The banner returns through the banner unit's preload timer, the
 * sound through a scheduled call. The count and the milestones already reported live in the stored
 * ad data, so only the logging switch and the open cover are state of this object.
 */
#include "lib_ads/ad_break.hpp"

#include <array>

#include "lib_ads/ad_loading_screen.hpp"
#include "shell/shell.hpp"

namespace lib_ads {
namespace {

using namespace std::chrono_literals;
using engine::Audio;

constexpr auto banner_return_delay = 1s;
constexpr auto audio_return_delay = 1s;
constexpr double hushed_volume = 0.0001;
constexpr std::array milestones{1, 5, 10, 20, 30, 40, 50};

}  // namespace

void AdBreak::clear_screen() {
    banners_.hide_banner({.internal = true});
    panels_.hide_panel(true);
}

void AdBreak::restore_banner() {
    serving_.set_preload_timer(Unit::banner, banner_return_delay);
}

void AdBreak::show_ad_loading_screen(bool show, bool force) {
    if (!serving_.settings.show_ad_loading_screen && !force) {
        return;
    }
    // Runs for both values of `show`, so a second call replaces an open cover instead of stacking
    // another on it.
    ad_loading_screen_.remove();
    if (show) {
        ad_loading_screen_ = serving_.engine.stage.root().add<AdLoadingScreen>(serving_.shell);
    }
}

void AdBreak::on_ios_ads_event(bool ended) {
    if (serving_.settings.targetPlatform != shell::Edition::itunes) {
        return;
    }
    if (ended) {
        // The timer is detached, so nothing here cancels it; the guard ties the callback, which
        // uses `this`, to `lifetime_`.
        serving_.engine.scheduler.after(audio_return_delay, lifetime_.guard([this] { restore_audio(); })).detach();
    } else {
        serving_.engine.audio.pause(Audio::all_channels);
        serving_.engine.audio.set_volume(Audio::all_channels, hushed_volume);
    }
}

void AdBreak::restore_audio() {
    Audio& audio = serving_.engine.audio;
    // The volume goes up last, so music that is resumed here and paused again below stays hushed
    // in between.
    audio.resume(Audio::all_channels);
    // Music that is not known to be switched on stays paused after the ad.
    if (const auto music = serving_.shell.sounds.bgMusic(); music && serving_.shell.session.music != true) {
        audio.pause(*music);
    }
    audio.set_volume(Audio::all_channels, 1);
}

void AdBreak::log_ads_displayed(const AdEvent& event) {
    if (event.provider == house_provider) {
        return;
    }
    // Returning here skips the count too, so ads shown while logging is off bring no milestone
    // nearer.
    if (!ads_displayed_logging_) {
        serving_.debug("WARNING: log_ads_displayed logging is disabled !!!");
        return;
    }
    const std::int64_t count = serving_.data.count_ad();
    serving_.debug("log_ads_displayed ads_counter: {}", count);
    for (const int milestone : milestones) {
        const std::string name = fmt::format("ads_displayed_{:02}", milestone);
        // Not an equality test, so a milestone that was passed without being recorded is caught
        // up: at a count of 7, both 1 and 5 are tried, and `reach_milestone` drops the ones
        // already stored.
        if (count >= milestone && serving_.data.reach_milestone(name)) {
            serving_.shell.analytics.logEvent(name, shell::Analytics::Parameters{});
            serving_.debug("WARNING: ads_displayed milestone reached: {}", name);
        }
    }
}

}  // namespace lib_ads
