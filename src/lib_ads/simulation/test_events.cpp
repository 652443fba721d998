/*
 * Lets answers that would come from a network be given by hand. inject wraps a provider's adapter;
 * a wrapped load then opens an alert with the entry's fields, and a wrapped show puts up a yellow
 * panel. The button pressed or the touch on the panel ends in dispatch, which raises the matching
 * ad event. A rewarded video's panel goes through a second alert first, to ask whether playback
 * succeeded.
 */
#include "lib_ads/simulation/test_events.hpp"

#include "engine/core/json.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"
#include "lib_ads/dumps.hpp"
#include "shell/shell.hpp"

namespace lib_ads {
namespace {

constexpr engine::Color yellow{1, 1, 0, 1};
constexpr double label_size = 20;
constexpr int success_button = 1;

}  // namespace

/// Takes over four operations of an adapter, and leaves it the others that a simulated adapter has.
class TestEvents::InjectedAdapter : public Adapter {
public:
    InjectedAdapter(TestEvents& events, std::unique_ptr<Adapter> inner) : events_(events), inner_(std::move(inner)) {}

    [[nodiscard]] bool offers(Operation operation) const override {
        using enum Operation;
        // The four operations are offered whatever the wrapped adapter can do, so they can be
        // tried even with one that lacks them.
        return operation == load_interstitial || operation == show_interstitial || operation == load_rewarded_video ||
               operation == show_rewarded_video || inner_->offers(operation);
    }

    void load_interstitial(const HookEntry& hook) override {
        events_.ask_for_answer("Preload INTERSTITITAL", Unit::interstitial, hook);
    }
    void load_rewarded_video(const HookEntry& hook) override {
        events_.ask_for_answer("Preload REWARDED VIDEO", Unit::video, hook);
    }
    void show_interstitial(const HookEntry& hook) override { events_.show_panel(Unit::interstitial, hook.p); }
    void show_rewarded_video(const HookEntry& hook) override { events_.show_panel(Unit::video, hook.p); }

    void init(const InitParams& params) override { inner_->init(params); }
    void load_video(const HookEntry& hook) override { inner_->load_video(hook); }
    void show_video(const HookEntry& hook) override { inner_->show_video(hook); }
    bool is_rewarded_video_ready(const HookEntry& hook) override { return inner_->is_rewarded_video_ready(hook); }
    void onSystemEvent(const engine::SystemEvent& event) override { inner_->onSystemEvent(event); }

private:
    TestEvents& events_;
    std::unique_ptr<Adapter> inner_;
};

void TestEvents::dispatch(Unit unit, AdAction action, bool success, std::optional<std::string> provider,
                          engine::Duration delay) {
    if (!serving_.settings.debug) {
        return;
    }
    // One timer serves all events, so assigning it drops an event that has not gone out yet, also
    // when that one was for another unit.
    pending_ = serving_.engine.scheduler.after(delay, [=, this] {
        // Read when the timer fires and not when dispatch is called, so the default is the
        // provider awaited at that moment. With none awaited the name is "undefined", which
        // Walk::accept turns down.
        const std::string awaited = serving_.road_map[unit].listen_to.value_or("undefined");
        serving_.engine.bus.dispatch(AdEvent{event_of(unit), provider.value_or(awaited), action, success});
    });
}

void TestEvents::inject(const std::string& provider) {
    if (serving_.simulates_ads()) {
        serving_.providers.decorate(provider, [this](std::unique_ptr<Adapter> adapter) {
            // The wrapper takes over the adapter but only refers to this object, which must
            // outlive it.
            return std::make_unique<InjectedAdapter>(*this, std::move(adapter));
        });
    }
}

void TestEvents::ask(std::string title, std::string message, Unit unit, AdAction action, const std::string& provider) {
    // Copies its values, because the alert is answered after this call has returned. Any button
    // other than success_button counts as a failure.
    const auto answer = [=, this](int button) { dispatch(unit, action, button == success_button, provider); };
    serving_.shell.system_ui
        .show_alert({std::move(title), std::move(message), {"Success", "Failed"}}, lifetime_.guard(answer))
        .detach();
}

void TestEvents::ask_for_answer(std::string title, Unit unit, const HookEntry& hook) {
    const engine::Json fields = dump_of(hook);
    std::string message;
    for (const auto& field : fields.items()) {
        // A field that has no text form still gets its line, with nothing after the colon.
        message += fmt::format("{}: {}\n", field.key(), engine::json::as_text(field.value()).value_or(""));
    }
    ask(std::move(title), std::move(message), unit, AdAction::preload, hook.p);
}

void TestEvents::show_panel(Unit unit, const std::string& provider) {
    const bool rewarded = unit == Unit::video;
    const engine::Screen& screen = serving_.engine.screen;
    auto& panel = serving_.engine.stage.root().add_at<engine::Group>(screen.centre());
    panel.add<engine::Rectangle>(screen.actual().size(), yellow);
    panel.add<engine::Text>(
        fmt::format("{}\n{}", provider, rewarded ? "rewarded video" : "interstitial"),
        engine::TextStyle{.size = label_size, .color = engine::black, .align = engine::TextAlign::centre});
    // The panel belongs to the stage root and can outlast this object; the guard then makes the
    // report do nothing.
    const auto report_end = lifetime_.guard([=, this] {
        if (rewarded) {
            ask("Playback", "REWARDED VIDEO playback ended:", unit, AdAction::playback_ended, provider);
        } else {
            // An interstitial has no result to ask for, so its end is reported at once, with
            // success left false.
            dispatch(unit, AdAction::closed, false, provider);
        }
    });
    panel.on_touch([&panel, report_end](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began) {
            panel.remove();
            report_end();
        }
        // True for the other phases as well, so the whole touch counts as handled by the panel.
        return true;
    });
}

}  // namespace lib_ads
