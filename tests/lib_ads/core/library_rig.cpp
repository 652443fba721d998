/*
 * Drives the ad library through adapters that show no ads: a call is noted as text, the hook of
 * the latest load or show is kept, and the network's side is played by dispatching ad events on
 * the engine's bus. The launch, apply and serve steps build on one another: start the library,
 * answer its settings request, then wait out the delay before a unit's first preload. Answers
 * given by fill and watch take their provider from the last load or show, so such a call must have
 * come first.
 */
#include "lib_ads/core/library_rig.hpp"

#include "shell/config.hpp"

namespace lib_ads {
namespace {

// The edition decides the config, so a config already present in the options is overwritten.
test::Options configured(test::Options options, shell::Edition edition) {
    options.config = shell::make_config(edition);
    return options;
}

}  // namespace

Json entry(const std::string& provider, const Json& more) {
    Json made{{"p", provider}, {"pid", provider}, {"ty", "interstitial"}};
    made.update(more);
    return made;
}

Json document(std::vector<Json> entries, const Json& more) {
    int position = 0;
    for (Json& each : entries) {
        // A `pr` given by the test stays, since emplace does not replace a key, but the position
        // still advances: no `pr`, 9, no `pr` become 1, 9, 3.
        each.emplace("pr", ++position);
    }
    Json made{{"a", shell::app_id_with_ads},
              {"h", "go"},
              {"tba", "120"},
              {"uh", "6"},
              {"s", {{"play", entries}, {"itunes", entries}, {"amazon", entries}}}};
    made.update(more);
    return made;
}

class LibraryRig::FakeAdapter : public Adapter {
public:
    FakeAdapter(LibraryRig& rig, Network& network) : rig_(rig), network_(network) {}

    [[nodiscard]] bool offers(Operation operation) const override { return !network_.lacks.contains(operation); }
    void init(const InitParams& params) override { network_.inits.push_back(params); }
    void load_interstitial(const HookEntry& hook) override { load("load", hook); }
    void show_interstitial(const HookEntry& hook) override { show("show", hook); }
    void load_video(const HookEntry& hook) override { load("load_video", hook); }
    void show_video(const HookEntry& hook) override { show("show_video", hook); }
    void load_rewarded_video(const HookEntry& hook) override { load("load_rewarded", hook); }
    void show_rewarded_video(const HookEntry& hook) override { show("show_rewarded", hook); }
    // Not noted, so readiness questions do not turn up in what `calls` returns.
    bool is_rewarded_video_ready(const HookEntry&) override { return network_.video_ready; }
    void load_banner(const HookEntry& hook) override { load("load_banner", hook); }
    void hide_banner(const HookEntry& hook) override { note("hide_banner", hook); }
    void destroy_banner(const HookEntry& hook) override { note("destroy_banner", hook); }
    void load_panel(const HookEntry& hook) override { load("load_panel", hook); }
    void show_panel(const HookEntry& hook) override { note("show_panel", hook); }
    void hide_panel(const HookEntry& hook) override { note("hide_panel", hook); }
    void onSystemEvent(const engine::SystemEvent& event) override { network_.system_events.push_back(event.type); }

private:
    void note(const std::string& call, const HookEntry& hook) { rig_.calls_.push_back(call + " " + hook.pid.value()); }
    void load(const std::string& call, const HookEntry& hook) {
        note(call, hook);
        // Must be set before the answer below, because `fill` reads the unit and provider from it.
        // An immediate answer reaches the library while its load call is still running.
        rig_.last_load = hook;
        if (network_.answers_at_once) {
            rig_.fill(*network_.answers_at_once);
        }
    }
    void show(const std::string& call, const HookEntry& hook) {
        note(call, hook);
        rig_.last_show = hook;
    }

    LibraryRig& rig_;
    // Refers into the rig's map; std::map keeps its elements in place when other providers are
    // added.
    Network& network_;
};

// The base is built first, so the bus exists when the listeners are added. The subscriptions are
// declared after the vectors they fill and are therefore destroyed before them.
LibraryRig::LibraryRig(shell::Edition edition, bool debug, const test::Options& options)
    : ShellRig(edition, debug, configured(options, edition)),
      reporting_(engine.bus.listen<LibAdsV2Event>([this](const auto& event) { reports.push_back(event); })),
      video_reporting_(
          engine.bus.listen<RewardedVideoEvent>([this](const auto& event) { video_reports.push_back(event); })) {}

void LibraryRig::launch() {
    // Not `start_playing`: its error handler would only hide faults, and few tests need the music.
    shell.start_session();
    shell.start_reporting();
    // The utility is made while the library's arguments are evaluated, so it exists first. A
    // provider the test did not configure gets a default Network here and waits for the test's
    // answer.
    ads.emplace(shell, utils.emplace(shell), [this](const std::string& provider) {
        loaded_adapters.push_back(provider);
        return std::make_unique<FakeAdapter>(*this, networks[provider]);
    });
    wait(1s);
}

void LibraryRig::apply(const Json& settings) {
    launch();
    respond(settings_path, 200, settings.dump());
}

void LibraryRig::serve(const Json& settings, Unit unit) {
    apply(settings);
    // The delay can be read only now, as `ads` is empty until the launch.
    wait(ads->serving.preload_after_time[unit]);
}

void LibraryRig::raise(Unit unit, const std::string& provider, AdAction action, bool success) {
    engine.bus.dispatch(AdEvent{event_of(unit), provider, action, success});
}

void LibraryRig::fill(bool success) {
    // A banner is answered with a show event, the other units with a preload event.
    const Unit unit = kind_of(last_load.ty).unit;
    raise(unit, last_load.p, unit == Unit::banner ? AdAction::show : AdAction::preload, success);
}

void LibraryRig::watch() {
    raise(Unit::interstitial, last_show.p, AdAction::displayed);
    raise(Unit::interstitial, last_show.p, AdAction::closed);
}

}  // namespace lib_ads
