/*
 * Runs timed steps of scale, position, alpha and rotation on a small rectangle, and checks the
 * values in mid-step and the order of the callbacks. The Transition that a sequence returns
 * controls it: assigning another or cancelling it ends the sequence, while sequences in separate
 * Transitions can work on one object at once. Many waits stop halfway through a step, where linear
 * motion gives the mean of its two ends, or a millisecond past the end. One test builds its steps
 * from plain lists of numbers instead.
 */
#include "engine/display/shapes.hpp"
#include "support/shell_rig.hpp"
#include "toolkit/shake.hpp"
#include "toolkit/step_lists.hpp"
#include "toolkit/ui_effects.hpp"

namespace {

using namespace test;
using namespace toolkit;
using engine::Point;
using testing::ElementsAre;

// Three steps of 200 ms in all. The middle one has a scale of its own for y; the others use one
// number for both axes.
constexpr std::array<BounceStep, 3> wobble{{{100ms, 1.2}, {50ms, 0.9, 0.8}, {50ms, 2}}};
constexpr double exact = 1e-6;

class Effects : public EngineFixture {
protected:
    // The callback takes its own copy of the text, since it runs long after the call that made it.
    std::function<void()> note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    engine::Object& object = engine.stage.root().add_at<engine::Rectangle>({100, 100}, engine::Size{40, 20});
    engine::Transition slot;
    std::vector<std::string> notes;
};

TEST_F(Effects, ABounceShowsTheObjectAndRunsItsStepsInTurn) {
    object.set_visible(false);
    slot = bounce(object, wobble, {.callback = note("done"), .step_callbacks = {note("1"), note("2"), note("3")}},
                  {.flipped = -1, .start_scale_y = 0});
    EXPECT_TRUE(object.visible());
    wait(50ms);
    // Halfway through the first step, y has gone from its start at 0 to half of 1.2.
    EXPECT_NEAR(object.scale().y, 0.6, exact);
    wait(100ms);
    // At 150 ms the second step has just ended. The flip changes the sign of x and leaves y alone.
    EXPECT_NEAR(object.scale().x, -0.9, exact);
    EXPECT_NEAR(object.scale().y, 0.8, exact);
    wait(51ms);
    // The last step's own callback gives way to the one for the whole sequence, so there is no
    // "3".
    EXPECT_THAT(notes, ElementsAre("1", "2", "done"));
    EXPECT_FALSE(slot.active());
}

TEST_F(Effects, ASequenceThatIsReplacedStoppedOrOrphanedNeverCallsBack) {
    slot = bounce(object, wobble, {.callback = note("replaced")});
    wait(120ms);
    slot = bounce(object, wobble, {.loop = true, .callback = note("looping")});
    wait(1050ms);
    // 1050 ms are five rounds of 200 and half of the first step. A round starts from the scale at
    // which the last one ended, so x is halfway from 2 to 1.2.
    EXPECT_NEAR(object.scale().x, 1.6, exact);
    stop_bounce(slot, object, {1, 1}, note("stopped"));
    // Stopping takes time as well: its callback has not run yet when stop_bounce returns.
    EXPECT_TRUE(notes.empty());
    wait(1s);
    EXPECT_EQ(object.scale(), Point(1, 1));

    // From here the sequence is ended from inside its own first step callback, once through the
    // slot and once by removing the object. The removal comes last, as the object is of no use
    // afterwards.
    slot = bounce(object, wobble, {.callback = note("cancelled"), .step_callbacks = {[this] { slot.cancel(); }}});
    wait(1s);
    slot = bounce(object, wobble, {.callback = note("removed"), .step_callbacks = {[this] { object.remove(); }}});
    wait(1s);
    EXPECT_THAT(notes, ElementsAre("stopped"));
    EXPECT_EQ(engine.stats().transitions, 0U);
}

TEST_F(Effects, ASequenceWhoseLastStepIsOverCallsBackWhateverHappensBeforeThen) {
    using Meanwhile = std::function<void(engine::Transition&, engine::Object&)>;
    const std::vector<std::pair<std::string, Meanwhile>> cases{
        {"stopped", [](engine::Transition& sequence, engine::Object& target) { stop_bounce(sequence, target); }},
        {"replaced", [](engine::Transition& sequence, engine::Object& target) { sequence = bounce(target, wobble); }},
        {"removed", [](engine::Transition& /*sequence*/, engine::Object& target) { target.remove(); }},
    };
    for (const auto& [name, meanwhile] : cases) {
        SCOPED_TRACE(name);
        notes.clear();
        // A fresh target for each case, because one of them removes it.
        auto& target = engine.stage.root().add<engine::Rectangle>(engine::Size{40, 20});
        engine::Transition sequence = bounce(target, wobble, {.callback = note(name)});
        wait(160ms);
        // Falls due at the very instant the last step ends, right after it.
        const auto at_the_end = engine.scheduler.after(40ms, [&] { meanwhile(sequence, target); });
        wait(40ms);
        EXPECT_THAT(notes, ElementsAre(name));
        // The further second shows that the callback does not come twice, even where the sequence
        // was replaced by one without a callback.
        wait(1s);
        EXPECT_THAT(notes, ElementsAre(name));
    }
}

TEST_F(Effects, SequencesInDifferentSlotsRunSideBySide) {
    slot = bouncexy(object, std::array<MoveStep, 2>{{{100ms, {10, 0}}, {100ms, {-10, 5}}}});
    const auto fading = bounce_alpha(object, std::array<AlphaStep, 1>{{{200ms, 0.2}}});
    wait(100ms);
    // Offsets add up: 100 + 10 = 110, then 110 - 10 = 100 for x and 100 + 5 for y. Alpha is
    // halfway from 1 to 0.2.
    EXPECT_NEAR(object.x(), 110, exact);
    EXPECT_NEAR(object.alpha(), 0.6, exact);
    wait(101ms);
    EXPECT_EQ(object.position(), Point(100, 105));

    // With the last argument true the step names a place, not an offset, so the object ends at
    // (10, 0) itself.
    slot = bouncexy(object, std::array<MoveStep, 1>{{{100ms, {10, 0}}}}, {}, true);
    wait(101ms);
    EXPECT_EQ(object.position(), Point(10, 0));
}

TEST(StepLists, MakeStepsOnlyOfListsThatFitAndReportTheFirstFault) {
    ShellRig rig(shell::Edition::play, true);
    const StepLists lists(rig.shell.log, {100, 50}, {"inQuad"});
    auto& object = rig.engine.stage.root().add<engine::Group>();
    // The steps are (8, 0) in 100 ms, eased by inQuad, and (2, 4) in 50 ms without an easing. At
    // 50 ms the first has made 0.5 * 0.5 of its way, x = 2; at 125 ms the second is halfway, at (8
    // + 1, 2).
    const auto moving = bouncexy(object, lists.offsets({8, 2}, {0, 4}).value());
    rig.wait(50ms);
    EXPECT_EQ(object.position(), Point(2, 0));
    rig.wait(75ms);
    EXPECT_EQ(object.position(), Point(9, 2));

    EXPECT_FALSE(StepLists(rig.shell.log, {}).scales({}));
    // This list is also too short for the two times, but the empty y table is reported first, and
    // alone.
    EXPECT_FALSE(lists.scales({1}, {}));
    EXPECT_FALSE(lists.scales({1, 2}, {1}));
    EXPECT_FALSE(lists.offsets({1, 2}, {1, 2, 3}));
    EXPECT_FALSE(lists.alphas({1}));
    EXPECT_THAT(rig.log_lines(),
                ElementsAre("UI EFFECTS: Times table not provided!", "UI EFFECTS: Scales table (y) not provided!",
                            "UI EFFECTS: Lenghts of times and scales tables must match!",
                            "UI EFFECTS: Lenghts of times and y offsets tables must match!",
                            "UI EFFECTS: Lenghts of times and scales tables must match!"));
}

TEST_F(Effects, AShakeSwingsAboutItsPivotAndComesToRest) {
    const engine::Rect at_rest = object.bounds();
    const auto shaking = shake(object, engine.random,
                               {.time_min = 400,
                                .loops = 2,
                                .reference_offset = {0, 10},
                                .angle_decrease_factor = 0.5,
                                .callback = note("done")});
    // The pivot lies 10 below the centre of an object 20 high, which is its bottom edge. The
    // anchor moves there without shifting what is drawn.
    EXPECT_EQ(object.bounds(), at_rest);
    EXPECT_EQ(object.anchor(), engine::anchor::bottom_center);
    // A loop of 400 ms is a quarter out, a half across and a quarter back. The angle halves with
    // each swing, on into the second loop: 10, 5, 2.5, 1.25.
    for (const auto& [time, angle] : {std::pair{100ms, 10.0}, {200ms, -5}, {100ms, 0}, {100ms, 2.5}, {200ms, -1.25}}) {
        wait(time);
        EXPECT_NEAR(object.rotation(), angle, exact);
    }
    wait(101ms);
    EXPECT_EQ(object.position(), Point(100, 100));
    EXPECT_EQ(object.bounds(), at_rest);

    // With no loops to run, the callback comes before shake returns.
    const auto none = shake(object, engine.random, {.loops = 0, .callback = note("at once")});
    EXPECT_THAT(notes, ElementsAre("done", "at once"));
}

TEST_F(Effects, AShakeEffectCanBeStoppedAndStartedWithoutDrifting) {
    const auto effect = add_shake_effect(object, engine.random, {.reference_offset = {20, 0}, .half_shake = true});
    for (int round = 0; round < 2; ++round) {
        wait(100ms);
        effect->start_shake();
        wait(375ms);
        effect->stop_shake(true);
        wait(100ms);
        // After stop_shake(true) the object is still tilted; the plain call brings it back to its
        // resting box. The second round would show any shift left by the first.
        EXPECT_NEAR(object.rotation(), 5, exact);
        effect->stop_shake();
        EXPECT_EQ(object.bounds(), (engine::Rect{80, 90, 120, 110}));
    }
}

}  // namespace
