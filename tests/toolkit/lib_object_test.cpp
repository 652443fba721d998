/*
 * Checks how a managed object looks after what is attached to it: layers, groups, items, timers,
 * bounces and a sound. Each test hangs things on one object, then removes, pauses or silences it
 * and reads what remains from the engine's stats, the drawn leaves and the recorded notes. The
 * notes keep their order, which matters as much as their presence.
 */
#include "engine/display/shapes.hpp"
#include "support/shell_rig.hpp"
#include "toolkit/lib_loading.hpp"
#include "toolkit/lib_object.hpp"
#include "toolkit/ui_effects.hpp"

namespace {

using namespace test;
using namespace toolkit;
using testing::ElementsAre;

class Managed : public testing::Test, public ShellRig {
protected:
    // The note comes only if the timer is still running after 100 ms, so a missing note proves
    // that it was stopped.
    engine::Timer note_later(std::string what) {
        return engine.scheduler.after(100ms, [this, what] { notes.push_back(what); });
    }

    engine::Group& parent = engine.stage.root().add<engine::Group>();
    ManagedObject& object = new_object(parent, shell);
    std::vector<std::string> notes;
};

TEST_F(Managed, GoesDownInOrderWithItsAncestorAndLeavesNothingRunning) {
    engine::Group& layer = *object.add_layer("front");
    object.add_item("inner", new_object(layer, shell)).on_destroy = [&] {
        notes.emplace_back(layer.removed() ? "inner, too late" : "inner");
    };
    // The handler tells by the timer whether it runs before or after the object's own things are
    // stopped.
    object.on_destroy = [&] { notes.emplace_back(object.timer.active() ? "outer" : "outer, too late"); };
    object.timer = note_later("slot");
    object.timers["named"] = note_later("named");
    object.layers["front"].timer = note_later("layer");
    object.sound_channel = engine.audio.play(shell.sounds.load("applause"));
    const int channel = object.sound_channel;

    parent.remove();
    EXPECT_FALSE(engine.audio.is_playing(channel));
    EXPECT_EQ(engine.stats().timers, 0U);
    // A second destruction calls the handler again, now with the timer stopped, but does not reach
    // the inner object again. None of the three timers leaves a note.
    object.destroy();
    wait(1s);
    EXPECT_THAT(notes, ElementsAre("outer", "inner", "outer, too late"));
}

TEST_F(Managed, DestroyingAnItemStopsItsBounce) {
    auto& item = object.add_item("box", object.add<engine::Rectangle>(engine::Size{10, 10}));
    object.items["box"].bounce = bounce(item, std::array<BounceStep, 1>{{{100ms, 3}}}, {.loop = true});
    wait(50ms);
    object.destroy_item("box");
    object.destroy_item("unknown");
    // The bounce was halfway when the item went, so the scale has been put back as well as the
    // motion stopped.
    EXPECT_EQ(item.scale(), engine::Point(1, 1));
    EXPECT_EQ(object.child_count(), 0U);
    EXPECT_EQ(engine.stats().transitions, 0U);
}

TEST_F(Managed, LayersStackInOrderAndGroupsFindOrMakeTheirLayer) {
    engine::Group* back = object.add_layer("back");
    EXPECT_EQ(object.add_layer("back"), nullptr);
    engine::Group& group = *object.add_group("keys", "front");
    EXPECT_EQ(group.parent(), &object.child(1));
    // The group is found although the layer named does not exist, and that layer is not made: the
    // count below stays at two.
    EXPECT_EQ(object.add_group("keys", "nowhere"), &group);
    EXPECT_EQ(object.add_layer(std::nullopt), nullptr);
    EXPECT_EQ(object.add_group(std::nullopt, "nowhere"), nullptr);
    EXPECT_EQ(object.child_count(), 2U);
    EXPECT_EQ(object.add_group("keys", "back")->parent(), back);
}

TEST_F(Managed, PauseHoldsAllButTheItemsThatIgnoreIt) {
    const auto frames = [this] {
        const auto dots = leaves("cross_v3/loading.png");
        return std::pair{*dots.at(0).frame, *dots.at(1).frame};
    };
    object.add_item("held", new_loading_dots(object, shell));
    object.add_item("free", new_loading_dots(object, shell));
    object.items["free"].ignore_pause = true;
    object.timers["named"] = note_later("timer");
    object.on_pause = [&](bool paused) { notes.emplace_back(paused ? "pause" : "resume"); };

    // Resuming what is not paused, and pausing twice, must not call on_pause again.
    object.pause(false);
    object.pause(true);
    object.pause(true);
    wait(700ms);
    // This fits 18 frames of 40 ms: 700 ms is within the 18th. After the resume the held dots have
    // run 110 ms and the free ones 810, which is 90 into their second round, so both show frame 3.
    EXPECT_EQ(frames(), std::pair(1, 18));
    object.pause(false);
    wait(110ms);
    EXPECT_EQ(frames(), std::pair(3, 3));
    // The timer had 100 ms to go when the pause began, and fires only after the resume.
    EXPECT_THAT(notes, ElementsAre("pause", "resume", "timer"));
}

TEST_F(Managed, PlaysItsSoundOnlyWithTheSessionsLeaveAndKeepsTheLatestChannel) {
    SoundRegistry registry{.sounds_def = {{"clap", {"applause.ogg"}}}};
    // The session's sound is not on yet, so nothing plays and the channel is 0.
    EXPECT_EQ(object.play_sound(registry, "clap"), 0);

    shell.session.sound = true;
    object.play_sound(registry, "clap", {.callback = [this] { notes.emplace_back("ended"); }});
    object.fade_sound();
    object.cancel_sound();
    const int channel = object.play_sound(registry, "clap");
    wait(100ms);
    // The first sound was cut short, yet its callback ran. Its end must not clear sound_channel,
    // which already holds the second sound's channel; that one is cleared when its own sound ends.
    EXPECT_THAT(notes, ElementsAre("ended"));
    EXPECT_TRUE(engine.audio.is_playing(channel));
    EXPECT_EQ(object.sound_channel, channel);
    wait(30s);
    EXPECT_EQ(object.sound_channel, 0);
}

}  // namespace
