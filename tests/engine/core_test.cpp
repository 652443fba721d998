/*
 * Checks the engine's basic services: timers, event and key listeners, error reports, idle time,
 * and the JSON helpers. The engine tests share a fixture and move time by hand, so nothing depends
 * on the real clock. Timers and subscriptions are held in local variables while they are needed,
 * since letting go of a timer's handle cancels it. The JSON tests need no engine and call the
 * helpers directly.
 */
#include <stdexcept>

#include "engine/core/json.hpp"
#include "engine/core/text.hpp"
#include "support/rig.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

using Core = test::EngineFixture;

// One advance of a second covers all the timers, yet each callback sees its own due time as now. A
// timer set inside a callback counts from there: 5 + 20 gives 25, not a time after the whole
// second. A delay of 0 waits for a later turn at the same time, so "first" is noted before "later
// turn".
TEST_F(Core, TimersFireInOrderOfDueTimeAndChainsDoNotDrift) {
    std::vector<std::pair<std::string, double>> fired;
    const auto note = [&](const char* name) { fired.emplace_back(name, engine.scheduler.now().count()); };
    const Timer late = engine.scheduler.after(30ms, [&] { note("late"); });
    const Timer twice = engine.scheduler.every(
        11ms, [&] { note("twice"); }, 2);
    Timer chain = engine.scheduler.after(5ms, [&] {
        chain = engine.scheduler.after(0ms, [&] {
            note("later turn");
            chain = engine.scheduler.after(20ms, [&] { note("chained"); });
        });
        note("first");
    });
    // The returned handle is dropped at once, which cancels the timer before its due time.
    static_cast<void>(engine.scheduler.after(1ms, [&] { note("dropped"); }));

    engine.advance(1s);

    EXPECT_THAT(fired, ElementsAre(Pair("first", 5), Pair("later turn", 5), Pair("twice", 11), Pair("twice", 22),
                                   Pair("chained", 25), Pair("late", 30)));
    EXPECT_EQ(engine.stats().timers, 0U);
}

TEST_F(Core, AnEndlessChainOfZeroDelaysDoesNotHangTheFrame) {
    Timer timer;
    // The function refers to itself by reference, so each firing sets the next one with no delay.
    // The wait must return all the same, with one timer still pending.
    const std::function<void()> again = [&] { timer = engine.scheduler.after(0ms, again); };
    again();
    wait(3ms);
    EXPECT_TRUE(timer.active());
}

TEST_F(Core, TimersStandStillWhilePausedOrSuspended) {
    bool fired = false;
    Timer timer = engine.scheduler.after(100ms, [&] { fired = true; });
    wait(40ms);
    timer.set_paused(true);
    wait(1s);
    timer.set_paused(false);
    suspend();
    wait(1s);
    resume(1h);
    // Only 40 ms have counted so far: neither the paused second, nor the suspended one, nor the
    // hour away. With these 59 the timer stands at 99 of 100 ms, and the next 2 take it past.
    wait(59ms);
    EXPECT_FALSE(fired);
    wait(2ms);
    EXPECT_TRUE(fired);
}

TEST_F(Core, ListenersMayAddRemoveAndDispatch) {
    struct Ping {
        int depth;
    };
    std::vector<std::string> heard;
    Subscription second;
    Subscription added;
    const Subscription first = engine.bus.listen<Ping>([&](const Ping& ping) {
        heard.push_back("first " + std::to_string(ping.depth));
        if (ping.depth == 0) {
            // The second listener would be next for this very ping, and being cancelled now it
            // must not hear it. The one added here misses the running dispatch of 0 but hears the
            // nested dispatch of 1.
            second.cancel();
            added =
                engine.bus.listen<Ping>([&](const Ping& p) { heard.push_back("added " + std::to_string(p.depth)); });
            engine.bus.dispatch(Ping{1});
        }
    });
    second = engine.bus.listen<Ping>([&](const Ping&) { heard.emplace_back("second"); });

    engine.bus.dispatch(Ping{0});

    EXPECT_THAT(heard, ElementsAre("first 0", "first 1", "added 1"));
}

TEST_F(Core, KeysGoToTheNewestListenerFirstAndStopWhereConsumed) {
    std::string order;
    const auto listener = [&](char name, bool consumes) {
        return engine.keys.listen([&order, name, consumes](const KeyEvent&) {
            order += name;
            return consumes;
        });
    };
    const Subscription all[] = {listener('a', true), listener('b', true), listener('c', false)};
    EXPECT_TRUE(engine.key({KeyPhase::down, "back"}));
    // "c" is the newest and lets the key pass, "b" consumes it, and "a" is never asked.
    EXPECT_EQ(order, "cb");
}

TEST_F(Core, AnEscapedExceptionIsReportedAndHaltsOnlyWhenNobodyHandlesIt) {
    int ticks = 0;
    const Timer failing = engine.scheduler.every(100ms, [&] { throw std::runtime_error(std::to_string(++ticks)); });
    Subscription handler = engine.errors.listen([](const UnhandledError&) { return true; });
    // The timer throws at 100 and 200 ms, and both are handled. Without the handler the throw at
    // 300 ms halts the engine, so the rest of the second brings no fourth tick.
    wait(250ms);
    EXPECT_FALSE(engine.halted());

    handler.cancel();
    engine.advance(1s);
    EXPECT_TRUE(engine.halted());
    EXPECT_THAT(take_errors(), ElementsAre("1", "2", "3"));
}

TEST_F(Core, TheHostMaySleepUntilTheNextTimer) {
    EXPECT_EQ(engine.idle_time(), std::nullopt);
    const Timer timer = engine.scheduler.after(5s, [] {});
    EXPECT_EQ(engine.idle_time(), 5s);
    const Transition moving = engine.stage.root().add<Group>().animate({.time = 1s, .x = 10});
    // A running transition needs the next frame at once, although the timer is 5 s away.
    EXPECT_EQ(engine.idle_time(), 0s);
}

TEST(JsonText, ForgivesTrailingCommasAndRefusesTheRest) {
    // The ",}" inside the string must stay, even after an escaped quote, so commas cannot be
    // removed without following the strings.
    EXPECT_EQ(json::decode(R"({"a": [1, 2, ], "b\"": ",}" , })"), Json::parse(R"({"a": [1, 2], "b\"": ",}"})"));
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(json::decode(nested(64)));
    // Nesting ends at 64 levels. The million brackets must be refused without using up the stack.
    for (const std::string& broken : std::vector<std::string>{"", "[,]", "[1,,]", "{", "<html>", "\"\\", "[1e999]",
                                                              "\"\xff\"", nested(65), nested(1'000'000)}) {
        EXPECT_FALSE(json::decode(broken)) << broken.substr(0, 20);
    }
    // Encoding replaces a byte that is not UTF-8, while decoding refuses it.
    EXPECT_EQ(json::encode("a\xff"), "\"a\uFFFD\"");
}

TEST(JsonReaders, TakeWhatReadsAsTheTypeAndNothingElse) {
    const Json value = Json::parse(R"({"text": " 12.5 ", "word": "nan", "whole": 3.0, "huge": 1e300, "off": false})");
    EXPECT_EQ(json::as_number(json::member(value, "text")), 12.5);
    EXPECT_EQ(json::if_number(json::member(value, "text")), std::nullopt);
    EXPECT_EQ(json::as_number(json::member(value, "word")), std::nullopt);
    EXPECT_EQ(json::as_text(json::member(value, "whole")), "3");
    // Too large a number is cut to 2^53, up to which a double holds every whole number exactly.
    EXPECT_EQ(json::as_integer(json::member(value, "huge")), std::int64_t{1} << 53);
    EXPECT_TRUE(json::member(Json::array({1}), "text").is_null());
    EXPECT_FALSE(json::is_set(json::member(value, "off")));
    // Zero counts as set, unlike false.
    EXPECT_TRUE(json::is_set(0));
}

}  // namespace
}  // namespace engine
