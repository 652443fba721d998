/*
 * Starts the app in each combination of edition, build kind and device, and follows the first 701
 * ms: the title lines, then at half a second the session, the screen report, the music and the
 * menu, and at last the end of the scene change. Further tests cover a stored session and
 * overridden settings. Log lines, events and files are compared exactly, so a new line or event at
 * the start of the app has to be entered here too.
 */
#include <algorithm>
#include <stdexcept>

#include "host/device_profiles.hpp"
#include "support/app_rig.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using shell::Edition;
using testing::ElementsAre;
using testing::IsEmpty;

// The numbers are kept as text because they are compared with log lines. In these rows the scale
// is the smaller of width / 320 and height / 480: the tablet has 1536 / 320 = 4.8 and 2048 / 480 =
// 4.2667, so 4.2667 is expected.
struct Profile {
    std::string device;
    std::string platform;
    std::string scale;
    std::string width;
    std::string height;
    bool hd;
    bool has_bars;
};

const Profile profiles[] = {
    {"simulator", "Linux", "2", "640", "1136", true, false},
    {"android-phone", "Android", "3.375", "1080", "2376", true, true},
    {"android-small", "Android", "1", "320", "480", false, false},
    {"android-tablet", "Android", "4.2666666667", "1536", "2048", true, false},
    {"iphone", "iOS", "3.375", "1080", "2340", true, false},
    {"windows-phone", "WinPhone", "1.5", "480", "800", false, false},
};

/// The plain shapes that are drawn on the screen but outside the visible area.
std::vector<engine::Rect> bars_of(const engine::Engine& engine) {
    std::vector<engine::Rect> bars;
    for (const engine::Leaf& leaf : engine.stage.leaves()) {
        const engine::Rect inside = leaf.box.intersected(engine.screen.visible());
        // A bar that only touches the visible area leaves an overlap of no width or height, and
        // the tolerance absorbs rounding. The second condition drops shapes that lie off the
        // screen altogether. The bars come in drawing order, which the start test relies on to
        // tell the upper from the lower.
        if (leaf.kind == engine::Leaf::Kind::shape && std::min(inside.width(), inside.height()) < 1e-6 &&
            !leaf.box.intersected(engine.screen.actual()).empty()) {
            bars.push_back(leaf.box);
        }
    }
    return bars;
}

/// The lines that every build writes; a debug build writes its own among them.
std::vector<std::string> every_build_lines(const test::AppRig& rig) {
    static constexpr std::string_view every_build[] = {"Xxxxxxxxxxxxx Loading Quendalo ", "targetPlatform: ", "*** ",
                                                       "suffix:", "sizeMultiply:"};
    std::vector<std::string> lines = rig.log_lines();
    // Drops the lines that begin with none of the listed words, which leaves the common ones in
    // their order.
    std::erase_if(lines, [](const std::string& line) {
        return std::ranges::none_of(every_build, [&](std::string_view start) { return line.starts_with(start); });
    });
    return lines;
}

class EveryEdition : public testing::TestWithParam<std::tuple<Edition, bool>> {};

TEST_P(EveryEdition, StartsOnEveryDevice) {
    // Makes a device profile that is added without a row in the table fail here instead of going
    // untested.
    ASSERT_EQ(std::size(profiles), host::device_profiles().size());
    const auto [edition, debug] = GetParam();
    for (const Profile& profile : profiles) {
        SCOPED_TRACE(profile.device);
        test::AppRig rig({.edition = edition, .debug = debug}, {.device = profile.device});
        const auto start_lines = [&rig, debug] {
            if (!debug) {
                // In a release build the filter must remove nothing, so an extra line shows up as
                // a difference.
                EXPECT_EQ(every_build_lines(rig), rig.log_lines()) << "a release build writes no other";
            }
            return every_build_lines(rig);
        };
        // Stops 1 ms short of the half second at which the app sets to work: two lines are
        // written, but nothing is drawn or saved yet. The 2 ms step below crosses that point.
        rig.wait(499ms);
        EXPECT_THAT(start_lines(), ElementsAre("Xxxxxxxxxxxxx Loading Quendalo 1.50 xxxxxxxxxxxxxX",
                                               "targetPlatform: " + std::string(name_of(edition))));
        EXPECT_EQ(rig.events("system").size(), profile.platform == "Android" ? 1U : 0U) << "immersive mode";
        EXPECT_THAT(rig.engine.stage.leaves(), IsEmpty());
        EXPECT_FALSE(rig.engine.files.exists("session.dat"));

        // Clears the log as well, so the next comparison sees just the lines of the second stage.
        rig.forget_events();
        rig.wait(2ms);
        EXPECT_EQ(rig.logged("[music] => true"), debug) << "the session, dumped";
        EXPECT_THAT(start_lines(),
                    ElementsAre("*** scale:" + profile.scale, "*** physicalW:" + profile.width,
                                "*** physicalH:" + profile.height, "*** model:" + profile.device,
                                "*** platform:" + profile.platform, profile.hd ? "suffix:-hd" : "suffix:",
                                profile.hd ? "sizeMultiply:0.5" : "sizeMultiply:1"));
        EXPECT_EQ(rig.events("system").at(0), Json({{"kind", "system"}, {"call", "status_bar"}, {"value", "hidden"}}));
        EXPECT_EQ(rig.read_json("session.dat"), Json({{"music", true}, {"first_run", 1'700'000'000}}));

        const bool caf = edition == Edition::itunes || profile.device == "simulator";
        EXPECT_THAT(
            rig.events("sound"),
            ElementsAre(Json{
                {"kind", "sound"}, {"file", caf ? "bg_music.caf" : "bg_music.ogg"}, {"channel", 1}, {"loops", -1}}));
        EXPECT_THAT(rig.events("audio"),
                    ElementsAre(Json{{"kind", "audio"}, {"call", "volume"}, {"channel", 1}, {"value", 0.2}}));

        const auto bars = bars_of(rig.engine);
        ASSERT_EQ(bars.size(), profile.has_bars ? 2U : 0U);
        if (profile.has_bars) {
            // The phone's 2376 pixels at a scale of 3.375 make 704 units. Centred on 240, they
            // reach from 240 - 352 = -112 to 240 + 352 = 592, where the bars begin.
            EXPECT_NEAR(bars[0].bottom, -112, 1e-6);
            EXPECT_NEAR(bars[1].top, 592, 1e-6);
        }

        // The new scene is the current one as soon as the change begins, while the change itself
        // runs on for up to 200 ms.
        EXPECT_EQ(rig.scene(), "menu");
        EXPECT_TRUE(rig.app().scenes().changing());
        rig.wait(200ms);
        EXPECT_FALSE(rig.app().scenes().changing());
    }
}

std::string build_name(const testing::TestParamInfo<EveryEdition::ParamType>& info) {
    // Gives names such as "play_debug", which tell a failed combination apart in the test report.
    return fmt::format("{}_{}", name_of(std::get<Edition>(info.param)),
                       std::get<bool>(info.param) ? "debug" : "release");
}

INSTANTIATE_TEST_SUITE_P(Start, EveryEdition, testing::Combine(testing::ValuesIn(shell::all_editions), testing::Bool()),
                         build_name);

TEST(Start, TakesUpTheStoredSession) {
    const Json stored = {{"music", false}, {"first_run", 5}, {"notifications", true}};
    test::AppRig rig({.edition = Edition::velmaranto});
    // Written before the clock first moves, because the app reads the session at the half second.
    rig.write_document("session.dat", stored.dump());
    rig.wait(500ms);
    EXPECT_TRUE(rig.engine.audio.is_paused(1));
    EXPECT_EQ(rig.app().shell().sounds.bgMusic(), 1);
    // Loading leaves the file as it was, with "notifications" still true. The corrected value
    // reaches the file with the explicit save below.
    EXPECT_EQ(rig.read_json("session.dat"), stored) << "this edition's lack of reminders waits for the next save";

    rig.app().shell().session.saveSession();
    EXPECT_EQ(rig.read_json("session.dat")["notifications"], false);
}

TEST(Start, AppliesOverridesBeforeAnythingReadsTheSettings) {
    // Each value is JSON text, so the version carries its own quotes. The session dump in the log
    // belongs to debug builds and thus shows that the second override took hold.
    test::AppRig rig({.overrides = {{"app_version", R"("2.0")"}, {"debug", "true"}}});
    rig.wait(500ms);
    EXPECT_TRUE(rig.logged("Loading Quendalo 2.0 "));
    EXPECT_TRUE(rig.logged("[music] => true"));

    test::Rig bare;
    // 7 is valid JSON but no boolean, so the constructor throws, and it does so before the first
    // log line.
    EXPECT_THROW(App(bare.engine, {.overrides = {{"debug", "7"}}}), std::invalid_argument);
    EXPECT_THAT(bare.log_lines(), IsEmpty());
}

}  // namespace
}  // namespace app
