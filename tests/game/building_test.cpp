/*
 * Plays the cake-building game through its buttons and touches, then reads the result from the
 * leaves on the stage, the counts of placed items and the engine's own statistics. Tests of one
 * ordinary game share a fixture; those that vary the device, the settings or the cake build a rig
 * for each case. Object and timer counts taken before and after an action show whether anything
 * was left behind. Steps build on one another, so the order of presses matters.
 */
#include <set>

#include "game/game_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using engine::Point;
using test::GameRig;
using test::IsCentredOn;
using testing::ElementsAre;
using testing::SizeIs;

using Building = test::GameFixture;

Point foot_of(const engine::Leaf& leaf) {
    return leaf.box.point_at(engine::anchor::bottom_center);
}

/// When a touch hint first shows about each point, in ms from now, looking every 10 ms; -1 for never.
std::vector<int> hint_times(GameRig& rig, const std::vector<Point>& points) {
    constexpr int step = 10;
    std::vector<int> times(points.size(), -1);
    for (int now = 0; now <= 1500; now += step) {
        const std::vector<engine::Leaf> shown = rig.engine.stage.leaves();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto about = [point = points[i]](const engine::Leaf& leaf) {
                const Point centre = leaf.box.centre();
                return leaf.kind == engine::Leaf::Kind::shape && std::abs(centre.x - point.x) < 0.01 &&
                       std::abs(centre.y - point.y) < 0.01;
            };
            if (times[i] < 0 && std::ranges::any_of(shown, about)) {
                times[i] = now;
            }
        }
        // Time passes after the look, so 0 stands for the moment of the call and the last look is
        // at 1500 ms.
        rig.wait(std::chrono::milliseconds(step));
    }
    return times;
}

TEST(Layout, TheBarAndThePopupMakeRoomForABannerAndEverythingForANotch) {
    const auto banner = [](shell::Settings& settings) {
        settings.showAds = true;
        settings.banners_disabled = false;
    };
    // Expected heights of the centres. A banner pushes the bar down by 50 and the popup by 15, and
    // leaves the dough and the button where they were.
    struct Case {
        test::GameOptions options;
        double bar, popup, dough, back;
    };
    // About -74.67, which puts the bar at -29.67 and the popup at 214.33. The dough and the back
    // button go the other way, 74 lower than in the first case.
    constexpr double top = -320.0 / 3 + 32;  // the iphone's, with its safe offset
    for (const auto& [options, bar, popup, dough, back] : {Case{{}, 45, 289, 323, 445},
                                                           {{.adjust = banner}, 95, 304, 323, 445},
                                                           {{.device = "iphone"}, top + 45, top + 289, 397, 519}}) {
        GameRig rig(options);
        rig.start_game();
        EXPECT_THAT(rig.leaf("topmenu_bg.png"), IsCentredOn(160, bar));
        EXPECT_THAT(rig.leaf("dough_1_round_1.png"), IsCentredOn(160, dough));
        EXPECT_THAT(rig.leaf("button_back_11.png"), IsCentredOn(35, back));
        rig.open("cakes_shape1");
        EXPECT_THAT(rig.leaf("menu_bg.png"), IsCentredOn(160, popup));
    }
}

TEST_F(Building, EachStepOffersItsButtonsAndItsHookAndHomeStartsAfresh) {
    const auto buttons = [this] {
        std::string shown;
        for (const std::string name : {"back", "next", "flip", "fireworks", "blow", "minigame", "home"}) {
            // Each name found adds itself and a space, hence the space at the end of the expected
            // strings.
            shown += offers("button_" + name) ? name + " " : "";
        }
        return shown;
    };
    start_game();
    std::vector seen{buttons()};
    for (int i = 0; i < 5; ++i) {
        press("button_next");
        seen.push_back(buttons());
    }
    EXPECT_THAT(seen, ElementsAre("back next ", "back next ", "back next ", "back next flip ", "back next flip ",
                                  "back fireworks minigame home "));
    EXPECT_FALSE(shows("topmenu_bg.png"));
    press("button_home");
    wait(200ms);
    // The five presses of next give five step hooks, whose numbers leave out 4.
    EXPECT_THAT(hooks, ElementsAre("play_button", "step_2", "step_3", "step_5", "step_6", "step_7", "home_button"));
    EXPECT_FALSE(shell.notifications_init_blocked);

    start_game();
    EXPECT_EQ(buttons(), "back next ");
    EXPECT_TRUE(shows("topmenu_bg.png"));
    EXPECT_EQ(count("cake_shape1_1"), 1U);
    EXPECT_EQ(particle_count(), 0U);
}

TEST_F(Building, TheBarPagesByFourAndKeepsItsPageUntilTheStepChanges) {
    const std::string fifth = record("cakes_shape5").image_file_name;
    start_game();
    EXPECT_FALSE(offers("navigator_left"));
    press("navigator_right");
    // Four of the five shapes fill the first page, so the second holds a single icon.
    EXPECT_THAT(leaves("topmenu_icobg_11.png"), ElementsAre(IsCentredOn(70, 45)));
    EXPECT_FALSE(offers("navigator_right"));
    wait(390ms);
    // The icon grows in: hardly visible after 390 ms, at its full width of 60 after 700.
    EXPECT_LT(leaf(fifth).box.width(), 1);
    wait(310ms);
    EXPECT_NEAR(leaf(fifth).box.width(), 60, 0.01);

    press("button_back");
    wait(200ms);
    ASSERT_EQ(scenes.current_name(), "menu");
    start_game();
    EXPECT_TRUE(shows(fifth));

    choose("cake_shape5_1");
    // A new step begins with its own page and offers what fits the chosen shape 5.
    press("button_next");
    EXPECT_TRUE(shows(record("cake_glaze_shape5").image_file_name));
    EXPECT_FALSE(shows(record("cake_glaze_shape1").image_file_name));
    EXPECT_FALSE(offers("navigator_left") || offers("navigator_right"));
}

TEST(Shapes, EachIcingStepOffersTheIcingsOfTheShapeJustBelowIt) {
    struct Case {
        int cake, tier;
    };
    for (const auto& [cake, tier] : {Case{1, 3}, {5, 2}, {4, 4}}) {
        SCOPED_TRACE(fmt::format("a cake of shape {} under a tier of shape {}", cake, tier));
        GameRig rig;
        rig.start_game();
        rig.choose(fmt::format("cake_shape{}_1", cake));
        rig.press("button_next");
        const auto offered = [&rig](int step) {
            std::set<int> shapes;
            for (const game::Record* header : rig.catalogue.headers(step)) {
                if (rig.shows(header->image_file_name)) {
                    // A header without a shape counts as 0, which the sets compared by value do
                    // not contain, so it would fail the test. The set merges repeats.
                    shapes.insert(header->shape.value_or(0));
                }
            }
            return shapes;
        };
        EXPECT_THAT(offered(2), ElementsAre(cake));
        rig.press("button_next");
        EXPECT_THAT(offered(3), SizeIs(4));  // of five shapes, on the bar's first page
        rig.choose(fmt::format("tier_shape{}_1", tier));
        rig.press("button_next");
        // With cake 5 and tier 2 this has to be 2: the icing goes by the tier, not by the cake.
        EXPECT_THAT(offered(4), ElementsAre(tier));
        EXPECT_FALSE(rig.offers("navigator_right"));
    }
}

TEST(Hints, ShowWhereToTouchOnceAFreeItemIsChosenAndOnceTheCakeCanBeEaten) {
    struct Case {
        const char* when;
        std::function<void(GameRig&)> lead_up;
        std::vector<Point> points;
        std::vector<int> times;
    };
    const std::vector<Case> cases{
        {"a free item is chosen",
         [](GameRig& rig) {
             rig.go_to_decorations();
             rig.choose("fruit_1");
         },
         {{160, 280}},
         {100}},
        {"the cake can be eaten",
         [](GameRig& rig) { rig.celebrate(); },
         {{100, 250}, {140, 350}, {200, 300}},
         {740, 940, 1140}},
    };
    for (const auto& [when, lead_up, points, times] : cases) {
        GameRig rig;
        // Hint times are counted from the moment the lead-up returns. For the finished cake they
        // come 200 ms apart, at 740, 940 and 1140.
        lead_up(rig);
        EXPECT_THAT(hint_times(rig, points), testing::ElementsAreArray(times)) << when;
    }
}

TEST_F(Building, ThePopupPagesPulsesAndHoldsTheOtherControlsBack) {
    go_to_decorations();
    place("fruit_1", {});
    wait(2s);
    // Counted before a popup opens; the count after it closes has to match, or something of the
    // popup still runs.
    const auto timers = engine.stats().timers;
    open("topper");
    open("candle");
    EXPECT_THAT(leaves("menu_bg.png"), SizeIs(1));
    EXPECT_FALSE(offers("button_back") || offers("button_next") || offers("button_flip") || offers("menu_back"));
    // Neither the key nor the tap between the slots may get past the popup, which is still open
    // for the presses of menu_next.
    back_key();
    tap({160, 290});  // between the slots
    EXPECT_EQ(count("fruit_1"), 0U);

    press("menu_next", 4);
    EXPECT_THAT(leaves("menu_icobg_11.png"), ElementsAre(IsCentredOn(92, 220), IsCentredOn(228, 220)));
    EXPECT_FALSE(offers("menu_next"));
    wait(3175ms);
    // At this moment of the pulse the button is at 1.4 times its 40 units, 56.
    EXPECT_NEAR(leaf("menu_back_11.png").box.width(), 40 * 1.4, 0.01);

    press("menu_close");
    EXPECT_TRUE(offers("button_back") && offers("button_next") && offers("button_flip"));
    EXPECT_EQ(engine.stats().timers, timers);
}

TEST_F(Building, ALayerReplacesTheOneBeforeAndTakesItsMaskAndBackdropCopyWithIt) {
    start_game();
    press("button_next");
    wait(1s);
    const auto bare = engine.stats().objects;
    choose("cake_glaze_shape1_8");
    EXPECT_LT(leaf(record("cake_glaze_shape1_8").out_image).alpha, 1);
    choose("cake_cream_shape1_7");
    const auto twins = leaves(record("cake_cream_shape1_7").out_image);
    // This layer is drawn twice in the same place, so both leaves have to go with it.
    ASSERT_THAT(twins, SizeIs(2));
    EXPECT_EQ(twins[0].box, twins[1].box);

    choose("cake_fondant_shape1_1");
    choose("cake_fondant_shape1_2");
    EXPECT_EQ(count("cake_glaze_shape1_8") + count("cake_cream_shape1_7") + count("cake_fondant_shape1_1"), 0U);
    press("button_next");
    choose("tier_shape1_1");
    press("button_next");
    choose("tier_fondant_shape1_1");
    // Back takes off what was chosen before it leaves a step: the tier's fondant, a step, the
    // tier, a step. The fifth press then removes the cake's fondant.
    press("button_back", 4);
    EXPECT_EQ(count("cake_fondant_shape1_2"), 1U);
    press("button_back");
    EXPECT_EQ(count("cake_fondant_shape1_2"), 0U);
    EXPECT_EQ(engine.stats().objects, bare);
}

TEST(Masks, ClipALayerToItsCakeAtBothPictureSizes) {
    for (const char* device : {"android-small", "simulator"}) {
        GameRig rig({.device = device});
        rig.start_game();
        rig.press("button_next");
        const engine::Rect box = rig.leaf("dough_1_round_1.png").box;
        // Near the corner of the box, outside the round cake, where the mask has to hide the
        // layer; the second point is well on the cake.
        const Point corner = box.point_at({0.03, 0.03});
        const Point side = box.point_at({0.9, 0.6});
        const auto before = std::pair{rig.pixel_at(corner), rig.pixel_at(side)};
        rig.choose("cake_fondant_shape1_1");
        EXPECT_EQ(rig.pixel_at(corner), before.first) << device;
        EXPECT_NE(rig.pixel_at(side), before.second) << device;
    }
}

TEST_F(Building, AFreeItemFollowsTheFingerWithinTheBandAndEveryTouchBringsAnother) {
    go_to_decorations();
    // Both points are outside the band, the first by no more than a unit: at y = 111 an item does
    // appear.
    place("candle_1", {{100, 110}, {100, 430}});
    EXPECT_EQ(count("candle_1"), 0U);
    const auto loaded = engine.stats().sounds;

    down({100, 111});
    move({120, 300});
    // Out of the band, so the item stays where the finger last was inside it.
    move({35, 445});
    EXPECT_EQ(foot_of(leaf("candle_1.png")), Point(120, 300));
    EXPECT_DOUBLE_EQ(leaf("candle_1.png").alpha, 0.6);
    up({35, 445});
    EXPECT_EQ(leaf("candle_1.png").alpha, 1);
    tap({120, 290});
    EXPECT_EQ(count("candle_1"), 2U);
    EXPECT_EQ(played("floop"), 2);
    EXPECT_EQ(engine.stats().sounds, loaded + 1);

    press("button_next");
    tap({200, 300});
    EXPECT_EQ(count("candle_1"), 2U);
}

TEST_F(Building, FlipMirrorsNewItemsUndoesARecordsOwnFlipAndPlacesNothingItself) {
    const auto mirrored = [this](const char* item) {
        place(item, {{160, 300}});
        return leaf(record(item).out_image).mirrored;
    };
    go_to_decorations();
    ASSERT_TRUE(record("fruit_3").flip);
    EXPECT_TRUE(mirrored("fruit_3"));
    EXPECT_FALSE(mirrored("fruit_1"));
    tap({160, 420});  // on the toggle, and in the band
    EXPECT_EQ(count("fruit_1"), 1U);
    // With the toggle on, the record's own flip and the toggle cancel out for fruit_3, while
    // fruit_1 is mirrored by the toggle alone.
    EXPECT_FALSE(mirrored("fruit_3"));
    EXPECT_TRUE(mirrored("fruit_1"));
}

TEST_F(Building, TheBackKeyUnderAHeldFingerLeavesNothingStuck) {
    go_to_decorations();
    place("fruit_1", {{100, 300}});
    down({200, 300});
    back_key();  // takes the dragged one
    move({210, 310});
    up({210, 310});
    EXPECT_EQ(foot_of(leaf(record("fruit_1").out_image)), Point(100, 300));

    press("button_next", 2);
    const Point home = leaf("button_home_11.png").box.centre();
    down(home);
    back_key();
    // The back key changed the step under the finger, so lifting it must not count as a press of
    // home.
    up(home);
    EXPECT_EQ(scenes.current_name(), "game");
    press("button_next");
    EXPECT_TRUE(offers("button_home"));

    press("button_back", 6);
    const Point next = leaf("button_next_11.png").box.centre();
    down(next);
    back_key();
    up(next);
    wait(200ms);
    ASSERT_EQ(scenes.current_name(), "menu");
    start_game();
    EXPECT_TRUE(offers("button_next"));
}

TEST_F(Building, TheBackKeyDuringTheFadeIntoTheGameLeadsBackToAWorkingMenu) {
    // Taps the button directly, so that the key can come 400 ms later, while the fade is still
    // running.
    tap(leaf("menu/button_start.png"));
    wait(400ms);
    back_key();
    wait(400ms);
    ASSERT_EQ(scenes.current_name(), "menu");
    start_game();
    EXPECT_EQ(count("cake_shape1_1"), 1U);
}

}  // namespace
