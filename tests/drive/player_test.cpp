/*
 * Drives the app through the text commands of its player, and checks both the JSON answers and
 * what reaches the engine. Most tests share one fixture: a test hooks listeners, timers or stage
 * objects into the engine, sends command lines, then compares the answer or the strings that its
 * callbacks put into `seen`. An answer carries the events since the answer before it, so the order
 * of commands decides where an event shows up. The last two tests build rigs of their own, to play
 * whole scripts from a stream and to compare seeds.
 */
#include <fmt/core.h>
#include <sstream>

#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"
#include "support/app_rig.hpp"

namespace {

using namespace std::chrono_literals;
using engine::Json;
using testing::ElementsAre;

/// The entry script has run. Until the start routine does, at 500 ms, the engine is the test's to use.
class Player : public testing::Test, public test::AppRig {
protected:
    // A wait of no length leaves the clock at 0, from which the expected times below are counted.
    Player() { run("wait 0"); }

    template <class Event>
    void on(std::function<void(const Event&)> listener) {
        listeners_.push_back(engine.bus.listen<Event>(std::move(listener)));
    }

    std::vector<std::string> seen;

private:
    // Declared after `seen` and so destroyed before it, and before the base classes that `engine`
    // comes from: no listener kept here outlives the strings it writes to.
    std::vector<engine::Subscription> listeners_;
};

TEST_F(Player, WaitRunsInFramesAndEndsExactlyOnTime) {
    int frames = 0;
    on<engine::FrameEvent>([&](const auto&) { ++frames; });
    // Six frames in 100 ms make about 16.7 ms each, and 407 ms falls between two frame ends. The
    // waits of 100 and 306 stop at 406, one millisecond short, so the next wait of 1 has to reach
    // the timer exactly.
    const auto timer = engine.scheduler.after(407ms, [&] { device.log("due"); });

    EXPECT_EQ(run("wait 100"), Json::parse(R"({"ok":true,"now":100,"scene":null,"events":[]})"));
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(run("wait 306").at("events"), Json::array());
    EXPECT_EQ(run("wait 1").at("events"), Json::parse(R"([{"kind":"log","text":"due"}])"));
    // The log entry left with the answer before, so it is not reported a second time.
    EXPECT_EQ(run("wait 0").at("events"), Json::array());
}

TEST_F(Player, AnAbsenceMovesTheWallClockButNoTimer) {
    const auto timer = engine.scheduler.after(1ms, [] {});
    run("suspend");
    run("wait 2000");
    run("resume 3600");
    // The 2 s waited while suspended and the 3600 s given to `resume` both count, on top of
    // 1'700'000'000. The timer of 1 ms is still pending after them.
    EXPECT_EQ(device.wall_clock(), 1'700'003'602);
    EXPECT_TRUE(timer.active());
}

TEST_F(Player, TouchesAndKeysArriveAsTheyWereGiven) {
    engine.stage.root().add<engine::Rectangle>(engine::Size{100, 100}).on_touch([&](const engine::TouchEvent& touch) {
        constexpr const char* phases[] = {"began", "moved", "ended", "cancelled"};
        seen.push_back(
            fmt::format("{} {:g} {:g}", phases[static_cast<int>(touch.phase)], touch.position.x, touch.position.y));
        return true;
    });
    const auto keys = engine.keys.listen([&](const engine::KeyEvent& key) {
        seen.push_back(fmt::format("{} {}", key.name, name_of(key.phase)));
        return true;
    });
    // Spaces around and between the words and a carriage return at the end are tolerated. "cancel"
    // has no coordinates and is reported where the last move was, at 5 6, while one "key" makes
    // both a press and a release.
    for (const char* command : {"tap 1 -2.5", " down  3 4\r", "move 5 6", "cancel", "down 7 8", "up 9 9", "key back"}) {
        run(command);
    }
    EXPECT_THAT(seen, ElementsAre("began 1 -2.5", "ended 1 -2.5", "began 3 4", "moved 5 6", "cancelled 5 6",
                                  "began 7 8", "ended 9 9", "back down", "back up"));
}

TEST_F(Player, ACommandThatCannotBeCarriedOutIsRefusedAndChangesNothing) {
    // The commands share one player, so a wait that slipped through would also show in `now` of
    // the answers after it. Some lines are malformed, while others are well formed but find
    // nothing to act on: no alert is open for "answer 1" and no request is pending for "fail 1".
    for (const char* command : {"",
                                "dance",
                                "wait",
                                "wait soon",
                                "wait -1",
                                "wait nan",
                                "wait 1e300",
                                "wait 5 6",
                                "tap 1",
                                "key",
                                "answer 1",
                                "resume x",
                                "fail 1",
                                "fail 0.5",
                                "respond 1 200 /dev/null",
                                "native A [1]",
                                "native A {",
                                "plugin A b",
                                "shot /no/such/folder/a.png",
                                "stage now",
                                "quit 1"}) {
        const Json answer = player.execute(command);
        EXPECT_EQ(answer.at("ok"), false) << command;
        EXPECT_NE(answer.at("error"), "") << command;
        EXPECT_EQ(answer.at("now"), 0) << command;
        EXPECT_EQ(answer.at("events"), Json::array()) << command;
    }
}

TEST_F(Player, RequestsStayPendingUntilTheyAreAnswered) {
    const auto get = [&](const char* url) {
        return engine.http.get(url, [&](const engine::HttpResponse& answer) {
            seen.push_back(answer.is_error
                               ? "error"
                               : fmt::format("{} {} {}", answer.status, answer.header("Content-Type"), answer.body));
        });
    };
    // The elements of a braced list are evaluated from left to right, so the requests get the ids
    // 1 to 4 in this order. Their four events come first, which puts the cancellation at index 4.
    engine::Request requests[] = {get("https://a.example/1"), get("https://a.example/2"), get("https://a.example/3"),
                                  get("https://a.example/4")};
    requests[3].cancel();
    const Json events = run("wait 100").at("events");
    EXPECT_EQ(events.at(0), Json::parse(R"({"kind":"http","id":1,"url":"https://a.example/1"})"));
    EXPECT_EQ(events.at(4), Json::parse(R"({"kind":"http_cancel","id":4,"url":"https://a.example/4"})"));

    write_document("body", "{}");
    const std::string file = device.directories().documents / "body";
    // A refused answer does not use the request up: request 1 is still pending and is answered two
    // commands later.
    EXPECT_EQ(player.execute("respond 1 200 " + file + ".missing").at("ok"), false);
    // The type is the rest of the line, so it may contain spaces. Without one, as in the next
    // command, the type is application/json.
    run("respond 2 404 " + file + " text/html; charset=utf-8");
    run("respond 1 200 " + file);
    run("fail 3");
    EXPECT_EQ(player.execute("fail 4").at("ok"), false);
    // Listeners hear the answers in the order of the commands, not of the ids. A status of 404 is
    // still a response with a body, and only "fail" sets `is_error`.
    EXPECT_THAT(seen, ElementsAre("404 text/html; charset=utf-8 {}", "200 application/json {}", "error"));
}

TEST_F(Player, PluginsDoAsTheyAreTold) {
    engine::Plugin& plugin = *engine.plugins.load("plugin.ads");
    EXPECT_EQ(plugin.call("is_video_loaded", {"zone", nullptr}), false);
    // The event is the call made above, before this command. The new result holds from the next
    // call on, whatever its arguments are.
    EXPECT_EQ(run("plugin plugin.ads is_video_loaded true").at("events"),
              Json::parse(R"([{"kind":"plugin","name":"plugin.ads","call":"is_video_loaded","args":["zone",null]}])"));
    EXPECT_EQ(plugin.call("is_video_loaded", Json::array()), true);

    on<engine::NativeEvent>([&](const auto& event) { seen.push_back(event.name + event.fields.dump()); });
    // The two spaces inside the string must survive, so the JSON part cannot be split into words
    // and joined again.
    run(R"(native AdsEvent {"info": "no  fill"})");
    EXPECT_THAT(seen, ElementsAre(R"(AdsEvent{"info":"no  fill"})"));
}

TEST_F(Player, AlertsAreAnsweredByButtonNumber) {
    const auto alert = engine.alerts.show({"T", "M", {"A", "B"}}, [&](int n) { device.log(std::to_string(n)); });
    // There are two buttons, counted from 1, so 3 is refused. The refusal still hands over the
    // alert event that was waiting, which is why the log entry comes at index 0 of the next
    // answer.
    const Json refused = player.execute("answer 3");
    EXPECT_EQ(refused.at("ok"), false);
    EXPECT_EQ(refused.at("events"), Json::parse(R"([{"kind":"alert","title":"T","message":"M","buttons":["A","B"]}])"));
    EXPECT_EQ(run("answer 2").at("events").at(0).at("text"), "2");
}

TEST_F(Player, ReportsTheStageAndTakesShots) {
    const Json before = run("stats").at("stats");
    engine.stage.root().add_at<engine::Rectangle>({10, 20}, engine::Size{4, 6}).set_alpha(0.5);
    engine.stage.root().add<engine::Text>("Hello", engine::TextStyle{});

    const Json stage = run("stage").at("stage");
    // The rectangle is centred on its position: 10 ± 2 and 20 ± 3 give the box from 8, 17 to 12,
    // 23.
    EXPECT_EQ(stage.at(0), Json::parse(R"({"kind":"shape","box":[8,17,12,23],"alpha":0.5,"mirrored":false,
                                           "in_snapshot":false})"));
    EXPECT_EQ(stage.at(1).at("text"), "Hello");
    const Json after = run("stats").at("stats");
    EXPECT_EQ(after.at("objects"), before.at("objects").get<int>() + 2);

    // The space in the name checks that "shot" takes the whole rest of the line as its path.
    const auto file = device.directories().temporary / "a shot.png";
    run("shot " + file.string());
    EXPECT_EQ(graphics.image_size(file), (engine::PixelSize{640, 1136}));
}

TEST(PlayerScript, QuitAndTheEndOfInputEachRaiseOneExitEvent) {
    // In the first script "quit" is answered and the wait after it is not, which leaves two
    // answers. The second has no newline at its end, yet its only command is answered, and the end
    // of input raises the exit event instead.
    for (const auto& [script, answer_count] : {std::pair("wait 1\nquit\nwait 1\n", 2), std::pair("wait 1", 1)}) {
        test::AppRig rig;
        int exits = 0;
        const auto listener = rig.engine.bus.listen<engine::SystemEvent>(
            [&](const auto& event) { exits += event.type == engine::SystemEvent::Type::exit ? 1 : 0; });
        std::istringstream commands(script);
        std::ostringstream answers;
        rig.player.play(commands, answers);
        EXPECT_EQ(exits, 1) << script;
        EXPECT_EQ(std::ranges::count(answers.str(), '\n'), answer_count) << script;
    }
}

TEST(PlayerScript, UuidsComeFromTheSeed) {
    const auto uuid = [](test::Rig&& rig) { return rig.plugins.load("utils")->call("get_random_UUID", {}); };
    EXPECT_EQ(uuid(test::Rig({.seed = 5})), uuid(test::Rig({.seed = 5})));
    EXPECT_NE(uuid(test::Rig({.seed = 5})), uuid(test::Rig({.seed = 6})));
}

}  // namespace
