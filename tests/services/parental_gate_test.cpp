/*
 * Plays the parental gate as a user would, by touching the drawn dialog, and checks which of a
 * caller's two callbacks runs and when. The fixture switches the gate on, and its callbacks append
 * to one shared list that the tests compare after pressing keys and letting time pass. The
 * generator of questions is checked apart from the dialog, with a seeded random source.
 */
#include <set>

#include "services/services_rig.hpp"

namespace {

using namespace test;
using testing::ElementsAre;

class Gate : public ServicesFixture {
protected:
    Gate() { shell.settings.parental_gate = true; }

    // The caller must settle the returned handle: detach() leaves the callbacks to be heard,
    // cancel() silences them. The prefix is captured by value because the callbacks run after this
    // call has returned.
    engine::Handle ask(const std::string& who = "") {
        return services.parental_gate.show_dialog(
            {[this, who] { outcomes.push_back(who + "passed"); }, [this, who] { outcomes.push_back(who + "failed"); }});
    }

    /// Whether some pixel of the text has this colour, give or take rounding.
    bool drawn_in(const std::string& text, engine::Pixel color) {
        const engine::Bitmap screen = engine.stage.capture();
        const engine::Rect box = leaf(text).box;
        // The box is in stage units, the capture in pixels, so the stage point of the screen's
        // corner is taken off before scaling. With the corner at y -40 and a scale of 2, a top of
        // 10 becomes row 100.
        const engine::Point corner = engine.screen.actual().point_at({0, 0});
        const double scale = engine.screen.scale();
        for (auto y = static_cast<int>((box.top - corner.y) * scale); y < (box.bottom - corner.y) * scale; ++y) {
            for (auto x = static_cast<int>((box.left - corner.x) * scale); x < (box.right - corner.x) * scale; ++x) {
                const engine::Pixel& pixel = screen.at(x, y);
                // The three differences are summed and alpha is left out, so 254, 1, 1 still
                // counts as pure red.
                if (std::abs(pixel[0] - color[0]) + std::abs(pixel[1] - color[1]) + std::abs(pixel[2] - color[2]) <=
                    3) {
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<std::string> outcomes;
};

TEST(GateQuestion, NeverNeedsACarry) {
    engine::Random random(1);
    std::set<int> sums;
    for (int i = 0; i < 5000; ++i) {
        const auto [a, b] = services::make_question(random);
        // The units must add up to 9 at most: 23 + 45 would pass, 27 + 45 would not, as 7 + 5
        // carries.
        ASSERT_TRUE(a >= 11 && b >= 1 && a % 10 >= 1 && b % 10 >= 1 && a % 10 + b % 10 <= 9) << a << " + " << b;
        sums.insert(a + b);
    }
    // The digit rules alone would allow 11 + 1, so the extremes pin the real range. Every sum has
    // two digits, which is as many as the keypad takes.
    EXPECT_EQ(*sums.begin(), 15);
    EXPECT_EQ(*sums.rbegin(), 99);
}

TEST_F(Gate, SwitchedOffItLetsTheCallerThroughAtOnce) {
    shell.settings.parental_gate = false;
    ask().detach();
    // The callback has run before show_dialog returns, so no wait is needed here.
    EXPECT_THAT(outcomes, ElementsAre("passed"));
    EXPECT_FALSE(gate_is_open());
}

TEST_F(Gate, TheRightAnswerPassesTheFirstCallerASecondLater) {
    const engine::Stats before = engine.stats();
    ask("first ").detach();
    // A request made while the dialog is open gets no answer of its own: neither of its outcomes
    // appears below.
    ask("second ").detach();
    EXPECT_TRUE(shell.back_key.KEY_EVENT_BLOCKED());
    solve_gate();
    // Once the right answer is in, Cancel comes too late to turn it into a failure.
    press_gate("cancel");
    wait(999ms);
    EXPECT_TRUE(outcomes.empty());
    wait(2ms);
    EXPECT_THAT(outcomes, ElementsAre("first passed"));
    EXPECT_FALSE(shell.back_key.KEY_EVENT_BLOCKED());
    // Objects and timers must be back at their first counts, or every question would leave
    // something behind.
    EXPECT_EQ(engine.stats().objects, before.objects);
    EXPECT_EQ(engine.stats().timers, before.timers);
}

TEST_F(Gate, TheKeypadTakesTwoDigitsAndForgivesASlip) {
    ask().detach();
    // Back on an empty entry does nothing, and the 9 finds both places taken, so 47 remains.
    for (const char* key : {"back", "4", "7", "9"}) {
        press_gate(key);
    }
    EXPECT_TRUE(shows("47"));
    press_gate("back");
    const engine::Point five = leaf("images/parental_gate/5.png").box.centre();
    down(five);
    EXPECT_TRUE(shows("images/parental_gate/button_active.png"));
    // Sliding off the key before lifting takes the press back: no 5 is typed and the highlight
    // goes.
    move(five + engine::Point{30, 0});
    up(five + engine::Point{30, 0});
    EXPECT_TRUE(shows("4"));
    EXPECT_FALSE(shows("images/parental_gate/button_active.png"));
}

TEST_F(Gate, AWrongAnswerTurnsRedAndShakesItAndARightOneTurnsGreen) {
    constexpr engine::Pixel grey{59, 59, 59, 255};
    constexpr engine::Pixel light_grey{161, 161, 161, 255};
    constexpr engine::Pixel red{255, 0, 0, 255};
    ask().detach();
    const std::string answer = gate_answer();
    std::string question;
    for (const engine::Leaf& drawn : engine.stage.leaves()) {
        question = drawn.text && drawn.text->ends_with(" = ") ? *drawn.text : question;
    }
    press_gate("1");
    EXPECT_TRUE(drawn_in(question, grey) && drawn_in("1", light_grey) && !drawn_in(question, red));
    press_gate("continue");
    EXPECT_TRUE(drawn_in(question, red) && drawn_in("1", red));

    // Each step of the shake ends where the dialog, centred at 160, is then.
    const std::pair<engine::Duration, double> shake[] = {{40ms, 155}, {80ms, 165}, {80ms, 155},
                                                         {70ms, 163}, {70ms, 157}, {39ms, 160}};
    for (const auto& [time, x] : shake) {
        // Keys are dead during the shake, so the entry still reads 1 after six presses of 2.
        press_gate("2");
        wait(time);
        EXPECT_NEAR(leaf("images/parental_gate/bg.png").box.centre().x, x, 0.2) << time.count();
    }
    EXPECT_TRUE(shows("1"));
    // The steps add up to 379 ms and this passes 380, when the shake is over. The next key then
    // starts a new entry, giving 2 and not 12.
    wait(2ms);
    press_gate("2");
    EXPECT_TRUE(drawn_in(question, grey) && drawn_in("2", light_grey));
    press_gate("back");
    // A wrong answer keeps the same question.
    EXPECT_EQ(gate_answer(), answer);
    solve_gate();
    EXPECT_TRUE(drawn_in(question, {150, 216, 126, 255}) && drawn_in(answer, {150, 216, 126, 255}));
    wait(2s);
    EXPECT_THAT(outcomes, ElementsAre("passed"));
}

TEST_F(Gate, OnlyItsButtonsReportAFailure) {
    ask("close ").detach();
    press_gate("cancel_big");
    ask("from the fog ").detach();
    // The touch starts outside the dialog's buttons, yet lifting it over Cancel counts as pressing
    // it.
    drag({5, 5}, leaf("images/parental_gate/cancel.png").box.centre());
    ask("key ").detach();
    solve_gate();
    // The back key closes the gate within the second that follows a right answer, and the caller
    // hears neither outcome.
    EXPECT_TRUE(key("back"));
    wait(2s);
    EXPECT_THAT(outcomes, ElementsAre("close failed", "from the fog failed"));
    EXPECT_FALSE(gate_is_open());
}

TEST_F(Gate, IgnoresTheTouchThatOpenedIt) {
    const engine::Point over_cancel{120, 350};
    // The finger is already down where Cancel will appear, so lifting it must not close the new
    // dialog. A fresh tap on the same point does.
    down(over_cancel);
    ask().detach();
    up(over_cancel);
    EXPECT_TRUE(outcomes.empty());
    tap(over_cancel);
    EXPECT_THAT(outcomes, ElementsAre("failed"));
}

TEST_F(Gate, ClosesWhenItsCallerHasGoneOrThrows) {
    ask().cancel();
    solve_gate();
    wait(2s);
    EXPECT_TRUE(outcomes.empty());

    engine.errors.listen([](const auto&) { return true; }).detach();
    // The error from the callback must reach the engine once and still leave the gate closed.
    services.parental_gate.show_dialog({[] { throw std::runtime_error("broken"); }}).detach();
    solve_gate();
    wait(2s);
    EXPECT_EQ(take_errors().size(), 1U);
    EXPECT_FALSE(gate_is_open());
}

}  // namespace
