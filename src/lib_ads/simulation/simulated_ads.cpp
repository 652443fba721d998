/*
 * Answers ad requests without a network. The adapter turns a load into a delayed preload answer
 * and a show into a SimulatedAd on the stage root, whose end comes back through finish. Results
 * leave as events on the engine's bus, while ready_ remembers which kinds have an ad waiting.
 * load_simulated_ads offers the same path without adapters, through a patch on the rewarded
 * videos; whether that patch is present decides how finish reports an end and whether it loads the
 * next ad.
 */
#include "lib_ads/simulation/simulated_ads.hpp"

#include "lib_ads/host_events.hpp"
#include "lib_ads/simulation/simulated_ad.hpp"
#include "shell/shell.hpp"

namespace lib_ads {

class SimulatedAds::SimulatedAdapter : public Adapter {
public:
    SimulatedAdapter(SimulatedAds& ads, std::string provider) : ads_(ads), provider_(std::move(provider)) {}

    // Must name the same operations as the overrides below: one that is overridden but not listed
    // here would look absent to a caller that asks first.
    [[nodiscard]] bool offers(Operation operation) const override {
        switch (operation) {
            case Operation::init:
            case Operation::load_interstitial:
            case Operation::show_interstitial:
            case Operation::load_video:
            case Operation::show_video:
            case Operation::load_rewarded_video:
            case Operation::show_rewarded_video:
            case Operation::is_rewarded_video_ready: return true;
            default: return false;
        }
    }

    void init(const InitParams&) override { trace("init"); }
    void load_interstitial(const HookEntry&) override { load("load_interstitial", AdType::interstitial); }
    void show_interstitial(const HookEntry&) override { show("show_interstitial", AdType::interstitial); }
    void load_video(const HookEntry&) override { load("load_video", AdType::interstitial_video); }
    void show_video(const HookEntry&) override { show("show_video", AdType::interstitial_video); }
    void load_rewarded_video(const HookEntry&) override { load("load_rewarded_video", AdType::rewarded_video); }
    void show_rewarded_video(const HookEntry&) override { show("show_rewarded_video", AdType::rewarded_video); }
    bool is_rewarded_video_ready(const HookEntry&) override {
        trace("is_rewarded_video_ready");
        // A kind that has had no answer yet has no entry in the map; the lookup then creates one
        // with false.
        return ads_.ready_[AdType::rewarded_video];
    }

private:
    void trace(std::string_view operation) const { ads_.debug_("{} {}", operation, provider_); }
    void load(std::string_view operation, AdType kind) {
        trace(operation);
        ads_.preload(kind, true, provider_);
    }
    void show(std::string_view operation, AdType kind) {
        trace(operation);
        ads_.new_simulated_ad(kind, provider_);
    }

    SimulatedAds& ads_;
    std::string provider_;
};

SimulatedAds::SimulatedAds(Serving& serving, RewardedVideos& videos)
    : serving_(serving), videos_(videos), debug_(serving.shell.log.tagged("SIMULATED_ADS")) {}

std::unique_ptr<Adapter> SimulatedAds::get_lib_ads_simulated_plugin(const std::string& provider,
                                                                    const AdapterFactory& real) {
    // The adapter keeps a reference to this object, which must therefore outlive it.
    return provider == house_provider ? real(provider) : std::make_unique<SimulatedAdapter>(*this, provider);
}

void SimulatedAds::preload(AdType kind, bool success, const std::string& provider, engine::Duration delay) {
    const auto answer = [this, kind, success, provider] {
        // Set before the events go out, so a listener that asks for readiness while handling them
        // gets the new state. A failed answer also clears an earlier success.
        ready_[kind] = success;
        if (kind == AdType::rewarded_video) {
            serving_.engine.bus.dispatch(RewardedVideoEvent{AdAction::preload, success});
        }
        raise(kind, provider, AdAction::preload, success);
    };
    // Nobody holds the timer, so the guard is what keeps the answer from running after this object
    // has gone.
    serving_.engine.scheduler.after(delay, lifetime_.guard(answer)).detach();
}

void SimulatedAds::new_simulated_ad(AdType kind, const std::string& provider) {
    serving_.engine.stage.root().add<SimulatedAd>(
        serving_.shell, kind, provider, lifetime_.guard([this, kind](bool success) { finish(kind, success); }));
    raise(kind, provider, AdAction::displayed);
    // Cleared after the displayed event, so listeners to that event still find the kind ready.
    ready_[kind] = false;
}

bool SimulatedAds::load_simulated_ads(bool force, bool on) {
    if (!serving_.settings.debug) {
        serving_.shell.log.print("SIMULATED ADS NOT ALLOWED IN PRODUCTION MODE");
        return false;
    }
    // Nothing to do is no failure: on a device without force, or when the mode is already as
    // asked, the answer is true and nothing changes.
    if (!(force || serving_.engine.device.info().is_simulator) || on == loaded()) {
        return true;
    }
    serving_.all_units_enabled = on;
    videos_.patch.reset();
    if (on) {
        // Forgets ads from before the switch, so a rewarded video counts as ready only after the
        // preload below has answered.
        ready_[AdType::rewarded_video] = ready_[AdType::interstitial] = false;
        videos_.patch = {.is_video_ready = [this] { return ready_[AdType::rewarded_video]; },
                         .show_video = [this] { new_simulated_ad(AdType::rewarded_video); }};
        preload(AdType::rewarded_video, true);
    }
    return true;
}

// The event is chosen by the unit and not by the kind, so kinds that share a unit raise the same
// event.
void SimulatedAds::raise(AdType kind, const std::string& provider, AdAction action, bool success) {
    serving_.engine.bus.dispatch(AdEvent{event_of(kind_of(kind).unit), provider, action, success});
}

// Interstitials of both kinds report closed, and success is not passed on. With the patch in place
// they also send InterstitialClose and load a plain interstitial, even after a video one. A
// rewarded video reports its success in one of two ways: as a RewardedVideoEvent followed by a new
// load with the patch, or as an AdEvent without it.
void SimulatedAds::finish(AdType kind, bool success) {
    if (kind != AdType::rewarded_video) {
        raise(kind, {}, AdAction::closed);
        if (loaded()) {
            serving_.engine.bus.dispatch(InterstitialClose{});
            preload(AdType::interstitial, true);
        }
    } else if (loaded()) {
        serving_.engine.bus.dispatch(RewardedVideoEvent{AdAction::playback_ended, success});
        preload(kind, true);
    } else {
        raise(kind, {}, AdAction::playback_ended, success);
    }
}

}  // namespace lib_ads
