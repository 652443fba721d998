/*
 * Moves a finger over a scroll view and checks the offset, which runs from 0 to the content's
 * height less the window's, at first 1000 - 400 = 600. The content's touchable part covers only x
 * 0 to 100, so swipes at 250 move the view while taps at 50 show whether touches get through.
 */
#include "engine/display/shapes.hpp"
#include "engine/kits/scroll_view.hpp"
#include "support/rig.hpp"

namespace {

using namespace test;

/// A window of 400 onto content of 1000, whose upper part takes touches itself.
class Scrolling : public EngineFixture {
protected:
    Scrolling() {
        view.set_scroll_height(1000);
        view.content().add_at<engine::Rectangle>({50, 500}, engine::Size{100, 1000}).on_touch([this](const auto&) {
            ++content_touches;
            return true;
        });
    }

    /// 100 units upwards at one unit a millisecond, on the view's empty side.
    void swipe() {
        // Five moves of 20 units, 20 ms apart. The finger stays down, and the caller decides when
        // to lift it, which settles whether a glide follows.
        down({250, 300});
        for (int y = 280; y >= 200; y -= 20) {
            wait(20ms);
            move({250, y});
        }
    }

    engine::ScrollView& view = engine.stage.root().add_at<engine::ScrollView>({160, 200}, engine::Size{320, 400});
    int content_touches = 0;
};

TEST_F(Scrolling, FollowsTheFingerBetweenItsEndsUnlessLocked) {
    drag({250, 300}, {250, 180});
    EXPECT_EQ(view.offset(), 120);
    drag({250, 390}, {250, -900});
    EXPECT_EQ(view.offset(), 600);
    // The end moves up to 500 - 400 = 100, and the offset has to follow at once.
    view.set_scroll_height(500);
    EXPECT_EQ(view.offset(), 100);
    drag({250, 10}, {250, 390});
    EXPECT_EQ(view.offset(), 0);

    view.set_locked(true);
    swipe();
    up({250, 200});
    wait(2s);
    EXPECT_EQ(view.offset(), 0);
}

TEST_F(Scrolling, GlidesOnAfterASwipeButNotAfterARest) {
    swipe();
    wait(200ms);
    up({250, 200});
    wait(2s);
    EXPECT_NEAR(view.offset(), 100, 1e-6);

    swipe();
    up({250, 200});
    wait(2s);
    // From 100, the swipe adds 100 and the glide 250 more; from 450 the same would reach 800, and
    // stops at 600.
    EXPECT_NEAR(view.offset(), 450, 1e-6);

    swipe();
    up({250, 200});
    wait(2s);
    EXPECT_NEAR(view.offset(), 600, 1e-6);
    tap({50, 200});
    // One tap calls the handler twice, for the press and the release.
    EXPECT_EQ(content_touches, 2);
}

TEST_F(Scrolling, ATouchDuringTheGlideOnlyStopsIt) {
    swipe();
    up({250, 200});
    wait(100ms);
    const double reached = view.offset();
    tap({50, 200});
    wait(1s);
    EXPECT_GT(reached, 150);
    EXPECT_NEAR(view.offset(), reached, 1e-6);
    EXPECT_EQ(content_touches, 0);
}

TEST_F(Scrolling, TellsOfEveryMoveAndOfTheEndOfAGlide) {
    std::vector<std::pair<double, bool>> heard;  // the offset, and whether it glides
    view.on_scroll([&](bool gliding) { heard.emplace_back(view.offset(), gliding); });
    swipe();
    up({250, 200});
    wait(2s);
    const auto gliding = [](const auto& move) { return move.second; };
    const auto glide = std::ranges::find_if(heard, gliding);
    EXPECT_GT(glide - heard.begin(), 4);  // the moves of the finger
    EXPECT_GT(heard.end() - glide, 30);   // a glide of about a second, told frame by frame
    // The last entry tells of the end of the glide and carries false, so it is left out.
    EXPECT_TRUE(std::all_of(glide, heard.end() - 1, gliding));
    EXPECT_TRUE(std::ranges::is_sorted(heard, {}, &std::pair<double, bool>::first));
    EXPECT_NEAR(heard.back().first, 350, 1e-6);
    EXPECT_FALSE(heard.back().second);
}

}  // namespace
