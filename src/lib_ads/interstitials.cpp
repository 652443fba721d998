/*
 * Decides when a full-screen ad may appear and keeps the next one loading. preload_interstitial
 * runs the walk, and show_interstitial shows the loaded entry if the hook name, the time rule and
 * the provider allow it. change_scene adds a counter in front of that. Network events enter
 * through handle: an answer either completes the load or sends the walk on, and a closed ad
 * restarts the time rule and sets the timer for the next preload.
 */
#include "lib_ads/interstitials.hpp"

#include "engine/engine.hpp"
#include "lib_ads/host_events.hpp"

namespace lib_ads {

Interstitials::Interstitials(Serving& serving, AdBreak& ad_break, Panels& panels)
    : change_scene_max_counter(serving.settings.change_scene_max_counter),
      serving_(serving),
      ad_break_(ad_break),
      panels_(panels),
      walk_(serving) {}

bool Interstitials::show_interstitial(std::string_view hook_name, ShowOptions options) {
    if (interstitials_disabled()) {
        serving_.debug("show_interstitial - interstitials disabled");
        return false;
    }
    if (!hook_names.contains(hook_name)) {
        serving_.debug("show_interstitial() - bad hook name: {}", hook_name);
        return false;
    }
    if (options.force) {
        serving_.debug("trying to force show interstitial");
    }
    if (!serving_.can_serve(Unit::interstitial)) {
        return false;
    }
    const HookEntry* hook = walk_.map.loaded();
    // With nothing loaded this call only starts a load, so the caller gets an ad at a later moment
    // at the earliest.
    if (hook == nullptr) {
        preload_interstitial();
        return false;
    }
    // force replaces the time rule alone; the provider must still report that it is ready.
    if (!(options.force || ad_break_.time_rule.should_show_interstitial(*hook)) ||
        !serving_.providers.provider_ready(hook->p)) {
        return false;
    }
    ad_break_.clear_screen();
    panels_.panel_disabled_on_next_show = options.disable_panel_next;
    if (!walk_.can_show()) {
        return false;
    }
    ad_break_.show_ad_loading_screen(true);
    walk_.show();
    return true;
}

bool Interstitials::preload_interstitial() {
    using End = InterstitialWalk::End;
    if (interstitials_disabled()) {
        serving_.debug("preload_interstitial - interstitials disabled");
        return false;
    }
    if (!serving_.can_serve(Unit::interstitial)) {
        return false;
    }
    const End end = walk_.run();
    if (end == End::loading) {
        return true;
    }
    if (end == End::no_fill) {
        serving_.debug("WARNING: reset interstitial road map");
    }
    // Both failed ends start over with a fresh road map and the slot at the top. They differ in
    // the wait: preload_delay after a capped pass, loop_retry_time when nothing could be loaded.
    serving_.reset_road_map(Unit::interstitial);
    walk_.reset_slot();
    serving_.set_preload_timer(Unit::interstitial, end == End::pass_over ? preload_delay : serving_.loop_retry_time);
    return false;
}

bool Interstitials::is_interstitial_available() const {
    return !interstitials_disabled() && serving_.can_serve(Unit::interstitial) && walk_.map.loaded() != nullptr;
}

bool Interstitials::change_scene(std::string_view hook_name) {
    if (interstitials_disabled()) {
        serving_.debug("change scene - interstitials disabled");
        return false;
    }
    if (!serving_.can_serve(Unit::interstitial)) {
        serving_.debug("change scene() - interstitals not ready");
        return false;
    }
    // The increment sits in the log call's argument and must survive any change to that line. With
    // a maximum of 3 the third call is the first to get past the test below.
    serving_.debug("Change scene {} / {}", ++change_scene_counter_, change_scene_max_counter);
    if (change_scene_counter_ < change_scene_max_counter) {
        return false;
    }
    if (!hook_names.contains(hook_name)) {
        serving_.debug("change scene() - bad hook name: {}", hook_name);
        return false;
    }
    const HookEntry* hook = walk_.map.current();
    if (hook == nullptr) {
        preload_interstitial();
        return false;
    }
    // A refusal here leaves the counter at or above its maximum, so the next scene change tries
    // again instead of counting from zero.
    if (!ad_break_.time_rule.should_show_interstitial(*hook)) {
        return false;
    }
    change_scene_counter_ = 0;
    // The time rule has just been asked for the current entry, so force leaves it out of the
    // second round of tests.
    show_interstitial(hook_name, {.force = true});
    return true;
}

void Interstitials::handle(const AdEvent& event) {
    switch (event.action) {
        case AdAction::preload: on_answer(event); break;
        case AdAction::displayed: on_displayed(event); break;
        case AdAction::closed: on_closed(); break;
        default: break;
    }
}

void Interstitials::on_answer(const AdEvent& answer) {
    // An answer that the walk does not accept is dropped before it can touch the timer or the
    // slot.
    if (!walk_.accept(answer)) {
        return;
    }
    serving_.set_preload_timer(Unit::interstitial);
    if (answer.success) {
        walk_.on_fill(answer.provider);
    } else {
        // This must come before go_on, since it may move the slot on, and the next walk picks its
        // first candidate by the slot.
        walk_.on_no_fill(answer.provider);
        walk_.go_on([this] { preload_interstitial(); });
    }
}

void Interstitials::on_displayed(const AdEvent& event) {
    walk_.on_displayed(event.provider);
    ad_break_.log_ads_displayed(event);
    if (event.provider != house_provider) {
        ad_break_.on_ios_ads_event(false);
    }
}

void Interstitials::on_closed() {
    // The time rule counts from the closing of an ad, not from its display, so the length of the
    // ad does not eat into the interval.
    ad_break_.time_rule.restart();
    ad_break_.restore_banner();
    serving_.set_preload_timer(Unit::interstitial, preload_delay);
    serving_.engine.bus.dispatch(InterstitialClose{});
    ad_break_.on_ios_ads_event(true);
}

}  // namespace lib_ads
