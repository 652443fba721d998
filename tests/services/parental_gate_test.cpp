#include <set>

#include "services/services_rig.hpp"

namespace {

using namespace test;
using testing::ElementsAre;

class Gate : public ServicesFixture {
protected:
    Gate() { shell.settings.parental_gate = true; }

    engine::Handle ask(const std::string& who = "") {
        return services.parental_gate.show_dialog(
            {[this, who] { outcomes.push_back(who + "passed"); }, [this, who] { outcomes.push_back(who + "failed"); }});
    }

    std::vector<std::string> outcomes;
};

TEST(GateQuestion, NeverNeedsACarry) {
    engine::Random random(1);
    std::set<int> sums;
    for (int i = 0; i < 5000; ++i) {
        const auto [a, b] = services::make_question(random);
        ASSERT_TRUE(a >= 11 && b >= 1 && a % 10 >= 1 && b % 10 >= 1 && a % 10 + b % 10 <= 9) << a << " + " << b;
        sums.insert(a + b);
    }
    EXPECT_EQ(*sums.begin(), 15);
    EXPECT_EQ(*sums.rbegin(), 99);
}

TEST_F(Gate, SwitchedOffItLetsTheCallerThroughAtOnce) {
    shell.settings.parental_gate = false;
    ask().detach();
    EXPECT_THAT(outcomes, ElementsAre("passed"));
    EXPECT_FALSE(gate_is_open());
}

TEST_F(Gate, TheRightAnswerPassesTheFirstCallerASecondLater) {
    const engine::Stats before = engine.stats();
    ask("first ").detach();
    ask("second ").detach();
    EXPECT_TRUE(shell.back_key.KEY_EVENT_BLOCKED());
    solve_gate();
    press_gate("cancel");
    wait(999ms);
    EXPECT_TRUE(outcomes.empty());
    wait(2ms);
    EXPECT_THAT(outcomes, ElementsAre("first passed"));
    EXPECT_FALSE(shell.back_key.KEY_EVENT_BLOCKED());
    EXPECT_EQ(engine.stats().objects, before.objects);
    EXPECT_EQ(engine.stats().timers, before.timers);
}

TEST_F(Gate, TheKeypadTakesTwoDigitsAndForgivesASlip) {
    ask().detach();
    for (const char* key : {"back", "4", "7", "9"}) {
        press_gate(key);
    }
    EXPECT_TRUE(shows("47"));
    press_gate("back");
    const engine::Point five = leaf("images/parental_gate/5.png").box.centre();
    down(five);
    EXPECT_TRUE(shows("images/parental_gate/button_active.png"));
    move(five + engine::Point{30, 0});
    up(five + engine::Point{30, 0});
    EXPECT_TRUE(shows("4"));
    EXPECT_FALSE(shows("images/parental_gate/button_active.png"));
}

TEST_F(Gate, AWrongAnswerShakesItAndAsksTheSameAgain) {
    ask().detach();
    const std::string answer = gate_answer();
    press_gate("1");
    press_gate("continue");
    wait(40ms);
    EXPECT_NEAR(leaf("images/parental_gate/bg.png").box.centre().x, 155, 1e-6);
    wait(339ms);
    press_gate("2");
    EXPECT_TRUE(shows("1"));
    wait(2ms);
    EXPECT_NEAR(leaf("images/parental_gate/bg.png").box.centre().x, 160, 1e-6);
    EXPECT_EQ(gate_answer(), answer);
    solve_gate();
    wait(2s);
    EXPECT_THAT(outcomes, ElementsAre("passed"));
}

TEST_F(Gate, OnlyItsButtonsReportAFailure) {
    ask("close ").detach();
    press_gate("cancel_big");
    ask("from the fog ").detach();
    drag({5, 5}, leaf("images/parental_gate/cancel.png").box.centre());
    ask("key ").detach();
    solve_gate();
    EXPECT_TRUE(key("back"));
    wait(2s);
    EXPECT_THAT(outcomes, ElementsAre("close failed", "from the fog failed"));
    EXPECT_FALSE(gate_is_open());
}

TEST_F(Gate, IgnoresTheTouchThatOpenedIt) {
    const engine::Point over_cancel{120, 350};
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
    services.parental_gate.show_dialog({[] { throw std::runtime_error("broken"); }}).detach();
    solve_gate();
    wait(2s);
    EXPECT_EQ(take_errors().size(), 1U);
    EXPECT_FALSE(gate_is_open());
}

}  // namespace
