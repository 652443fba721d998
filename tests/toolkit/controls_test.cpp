/*
 * Puts the toolkit's buttons, labels, toggles and touch hint on a stage, touches them or lets time
 * pass, and checks what is drawn and which callbacks ran. The controls under touch lie over a
 * large rectangle that counts the touches reaching it, which tells a swallowed touch from one let
 * through. Callbacks count or record in order, and nothing is reset within a test, so the expected
 * numbers add up over all its steps.
 */
#include "engine/display/shapes.hpp"
#include "support/rig.hpp"
#include "toolkit/toggle.hpp"
#include "toolkit/touch_module.hpp"
#include "toolkit/ui.hpp"

namespace {

using namespace test;
using namespace toolkit;
using engine::Point;
using engine::Rect;
using testing::ElementsAre;

constexpr const char* first_picture = "menu/button_sound_11.png";
constexpr const char* second_picture = "menu/button_sound_12.png";
// A button 40 wide and centred on x = 100 spans 80 to 120, so 120 must still count as on it and
// 121 as off it.
constexpr Point centre{100, 100};
constexpr Point edge{120, 100};
constexpr Point outside{121, 100};

class Controls : public EngineFixture {
protected:
    Controls() {
        // Counts just the beginning of a touch, so a drag adds one however often it moves. It is
        // added before the controls so that they lie on top and are asked first.
        root.add_at<engine::Rectangle>(centre, engine::Size{200, 200}).on_touch([this](const auto& event) {
            touches_below += event.phase == engine::TouchPhase::began ? 1 : 0;
            return true;
        });
    }

    ButtonParams button(bool multi_click) {
        return {.defaultSrc = first_picture,
                .defaultSize = {40, 40},
                .overSrc = second_picture,
                .position = centre,
                .multiClick = multi_click,
                .onRelease = [this] { ++releases; }};
    }

    engine::Group& root = engine.stage.root();
    int releases = 0;
    int touches_below = 0;
};

TEST_F(Controls, AButtonActsOnlyOnATouchThatBeginsAndEndsOnIt) {
    newButton(root, button(true));
    down(centre);
    EXPECT_TRUE(shows(second_picture) && !shows(first_picture));
    move(outside);
    EXPECT_TRUE(shows(first_picture) && !shows(second_picture));
    up(outside);
    down(centre);
    cancel_touch();
    // Checked before the drag, which begins off the button, over the bare rectangle.
    EXPECT_EQ(touches_below, 0);
    drag(outside, centre);
    EXPECT_EQ(releases, 0);

    // Leaving and coming back before the touch ends still makes a release, even on the very edge.
    // The tap adds the second.
    down(centre);
    move(outside);
    move(edge);
    EXPECT_TRUE(shows(second_picture));
    up(edge);
    tap(centre);
    EXPECT_EQ(releases, 2);
    EXPECT_TRUE(shows(first_picture));
}

TEST_F(Controls, ASingleClickButtonIsInertAfterItsRelease) {
    newButton(root, button(false));
    tap(centre);
    down(centre);
    EXPECT_FALSE(shows(second_picture));
    up(centre);
    EXPECT_EQ(releases, 1);
}

TEST_F(Controls, OnEventReplacesTheOtherCallbacksAndDecidesWhatGoesThrough) {
    std::vector<std::string> heard;
    ButtonParams params = button(false);
    params.id = "go";
    params.onEvent = [&](const ButtonEvent& event) {
        heard.push_back(event.id + (event.phase == ButtonEvent::Phase::press ? " press" : " release"));
        return false;
    };
    // The params still carry onRelease and a single click, yet onRelease stays silent and the
    // second tap is heard too. Returning false lets both touches through to the rectangle.
    newButton(root, params);
    tap(centre);
    tap(centre);
    EXPECT_THAT(heard, ElementsAre("go press", "go release", "go press", "go release"));
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(touches_below, 2);
}

TEST_F(Controls, CaptionsAreReplacedAndLabelsStayAligned) {
    ButtonParams params = button(true);
    params.caption = {.text = "Old", .offset = 5};
    newButton(root, params).setText("New");
    EXPECT_FALSE(shows("Old"));
    // The caption is drawn as ten leaves with the same text, so a new text has to reach all of
    // them. The offset puts its centre at 100 + 5 = 105.
    EXPECT_EQ(leaves("New").size(), 10U);
    EXPECT_NEAR(leaf("New").box.centre().y, 105, 1e-9);

    newLabel(root, {.bounds = Rect{10, 20, 210, 60}, .text = "a", .align = engine::TextAlign::right}).setText("longer");
    EXPECT_NEAR(leaf("longer").box.right, 210, 1e-9);
    EXPECT_NEAR(leaf("longer").box.top, 20, 1e-9);
}

TEST_F(Controls, AToggleFlipsAsATouchBeginsAndLetsItThrough) {
    std::vector<bool> states;
    auto& toggle =
        root.add_at<Toggle>(centre, ToggleParams{.state = false,
                                                 .on = {first_picture, engine::Size{40, 40}},
                                                 .off = {second_picture, engine::Size{40, 40}},
                                                 .callback = [&](Toggle& t) { states.push_back(t.state()); }});
    down(centre);
    EXPECT_TRUE(shows(first_picture) && !shows(second_picture));
    up(centre);
    tap(centre);
    // By now a touch has turned it on and a tap has turned it off. Of these two calls just one
    // reaches the callback, which makes the third entry.
    toggle.setState(true);
    toggle.setState(true, true);
    EXPECT_THAT(states, ElementsAre(true, false, true));
    EXPECT_EQ(touches_below, 2);
}

TEST_F(Controls, ATextToggleListensOnAWiderAndLowerArea) {
    auto& toggle = root.add_at<Toggle>(centre, ToggleParams{.on = {.text = "Sound"}, .off = {.text = "Off"}});
    const Rect word = leaf("Sound").box;
    // "Sound" is drawn at first, so the toggle starts on. A tap near the top of the word misses
    // and leaves it on; one beyond its right end, but low down, hits and turns it off.
    tap(word.point_at({0.5, 0.1}));
    EXPECT_TRUE(toggle.state());
    tap(word.point_at({1.1, 0.9}));
    EXPECT_TRUE(shows("Off"));
}

TEST_F(Controls, AHintGrowsAndCleansUpAfterItself) {
    const engine::Stats before = engine.stats();
    auto& parent = root.add<engine::Group>();
    touch_module::start(parent);
    wait(200ms);
    ASSERT_EQ(parent.child_count(), 3U);
    EXPECT_EQ(parent.child(0).position(), Point(160, 240));
    // The second ring starts at 50 ms and grows for 300 ms, so at 200 ms it is halfway, at a scale
    // of 0.475.
    EXPECT_NEAR(parent.child(2).scale().x, (0.3 + 0.65) / 2, 1e-6);
    wait(351ms);
    EXPECT_EQ(parent.child_count(), 0U);

    // The parent goes while the hint is running, and the wait passes the 50 ms at which the second
    // ring would appear. The stats were taken before the parent existed, so neither it nor the
    // hint may leave anything behind.
    touch_module::start(parent);
    parent.remove();
    wait(100ms);
    EXPECT_EQ(engine.stats(), before);
}

TEST_F(Controls, AHintsDotAndRingsEachKeepTheirOwnTimes) {
    struct Circle {
        int starts_at, lasts;  // ms
        double end_scale;
    };
    // The dot, then the two rings.
    constexpr std::array<Circle, 3> circles{{{0, 550, 1}, {0, 300, 1}, {50, 300, 0.65}}};
    auto& parent = root.add<engine::Group>();
    touch_module::start(parent);
    int now = 0;
    // Two circles show at 25 ms and all three at 125. The first ring is gone by 320, the second by
    // 400, and the last two moments lie on either side of the dot's end.
    for (const int at : {25, 125, 320, 400, 549, 551}) {
        // The list holds times since the start, so each wait is the difference from the moment
        // before: 25, then 100, then 195 ms.
        wait(std::chrono::milliseconds(at - std::exchange(now, at)));
        std::vector<Point> expected;  // scale and alpha of each circle that shows
        for (const auto& [starts_at, lasts, end_scale] : circles) {
            if (at >= starts_at && at < starts_at + lasts) {
                // For the second ring at 125 ms, done is 75 / 300 = 0.25, which gives a scale of
                // 0.3 + 0.35 * 0.25 = 0.3875 and an alpha of 0.75.
                const double done = static_cast<double>(at - starts_at) / lasts;
                expected.emplace_back(0.3 + (end_scale - 0.3) * done, 1 - done);
            }
        }
        std::vector<Point> seen;
        for (std::size_t i = 0; i < parent.child_count(); ++i) {
            seen.emplace_back(parent.child(i).scale().x, parent.child(i).alpha());
        }
        ASSERT_EQ(seen.size(), expected.size()) << at << " ms";
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].x, expected[i].x, 1e-6) << at << " ms, circle " << i;
            EXPECT_NEAR(seen[i].y, expected[i].y, 1e-6) << at << " ms, circle " << i;
        }
    }
}

}  // namespace
