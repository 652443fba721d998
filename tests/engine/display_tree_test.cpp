/*
 * Builds small trees under the stage's root and checks where objects land, how touches travel
 * through them, which changes ask for a frame, and how pictures are chosen and loaded. Touch tests
 * register handlers with watch(), which add to one string, so the order of delivery can be
 * compared as text. Timed tests move the engine's clock themselves with advance() or wait().
 */
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/kits/push_button.hpp"
#include "support/rig.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class DisplayTree : public test::EngineFixture {
protected:
    /// Notes the touches that reach `object`, as its name and the phase's first letter.
    void watch(Object& object, const std::string& name, bool consumes) {
        // The phase's number picks the letter, so the letters must stay in the order of the
        // enumeration. The name and the answer are captured by value because the handler outlives
        // this call.
        object.on_touch([this, name, consumes](const TouchEvent& event) {
            heard += name + "bmec"[static_cast<int>(event.phase)] + " ";
            return consumes;
        });
    }

    Group& root = engine.stage.root();
    std::string heard;
};

TEST_F(DisplayTree, AGroupIgnoresItsAnchorUnlessItsChildrenAreAnchored) {
    auto& group = root.add_at<Group>({100, 200});
    auto& box = group.add_at<Rectangle>({10, 10}, Size{40, 20});
    box.set_anchor(anchor::top_left);
    group.set_scale(2);
    group.set_anchor(anchor::bottom_right);
    // With the group's anchor ignored, the box's corner is 100 + 10 * 2 = 120 across and 200 + 10
    // * 2 = 220 down, and its size doubles to 80 by 40.
    EXPECT_EQ(box.stage_bounds(), (Rect{120, 220, 200, 260}));
    group.set_anchor_children(true);
    // Now the children's bottom right corner, (50, 30) in the group, sits on the group's position.
    // The left edge becomes 100 + (10 - 50) * 2 = 20 and the top 200 + (10 - 30) * 2 = 160.
    EXPECT_EQ(box.stage_bounds(), (Rect{20, 160, 100, 200}));
}

TEST_F(DisplayTree, ATransitionStartsFromWhereItsDelayFindsTheObject) {
    auto& box = root.add<Rectangle>(Size{1, 1});
    std::vector<double> at;
    box.animate({.time = 100ms,
                 .delay = 50ms,
                 .x = 110,
                 .on_start = [&] { at.push_back(box.x()); },
                 .on_complete = [&] { at.push_back(box.x()); }})
        .detach();
    const Timer half_way = engine.scheduler.after(100ms, [&] { at.push_back(box.x()); });
    // Moves the box while the delay is still running. The transition must start from 10, not from
    // where the box was when animate() was called, so half way through it stands at 10 + 100 / 2 =
    // 60.
    box.set_position({10, 0});
    engine.advance(1s);
    EXPECT_THAT(at, ElementsAre(10, 60, 110));
}

TEST_F(DisplayTree, ATouchGoesFrontToBackAndUpUntilItIsConsumed) {
    const Size size{100, 100};
    watch(root.add<Rectangle>(size), "floor:", true);
    watch(root.add<Rectangle>(size), "back:", true);
    auto& group = root.add<Group>();
    watch(group, "group:", false);
    watch(group.add<Rectangle>(size), "lower:", false);
    watch(group.add<Rectangle>(size), "upper:", false);
    auto& ghost = root.add<Rectangle>(size);
    ghost.set_alpha(0);
    watch(ghost, "ghost:", true);
    auto& window = root.add<Group>();
    window.set_clip(Size{10, 10});
    watch(window.add<Rectangle>(size), "clipped:", true);

    down({20, 20});
    // The touch climbs from the upper box to its group before trying the lower box, and the group
    // hears it once although both children are hit. The back box consumes it, so the floor hears
    // nothing. The ghost is fully transparent and the window's clip ends short of the point, so
    // neither takes part.
    EXPECT_EQ(std::exchange(heard, ""), "upper:b group:b lower:b back:b ");
    ghost.set_hit_testable(true);
    // The release goes to whatever is in front now, not to the box that consumed the press.
    up({20, 20});
    EXPECT_EQ(heard, "ghost:e ");
}

TEST_F(DisplayTree, AnInterruptedTouchIsCancelledAndItsRestIgnored) {
    auto& box = root.add<Rectangle>(Size{10, 10});
    watch(box, "", true);
    // Focus is what brings the box a touch at (300, 300), far outside its bounds.
    engine.stage.set_focus(box);
    down({300, 300});
    suspend();
    resume();
    move({0, 0});
    up({0, 0});
    down({0, 0});
    down({1, 1});
    // Suspending cancels the first touch, and the move and release after it are dropped. The
    // second press in a row, with no release between, cancels the one before and begins anew.
    EXPECT_EQ(heard, "b c b c b ");
}

TEST_F(DisplayTree, AButtonMayRemoveItsOwnDialog) {
    const Stats before = engine.stats();
    const Ref<Group> dialog = root.add<Group>();
    auto& button = dialog->add<PushButton>("Close", Size{100, 30}, 12);
    // This animation and the timer below would fail the test if they ever finished; the wait at
    // the end runs past both.
    button.animate({.time = 1s, .alpha = 0.5, .on_complete = [] { ADD_FAILURE(); }}).detach();
    button.own(engine.scheduler.after(1s, [] { ADD_FAILURE(); }));
    button.on_release = [&] {
        dialog.remove();
        // Uses the button after its dialog is removed, so the object has to live until its own
        // handler returns.
        button.set_label("Still in memory");
    };

    // Released well outside the button, so it does not count as a press and the dialog stays.
    drag({0, 0}, {0, 100});
    EXPECT_TRUE(dialog);
    tap({0, 0});
    EXPECT_FALSE(dialog);
    EXPECT_EQ(engine.stats(), before);
    wait(2s);
}

TEST_F(DisplayTree, OnlyAChangeThatCanBeSeenAsksForAFrame) {
    auto& group = root.add<Group>();
    auto& box = group.add<Rectangle>(Size{10, 10});
    const auto asks_for_frame = [&](const std::function<void()>& change) {
        // Drawing first settles earlier changes, so the answer is about this change alone.
        engine.stage.draw({0, 0, 64, 96});
        change();
        return engine.stage.needs_drawing();
    };
    EXPECT_FALSE(asks_for_frame([&] { box.set_scale(1); }));
    EXPECT_FALSE(asks_for_frame([&] { group.to_front(); }));
    EXPECT_TRUE(asks_for_frame([&] { box.set_position({5, 0}); }));
    EXPECT_TRUE(asks_for_frame([&] { group.set_visible(false); }));
    // The box does move, but inside a hidden group, so no frame is needed.
    EXPECT_FALSE(asks_for_frame([&] { box.set_position({6, 0}); }));
    EXPECT_TRUE(asks_for_frame([&] { group.set_visible(true); }));
    EXPECT_TRUE(asks_for_frame([&] { box.remove(); }));
}

TEST_F(DisplayTree, ASpriteCyclesThroughItsFrames) {
    write_document("sheet.png", png({30, 10}));
    const Sheet sheet = make_sheet(*engine.stage.textures().load("sheet.png", Directory::documents), {30, 10},
                                   Grid{.frame = {10, 10}, .count = 3, .columns = 3}.frames());
    // Three frames share 300 ms, 100 ms each. At 250 ms the third shows; at 350 ms the cycle has
    // wrapped and the first shows again. Frames count from 1.
    root.add<Sprite>(sheet, 300ms).play();
    wait(250ms);
    EXPECT_EQ(leaf("sheet.png").frame, 3);
    wait(100ms);
    EXPECT_EQ(leaf("sheet.png").frame, 1);
}

TEST(Pictures, TheVariantThatSuitsTheScreenIsChosenAndEitherIsEnough) {
    for (const auto& [device, pixels_of_both] : {std::pair{"android-small", 10}, std::pair{"android-phone", 20}}) {
        test::Rig rig({.device = device});
        rig.write_document("a/both.png", rig.png({10, 10}));
        rig.write_document("a/both-hd.png", rig.png({20, 20}));
        rig.write_document("plain.png", rig.png({10, 10}));
        rig.write_document("large-hd.png", rig.png({20, 20}));
        for (const auto& [file, pixels] :
             {std::pair{"a/both.png", pixels_of_both}, {"plain.png", 10}, {"large.png", 20}}) {
            const auto picture = rig.engine.stage.textures().load(file, Directory::documents);
            ASSERT_TRUE(picture) << device << file;
            EXPECT_EQ(picture->texture->pixels().width, pixels) << device << file;
            // The width in units is 10 whichever file is used, so the choice of variant does not
            // alter the layout.
            EXPECT_EQ(picture->size.width, 10) << device << file;
        }
    }
}

TEST_F(DisplayTree, AFilesCheckedPixelsMakeItsTextureAndAreNotKeptAfter) {
    write_document("snap.png", png({10, 10}));
    const auto picture = engine.stage.textures().load("snap.png", Directory::documents);
    // With the file gone, the texture can only come from pixels already read.
    ASSERT_TRUE(engine.files.remove("snap.png"));
    EXPECT_NE(picture->texture->id(), no_texture);
    EXPECT_FALSE(picture->texture->bitmap());
}

TEST_F(DisplayTree, APictureThatIsCorruptOrHugeIsNothing) {
    const std::string good = png({64, 64});
    // The cases include a valid picture cut in half, and one a single pixel high, which has to be
    // refused for its width alone.
    for (const std::string& bytes : {std::string(), std::string("<html>"), good.substr(0, good.size() / 2),
                                     png({4097, 1}), std::string("\xff\xd8\xff\xc0")}) {
        write_document("bad.png", bytes);
        EXPECT_FALSE(engine.stage.textures().load("bad.png", Directory::documents)) << bytes.size();
    }
}

}  // namespace
}  // namespace engine
