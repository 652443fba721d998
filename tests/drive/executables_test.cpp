/*
 * Runs the built programs through a shell and checks what a caller sees: exit status, number of
 * lines and their content. The cases cover a scripted session, the choice of renderer and start-up
 * failures. Each test has a temporary directory of its own, which its commands share and which is
 * removed at the end.
 */
#include <algorithm>
#include <gmock/gmock.h>

#include "engine/core/json.hpp"
#include "host/directories.hpp"
#include "support/process.hpp"

namespace {

using test::run_shell;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Executables, TheDriverWritesOneAnswerALineAndNothingElse) {
    const host::TemporaryDirectory data;
    const auto outcome = run_shell(
        "cd " + data.path().string() +
        R"( && printf 'wait 1000\nnonsense\nshot a.png\nquit\n' | quendalo-drive --edition play --debug --device iphone)"
        R"( --screen 320x480 --data-dir kept --seed 3 --clock 1234567890 --set 'app_version="9"' --set 'appName="a=b"')"
        " && cat kept/documents/session.dat");

    EXPECT_EQ(outcome.status, 0);
    // Four answers and the one line that cat adds from the session file. The log of the debug
    // build has to arrive inside the answers, since a loose line would upset this count.
    ASSERT_EQ(outcome.lines.size(), 5U);
    std::vector<bool> carried_out;
    for (std::size_t i = 0; i < 4; ++i) {
        carried_out.push_back(engine::Json::parse(outcome.lines[i]).at("ok"));
    }
    // The unknown command is refused in its answer but does not end the session: the picture after
    // it is taken and the exit status is still 0.
    EXPECT_THAT(carried_out, ElementsAre(true, false, true, true));
    // The first answer already shows the options at work: a width of 320 from --screen in place of
    // the iPhone's own, and the version 9 from --set.
    for (const char* part : {"Loading Quendalo 9 ", "targetPlatform: play", "platform:iOS", "physicalW:320"}) {
        EXPECT_THAT(outcome.lines[0], HasSubstr(part));
    }
    // The time given with --clock comes back in the stored session, as the time of the first run.
    EXPECT_THAT(outcome.lines[4], HasSubstr("1234567890"));
}

TEST(Executables, TheDriverDrawsWithWhatIsAskedAndSaysWhatItChose) {
    const host::TemporaryDirectory data;
    // The number is how many times the choice of renderer is reported: once when it is left to the
    // program, and not at all when it is named or left out.
    const std::pair<std::string, int> cases[] = {{"", 0}, {"--renderer gpu", 0}, {"--renderer auto", 1}};
    for (const auto& [option, choices_told] : cases) {
        const auto outcome =
            run_shell("cd " + data.path().string() +
                      " && rm -f a.png && printf 'wait 100\\nshot a.png\\n' | quendalo-drive --device android-small " +
                      option + " && test -s a.png");
        EXPECT_EQ(outcome.status, 0) << option;
        ASSERT_EQ(outcome.lines.size(), 2U) << option;
        EXPECT_TRUE(engine::Json::parse(outcome.lines[1]).at("ok")) << option;
        const engine::Json events = engine::Json::parse(outcome.lines[0]).at("events");
        EXPECT_EQ(std::ranges::count_if(
                      events,
                      [](const engine::Json& event) { return event.value("text", "").starts_with("drawing on the "); }),
                  choices_told)
            << option;
    }
}

TEST(Executables, WhatCannotStartSaysWhyInOneLine) {
    const host::TemporaryDirectory data;
    // Each command is paired with a word that its message must contain, mostly the faulty value
    // itself. A path below /dev/null cannot be created, as that is no directory. The last case
    // copies the program alone into an empty folder and starts it there.
    const std::pair<std::string, std::string> cases[] = {
        {"quendalo-drive --edition moon", "moon"},
        {"quendalo-drive --screen 640x", "640x"},
        {"quendalo-drive --screen 0x480", "0x480"},
        {"quendalo-drive --set parental_gate", "KEY=JSON"},
        {"quendalo-drive --set no_such_key=1", "no_such_key"},
        {"quendalo-drive --network wifi", "wifi"},
        {"quendalo-drive --renderer metal", "metal"},
        {"QUENDALO_RENDERER=metal quendalo-drive", "QUENDALO_RENDERER"},
        {"quendalo-drive --monkey -1", "--monkey"},
        {"quendalo-drive --monkey 5 --network real", "scripted"},
        {"quendalo-drive --monkey 5 --data-dir /dev/null/data", "/dev/null/data"},
        {"quendalo-play --device toaster", "toaster"},
        {"quendalo-play --renderer metal", "metal"},
        {"quendalo-itunes --ca-file /no/such.pem", "/no/such.pem"},
        {"quendalo-amazon --edition play", "--edition"},
        {"quendalo-huawei --data-dir /dev/null/data", "/dev/null/data"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER quendalo-windows --data-dir .", "no display"},
        {R"(mkdir bin && cp "$BIN/quendalo-velmaranto" bin && bin/quendalo-velmaranto --data-dir .)", "are missing"},
    };
    for (const auto& [command, reason] : cases) {
        // Errors are merged into the output so that the single line is found on either stream. The
        // empty input keeps a driver that starts after all from waiting for commands.
        const auto outcome = run_shell("cd " + data.path().string() + " && " + command + " 2>&1 </dev/null");
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(reason))) << command;
    }
}

}  // namespace
