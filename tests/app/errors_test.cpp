/*
 * Throws from timer callbacks inside a running app and checks what becomes of the errors. A
 * release build passes them to the analytics plugin and keeps running, while a debug build prints
 * them on the screen and halts after a fixed number.
 */
#include <stdexcept>

#include "support/app_rig.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;

void throw_from_a_timer(test::AppRig& rig) {
    rig.engine.scheduler.after(0ms, [] { throw std::runtime_error("burnt"); }).detach();
    rig.wait(20ms);
    // The list must hold exactly this one error, so repeated calls rely on the earlier ones having
    // been taken out.
    EXPECT_THAT(rig.take_errors(), testing::ElementsAre("burnt"));
}

TEST(UnhandledErrors, AReleaseBuildReportsThemAndPlaysOn) {
    test::AppRig rig({.edition = shell::Edition::play}, {.device = "android-phone"});
    rig.wait(1s);
    for (int i = 0; i < 12; ++i) {
        throw_from_a_timer(rig);
    }
    EXPECT_FALSE(rig.engine.halted());
    EXPECT_FALSE(rig.shows("> burnt"));
    const auto reports = rig.plugin_args("analytics.app", "logError");
    ASSERT_EQ(reports.size(), 12U);
    EXPECT_EQ(reports[0][0], "errorMessage: burnt stackTrace: in a timer callback");
}

TEST(UnhandledErrors, ADebugBuildShowsThemAndGivesUpAtTheEleventh) {
    test::AppRig rig({.debug = true});
    rig.wait(1s);
    // From 9 down to -1 makes eleven errors: the tenth shows 0 and the engine still runs, the
    // eleventh shows -1 and halts it.
    for (int countdown = 9; countdown >= -1; --countdown) {
        throw_from_a_timer(rig);
        EXPECT_TRUE(rig.shows(fmt::format("> -- RUNTIME ERROR ( {} ) {}", countdown, std::string(43, '-'))));
        EXPECT_EQ(rig.engine.halted(), countdown < 0);
    }
    EXPECT_TRUE(rig.shows("> burnt"));
    EXPECT_TRUE(rig.shows("> in a timer callback"));
    EXPECT_EQ(rig.engine.stage.leaves().back().text, "> " + std::string(63, '-'));
}

}  // namespace
}  // namespace app
