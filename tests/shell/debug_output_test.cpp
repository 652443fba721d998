/*
 * Checks what the log writes in debug and release builds, how the console on the screen lays out
 * its lines, and who handles errors. Log lines are read back from the rig, and console lines are
 * measured as drawn text.
 */
#include "support/shell_rig.hpp"

namespace shell {
namespace {

using testing::ElementsAre;

std::vector<std::string> sample_lines(bool debug) {
    test::ShellRig rig(Edition::play, debug);
    const Log& log = rig.shell.log;
    log.tagged("A")("{} cakes", 2);
    // Without arguments the text is not used as a format, so its braces stay as they are.
    log.tagged("B", TagForm::colon_timed)("braces {} stay");
    log.tagged("C", TagForm::plain)("plain");
    // List items are numbered from 1, and each nested level is indented by four more spaces.
    log.print_r({{"a", {{"b", 1}}}, {"list", {"x", true}}}, "L");
    log.print_r(2.5);
    log.print("always");
    return rig.log_lines();
}

TEST(Log, WritesDebugLinesAndDumpsOnlyInDebugBuilds) {
    EXPECT_THAT(sample_lines(false), ElementsAre("always"));
    EXPECT_THAT(sample_lines(true),
                ElementsAre("A (1700000000): 2 cakes", "B: (1700000000): braces {} stay", "C: plain", "L    [a] => {",
                            "L        [b] => 1", "L    }", "L    [list] => {", "L        [1] => x",
                            "L        [2] => true", "L    }", "2.5", "always"));
}

class ConsoleTest : public testing::Test, public test::ShellRig {};

TEST_F(ConsoleTest, ScrollsUpFromTheBottomEdgeInFrontOfEverything) {
    shell.console.start({.height = 60, .terminal = true});
    // Added after the console has started, yet it must be drawn behind it.
    engine.stage.root().add<engine::Text>("cover", engine::TextStyle{});
    for (int line = 1; line <= 20; ++line) {
        shell.console.print(std::to_string(line));
    }
    const engine::Rect visible = engine.screen.visible();
    const auto drawn = engine.stage.leaves();
    EXPECT_EQ(drawn.front().text, "cover");
    EXPECT_EQ(drawn.back().text, "> 20");
    EXPECT_NEAR(drawn.back().box.bottom, visible.bottom, 1e-6);
    EXPECT_NEAR(drawn.back().box.left, visible.left, 1e-6);
    EXPECT_NEAR(leaf("> 19").box.bottom, drawn.back().box.top, 1e-6);

    const engine::Rect oldest = drawn.at(1).box;
    EXPECT_GE(oldest.top, visible.bottom - 60);
    // One more row above the oldest would cross the height of 60, so the console keeps as many
    // lines as fit.
    EXPECT_LT(oldest.top - oldest.height(), visible.bottom - 60);
    // The log gets the time with each line, the screen does not.
    EXPECT_EQ(log_lines().back(), "> (1700000000): 20");
}

TEST_F(ConsoleTest, ShowsNothingOnceStopped) {
    shell.console.start();
    shell.console.info();
    EXPECT_EQ(engine.stage.leaves().size(), 28U);
    EXPECT_TRUE(shows("> platform: Linux"));
    shell.console.stop();
    // Printing after stop() must not bring the console back.
    shell.console.print("late");
    EXPECT_THAT(engine.stage.leaves(), testing::IsEmpty());
}

TEST_F(ConsoleTest, ErrorsGoBackToTheEngineWhenHandlingIsStopped) {
    shell.error_handler.handleErrors();
    EXPECT_TRUE(engine.errors.dispatch({"first"}));
    // Passing true ends the handling, and dispatch then returns false because nobody took the
    // error.
    shell.error_handler.handleErrors(true);
    EXPECT_FALSE(engine.errors.dispatch({"second"}));
}

}  // namespace
}  // namespace shell
