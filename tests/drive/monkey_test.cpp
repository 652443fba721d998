/*
 * Tests the random player that feeds inputs to the app until something breaks. It is given a
 * function that makes sessions, so it can begin again from a fresh app when it shortens a failing
 * script. The tests check that runs repeat with the same seed, that both a thrown error and a
 * screen with no way out are reported and reduced, and that the driver's command line does the
 * same job for whole editions.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <stdexcept>

#include "drive/monkey.hpp"
#include "drive/monkey_process.hpp"
#include "engine/core/json.hpp"
#include "engine/display/shapes.hpp"
#include "host/directories.hpp"
#include "support/process.hpp"

namespace {

using namespace std::chrono_literals;
using drive::Session;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A session with a pane over the whole screen in front of the app, which takes every touch: it throws on the first,
/// or silently keeps them all.
class Covered : public Session {
public:
    explicit Covered(bool throws) : Session({.edition = shell::Edition::play}, {.device = "android-phone"}) {
        host.engine.stage.root()
            .add<engine::Rectangle>(engine::Size{10'000, 10'000})
            .on_touch([throws](const engine::TouchEvent&) -> bool {
                if (throws) {
                    throw std::runtime_error("the pane broke");
                }
                return true;
            });
    }
};

class Monkey : public testing::Test {
protected:
    static drive::Monkey::Start plain(app::Build build = {}, host::VirtualHostOptions options = {}) {
        // Copies the build and options into the function, which can then be called later and
        // repeatedly, with a new session each time.
        return [=] { return std::make_unique<Session>(build, options); };
    }
    static drive::Monkey::Start covered(bool throws) {
        return [=] { return std::make_unique<Covered>(throws); };
    }

    host::TemporaryDirectory answers;
};

TEST_F(Monkey, TheSeedDecidesEveryInput) {
    const auto played = [&](std::uint64_t seed) {
        std::vector<std::string> commands;
        // The seed goes both to the host and to the monkey, so that neither brings in chance of
        // its own when a run is repeated.
        drive::Monkey monkey(plain({.edition = shell::Edition::play}, {.device = "android-phone", .seed = seed}), seed,
                             answers.path());
        EXPECT_EQ(monkey.play(600, [&](const std::string& command) { commands.push_back(command); }), std::nullopt);
        EXPECT_EQ(monkey.commands(), std::ssize(commands));
        return commands;
    };
    const std::vector<std::string> first = played(4);
    EXPECT_EQ(first, played(4));
    EXPECT_NE(first, played(5));
    // A run of 600 inputs with this seed has to include each of these kinds. A change to how
    // inputs are drawn may call for another seed or a longer run.
    for (const char* kind :
         {"tap ", "down ", "move ", "up ", "key ", "wait ", "suspend", "resume ", "respond ", "native "}) {
        EXPECT_TRUE(std::ranges::any_of(first, [&](const std::string& command) { return command.starts_with(kind); }))
            << kind;
    }
}

TEST_F(Monkey, AnErrorIsCaughtAndShortenedToTheInputThatRaisesIt) {
    drive::Monkey monkey(covered(true), 2, answers.path());
    auto failure = monkey.play(1000);
    ASSERT_TRUE(failure);
    EXPECT_THAT(failure->what, HasSubstr("the pane broke"));
    EXPECT_FALSE(failure->stuck);

    const drive::Failure shortest = monkey.shorten(*failure, 60s);
    // The pane throws on the first touch, so one input is enough to raise the error. Either a tap
    // or a bare press will do, depending on what the failing run contained.
    ASSERT_THAT(shortest.script, SizeIs(1));
    EXPECT_THAT(shortest.script[0], testing::AnyOf(testing::StartsWith("tap "), testing::StartsWith("down ")));
    EXPECT_THAT(shortest.what, HasSubstr("the pane broke"));
}

TEST_F(Monkey, AScreenThatKeepsEveryTouchIsStuckFromTheStart) {
    drive::Monkey monkey(covered(false), 3, answers.path());
    auto failure = monkey.play(50);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->stuck);
    EXPECT_THAT(failure->what, HasSubstr("cannot leave"));

    const drive::Failure shortest = monkey.shorten(*failure, 60s);
    // No input is needed to get stuck here, so the script shrinks to nothing. What remains are the
    // steps that tried to find a way out, the back key among them.
    EXPECT_THAT(shortest.script, IsEmpty());
    EXPECT_THAT(shortest.homing, testing::Contains("key back"));
}

TEST(MonkeyRuns, TellTheScriptWithTheOptionsButTheMonkeyQuotedForAShell) {
    // Holds both spellings of the option: "--monkey 9" takes two words with it and "--monkey=4"
    // one. The strings own the characters that the argument pointers below refer to.
    std::array<std::string, 8> words{"quendalo-drive", "--monkey",         "9", "--seed", "3", "--monkey=4",
                                     "--set",          R"(appName="it's")"};
    std::array<char*, 8> argv{};
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
    // Inside single quotes a shell cannot escape a quote, so it's becomes 'it'\''s': close, an
    // escaped quote, open again. The program's name is left out, and each word has a space before
    // it.
    EXPECT_EQ(drive::options_without_monkey(8, argv.data()), R"( '--seed' '3' '--set' 'appName="it'\''s"')");
}

TEST(MonkeyRuns, EachEditionTakesAFewThousandInputsOnItsDevices) {
    const char* runs[] = {
        "--edition play --device android-phone --seed 1",    "--edition itunes --device iphone --seed 2 --debug",
        "--edition amazon --device android-tablet --seed 3", "--edition windows --device windows-phone --seed 4",
        "--edition huawei --device android-small --seed 5",  "--edition velmaranto --device simulator --seed 6 --debug",
    };
    for (const char* options : runs) {
        const auto outcome =
            test::run_shell(test::with_executables(fmt::format("quendalo-drive --monkey 2000 {}", options)));
        EXPECT_EQ(outcome.status, 0) << options;
        ASSERT_THAT(outcome.lines, SizeIs(1)) << options;
        const engine::Json summary = engine::Json::parse(outcome.lines[0]);
        EXPECT_EQ(summary.at("ok"), true) << options;
        // Reaching the game matters as much as the absence of errors: a run that stayed in the
        // menu would pass the other checks and test little.
        EXPECT_TRUE(summary.at("scenes").contains("game")) << options;
    }
}

}  // namespace
