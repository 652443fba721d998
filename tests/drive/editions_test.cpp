/*
 * Plays each edition to the end through the separate driver program. Commands go down a pipe to
 * its input and answers come back through a named pipe, one JSON line for each command, which lets
 * the shared play-through use the process like any other screen. The events in the answers are
 * gathered on the way, so that a test can check afterwards what the edition did.
 */
#include <cstdio>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/json.hpp"
#include "host/directories.hpp"
#include "support/process.hpp"
#include "support/whole_game.hpp"

namespace {

using engine::Json;

/// The real `quendalo-drive`, spoken to through its standard input and output.
class Driver : public test::RemoteScreen {
public:
    explicit Driver(const std::string& options) {
        const std::string answers = folder_.path() / "answers";
        mkfifo(answers.c_str(), S_IRUSR | S_IWUSR);
        // A pipe from popen runs one way only, hence the named pipe for the answers. The process
        // must be started before the stream is opened, because opening a named pipe for reading
        // waits until someone opens it for writing.
        commands_ = popen(test::with_executables(fmt::format("quendalo-drive {} >{}", options, answers)).c_str(), "w");
        answers_.open(answers);
    }
    // Closing the pipe ends the driver's input, and pclose then waits for its exit status.
    ~Driver() override { EXPECT_EQ(pclose(commands_), 0); }

    std::vector<engine::Leaf> look() override {
        // Gives the game a moment before each look, so that a caller who looks repeatedly sees it
        // move on.
        run("wait 100");
        const Json stage = run("stage").at("stage");
        std::vector<engine::Leaf> leaves;
        for (const Json& entry : stage) {
            const Json& box = entry.at("box");
            leaves.push_back({.file = entry.value("file", ""),
                              .box = {box[0], box[1], box[2], box[3]},
                              .alpha = entry.at("alpha"),
                              .in_snapshot = entry.value("in_snapshot", false)});
        }
        return leaves;
    }
    void tap(engine::Point position) override { run(fmt::format("tap {} {}", position.x, position.y)); }

    std::vector<std::string> event_kinds;

private:
    Json run(const std::string& command) {
        fmt::print(commands_, "{}\n", command);
        // Without the flush the command could stay in the buffer, and both processes would wait
        // for each other forever.
        std::fflush(commands_);
        std::string line;
        std::getline(answers_, line);
        Json answer = Json::parse(line);
        for (const Json& event : answer.at("events")) {
            event_kinds.push_back(event.at("kind"));
            EXPECT_NE(event_kinds.back(), "error") << event;
        }
        return answer;
    }

    // Declared first so that it is removed last, after the answer stream inside it is closed.
    host::TemporaryDirectory folder_;
    std::FILE* commands_ = nullptr;
    std::ifstream answers_;
};

TEST(Editions, EachIsPlayedFromTheMenuToTheEndOnItsOwnKindOfDevice) {
    const std::pair<std::string, std::string> editions[] = {
        {"play", "android-phone"},    {"itunes", "iphone"},        {"amazon", "android-tablet"},
        {"windows", "windows-phone"}, {"huawei", "android-small"}, {"velmaranto", "android-phone"},
    };
    for (const auto& [edition, device] : editions) {
        SCOPED_TRACE(edition);
        Driver driver(fmt::format("--edition {} --device {}", edition, device));
        test::play_whole_game(driver, edition != "windows");
        if (edition == "velmaranto") {
            // This edition must get through the whole game without a single network or plugin
            // event.
            EXPECT_THAT(driver.event_kinds, testing::Each(testing::Not(testing::AnyOf("http", "plugin"))));
        }
    }
}

}  // namespace
