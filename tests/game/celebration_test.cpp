/*
 * Plays the celebration from lit candles to eaten cake and fireworks, moving time on by hand and
 * reading the result from the leaves on the stage, the recorded sounds and the engine's counters.
 * Most tests enter through celebrate(), which also forgets earlier events, so the counts of sounds
 * begin with the celebration. Whether the cake can be eaten yet is read from the dough's
 * in_snapshot flag. Tests that need other settings or many fresh starts build a GameRig of their
 * own.
 */
#include "game/game_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using engine::Point;
using test::IsCentredOn;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Celebration : public test::GameFixture {
protected:
    [[nodiscard]] std::vector<engine::Leaf> glows() const { return leaves("candle-glow_1.png"); }
    [[nodiscard]] bool edible() const { return leaf("dough_1_round_1.png").in_snapshot; }
    // Gives 0 when the light is not shown, so that a missing leaf is not asked for its alpha.
    [[nodiscard]] double light() const { return shows("bg_candle-light.png") ? leaf("bg_candle-light.png").alpha : 0; }

    const std::vector<Point> three_candles{{100, 280}, {160, 280}, {220, 280}};
};

TEST_F(Celebration, FlamesSitOnTheirWicksMirroredOrNot) {
    go_to_decorations();
    place("fruit_1", {{160, 300}});
    place("number_7", {{100, 280}});
    // The candle placed after the flip is mirrored: the plain one at x 100 has its glow at 103,
    // the mirrored one at x 200 has it at 197, three to the other side. The fruit adds no glow,
    // hence two in all.
    press("button_flip");
    tap({200, 280});
    press("button_next", 2);
    EXPECT_THAT(glows(), ElementsAre(IsCentredOn(103, 214), IsCentredOn(197, 214)));
    EXPECT_THAT(leaf("candle-fire_1.png"), IsCentredOn(197, 218));
    wait(800ms);
    EXPECT_EQ(light(), 1);
    EXPECT_NE(leaf("candle-fire_1.png").box.height(), 18);
}

TEST_F(Celebration, TheLastFlameTouchedBringsApplauseThenTheEatingAndThenAllIsStill) {
    celebrate(three_candles);
    wait(1s);
    // This tap meets no flame and must not count: the three taps on glows alone make the three
    // blow sounds.
    tap({160, 380});
    tap(glows()[1]);
    EXPECT_THAT(leaf("smoke_11.png"), IsCentredOn(160, 212));
    tap(glows()[0]);
    EXPECT_EQ(played("applause") + played("eat"), 0);
    // glows() is read afresh on each call, so index 0 now means the last candle still burning.
    tap(glows()[0]);
    EXPECT_EQ(played("blow"), 3);
    EXPECT_EQ(played("applause"), 1);

    // The cake becomes edible 500 ms after the last flame went out. At 480 ms the button must no
    // longer relight the candles, and 20 ms later the eating begins.
    wait(480ms);
    press("button_blow");
    EXPECT_THAT(glows(), IsEmpty());
    EXPECT_FALSE(edible());
    wait(20ms);
    EXPECT_TRUE(edible() && shows("mmm.png"));
    // Each passes on an empty list, so this makes sure that there is smoke for the loop below to
    // check.
    EXPECT_TRUE(shows("smoke_11.png") || shows("smoke_12.png"));
    for (const char* smoke : {"smoke_11.png", "smoke_12.png"}) {
        EXPECT_THAT(leaves(smoke), testing::Each(testing::Field(&engine::Leaf::in_snapshot, false)));
    }
    wait(300ms);
    EXPECT_FALSE(shows("mmm.png"));
    EXPECT_EQ(light(), 0);

    wait(15s);
    engine.stage.draw({0, 0, 320, 480});
    // No idle time means that the engine has nothing left to wait for; an animation or timer left
    // running would give a value here.
    EXPECT_EQ(engine.idle_time(), std::nullopt);
}

TEST_F(Celebration, BlowPutsAllOutAndRelightsUntilTheFirstBite) {
    celebrate(three_candles);
    wait(1s);
    // Kept to show that blowing out and relighting ends with as many timers as before, neither
    // losing nor doubling any.
    const auto timers = engine.stats().timers;
    // The second press comes at once and must neither relight the candles nor sound again.
    press("button_blow", 2);
    EXPECT_THAT(leaves("smoke_12.png"), SizeIs(3));
    EXPECT_EQ(played("blow"), 1);
    EXPECT_EQ(played("applause"), 1);

    wait(750ms);
    // By now the cake could be eaten, yet until the first bite the button still relights all three
    // candles and takes that back.
    press("button_blow");
    EXPECT_THAT(glows(), SizeIs(3));
    EXPECT_FALSE(edible());
    wait(800ms);
    EXPECT_EQ(light(), 1);
    EXPECT_EQ(engine.stats().timers, timers);

    press("button_blow");
    wait(1s);
    // The first bite: from here on the button is gone.
    tap({160, 350});
    EXPECT_FALSE(offers("button_blow"));
}

TEST_F(Celebration, ABiteLeavesAHoleWhereTheFingerWasWhichOutlastsASuspension) {
    constexpr Point bitten{100, 340};
    constexpr Point spared{160, 340};
    celebrate();
    EXPECT_FALSE(offers("button_blow"));
    // Pixels are compared for exact equality further down, so the picture has to be at rest before
    // they are taken.
    wait(15s);
    const auto whole = pixel_at(bitten);
    const auto beside = pixel_at(spared);
    tap(bitten);
    wait(200ms);
    EXPECT_GE(particle_count(), 15U);
    wait(1s);
    const auto hole = pixel_at(bitten);
    EXPECT_NE(hole, whole);

    tap({20, 150});  // beside the cake
    suspend();
    resume();
    wait(1s);
    EXPECT_EQ(played("eat"), 2);
    // The hole must come through the suspension unchanged, and the cake next to it must stay
    // untouched.
    EXPECT_EQ(pixel_at(bitten), hole);
    EXPECT_EQ(pixel_at(spared), beside);
    press("button_back");
    // Going back to the decorations brings the whole cake back.
    EXPECT_EQ(pixel_at(bitten), whole);
}

TEST(Eating, TellsADebugBuildOfEachSystemEventUntilItEnds) {
    for (const bool debug : {false, true}) {
        test::GameRig rig({.adjust = [debug](shell::Settings& settings) { settings.debug = debug; }});
        // Each call also clears the record, so the next one returns just the lines logged since.
        // The call below whose result is dropped throws away what the celebration logged.
        const auto eating_lines = [&rig] {
            auto lines = rig.log_lines();
            std::erase_if(lines, [](const std::string& line) { return !line.starts_with("EAT: "); });
            rig.forget_events();
            return lines;
        };
        rig.celebrate();
        rig.wait(1s);
        eating_lines();
        rig.suspend();
        rig.resume();
        if (debug) {
            EXPECT_THAT(eating_lines(),
                        ElementsAre("EAT: eat_module_on_system_event: applicationSuspend",
                                    "EAT: eat_module_on_system_event: applicationResume", "EAT: invalidate snapshot"));
        } else {
            EXPECT_THAT(eating_lines(), IsEmpty());
        }
        rig.press("button_back");
        // After the celebration has been left, not even a debug build may log these events.
        rig.suspend();
        rig.resume();
        EXPECT_THAT(eating_lines(), IsEmpty()) << debug;
    }
}

TEST(LeavingTheCelebration, AtAnyMomentIsSilentAndLeavesNothingToCome) {
    // -1ms stands for no blow at all. The other times fall before and after the 500 ms at which
    // the eating begins.
    for (const auto time : {-1ms, 100ms, 600ms, 800ms}) {  // since the blow
        for (const std::string button : {"button_back", "button_home"}) {
            SCOPED_TRACE(button + " " + std::to_string(time.count()));
            test::GameRig rig;
            rig.celebrate({{160, 280}});
            rig.wait(400ms);
            if (time > 0ms) {
                rig.press("button_blow");
                rig.wait(time);
            }
            // Drops the sounds made so far, so that the button's own click is the single one left
            // below.
            rig.forget_events();
            rig.press(button);
            EXPECT_EQ(rig.particle_count(), 0U);
            EXPECT_FALSE(rig.shows("mmm.png") || rig.shows("candle-fire_1.png") || rig.offers("button_blow"));
            rig.wait(200ms);
            EXPECT_FALSE(rig.shows("bg_candle-light.png"));
            EXPECT_EQ(rig.engine.stats().timers, 0U);
            EXPECT_THAT(rig.sounds(), ElementsAre("snd_generic.ogg"));
            // Home leads to the menu, so the dough is there to be looked at only after a new game
            // is started.
            if (button == "button_home") {
                rig.start_game();
            }
            EXPECT_FALSE(rig.leaf("dough_1_round_1.png").in_snapshot);
        }
    }
}

TEST_F(Celebration, ThreeRocketsFlyAtOnceAndBurstHighUpOnTheirChannelsInTurn) {
    celebrate();
    press("button_back");  // a second celebration starts afresh
    press("button_next");
    press("button_fireworks", 3);
    wait(500ms);
    EXPECT_THAT(leaves("rocket.png"), SizeIs(3));
    wait(1300ms);
    // Each of the three rockets bursts into 25 explosion leaves and 3 clouds of stars.
    EXPECT_THAT(leaves("explosion.png"), SizeIs(75));
    EXPECT_THAT(leaves("stars.png"), SizeIs(9));
    for (const engine::Leaf& cloud : leaves("stars.png")) {
        EXPECT_TRUE((engine::Rect{30, 0, 290, 220}.contains(cloud.box.centre())));
    }
    press("button_fireworks");
    wait(2s);

    std::vector<int> channels;
    for (const engine::Json& sound : events("sound")) {
        if (sound.at("file").get<std::string>().starts_with("fireworks")) {
            channels.push_back(sound.at("channel"));
        }
    }
    // From the fourth sound on the channels run 10, 11, 12, 13 and then begin again at 10, the
    // later rocket carrying on with the same turn.
    EXPECT_THAT(channels, ElementsAre(10, 10, 10, 10, 11, 12, 13, 10, 11));
}

}  // namespace
