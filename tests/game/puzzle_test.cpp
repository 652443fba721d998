/*
 * Tests the sliding puzzle that opens from the celebration: its timing, its picture, its levels
 * and the file it writes in the background. The fixture brings each test to a settled celebration
 * without candles. Tests that look at the file call engine.background.finish() first, since the
 * writing and the deleting happen apart from the stage.
 */
#include <filesystem>
#include <future>

#include "game/context.hpp"
#include "game/game_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int puzzle_channel = 16;

class Puzzle : public test::GameFixture {
protected:
    Puzzle() {
        celebrate();
        wait(15s);
        // Drops the hooks of the way here, so that tests see just those of the puzzle and what
        // follows.
        hooks.clear();
    }

    [[nodiscard]] std::vector<engine::Rect> tile_boxes() const {
        std::vector<engine::Rect> boxes;
        std::ranges::transform(tiles(), std::back_inserter(boxes), &engine::Leaf::box);
        return boxes;
    }
    void tap_every_tile() {
        // The list is taken once, so a tile that slides meanwhile is still tapped at its old
        // place.
        std::ranges::for_each(tiles(), [this](const engine::Leaf& tile) { tap(tile); });
    }
};

TEST_F(Puzzle, TakesOneTapAtATimeBetweenTheShuffleAndTheWin) {
    press("button_minigame");
    // Neither this tap nor the back key may close the puzzle while it is opening; the rest of the
    // test needs it open.
    tap({35, 445});  // Back, under a background that has only begun to fade in
    back_key();
    wait(1500ms);
    forget_events();
    tap_every_tile();
    EXPECT_TRUE(engine.audio.is_playing(puzzle_channel));
    wait(100ms);
    EXPECT_FALSE(engine.audio.is_playing(puzzle_channel));
    tap_every_tile();
    // Two rounds of taps on every tile, one while the channel still sounds and one after, give a
    // single slide in all.
    EXPECT_EQ(played("slide_short"), 1);
    wait(200ms);

    solve_puzzle();
    const auto solved = tile_boxes();
    // A solved puzzle takes no more taps: the tiles must still be where they were after the win.
    tap_every_tile();
    wait(490ms);
    EXPECT_EQ(played("win"), 0);
    wait(1s);
    EXPECT_EQ(played("win"), 1);
    EXPECT_TRUE(shows("tile_edge_1.png"));
    wait(600ms);
    EXPECT_FALSE(shows("tile_edge_1.png"));
    // A superset, as the finished picture may hold further tiles besides those that were there
    // when it was solved.
    EXPECT_THAT(tile_boxes(), testing::IsSupersetOf(solved));
    press("menu_close");
    EXPECT_TRUE(offers("button_home"));
}

TEST_F(Puzzle, ShowsTheChildsOwnCakeWithoutTheButtons) {
    const Point cake{150, 280};
    const Point button{160, 445};
    const auto on_cake = pixel_at(cake);
    const auto on_button = pixel_at(button);
    press("button_minigame");
    wait(2s);
    solve_puzzle();
    wait(3s);
    const engine::Rect grid = leaf("window_main_1.png").box;
    const auto difference = [&](Point point, engine::Pixel expected) {
        // Maps a stage position to the same spot in the puzzle's picture: 150, 280 lies 150/320
        // across and 280/480 down the grid.
        const engine::Pixel found = pixel_at(grid.point_at(point / Point{320, 480}));
        return std::abs(found[0] - expected[0]) + std::abs(found[1] - expected[1]) + std::abs(found[2] - expected[2]);
    };
    EXPECT_LT(difference(cake, on_cake), 40);
    // The button's spot must differ clearly from the celebration, which shows that the picture was
    // taken without the buttons.
    EXPECT_GT(difference(button, on_button), 40);
    press("menu_close");
    EXPECT_FALSE(shows("logo_small.png"));
}

TEST_F(Puzzle, LevelsRecutTheSameFrameAndClosingAtAnyTimeLeavesNothing) {
    // Textures are made on drawing, so the stage is drawn once before the counters are read.
    engine.stage.capture();
    const engine::Stats before = engine.stats();
    press("button_minigame");
    wait(600ms);
    const auto snapshot = device.directories().temporary / "puzzle.jpg";
    engine.background.finish();
    EXPECT_TRUE(std::filesystem::exists(snapshot));
    const engine::Rect frame = leaf("window_main_1.png").box;
    for (const auto& [button, count] :
         {std::pair{"minigame_button_21.png", 11}, {"minigame_button_31.png", 19}, {"minigame_button_34.png", 19}}) {
        tap(leaf(button));
        // Choosing a level silences the old shuffle at once, and the new one is heard by the time
        // of the next check.
        EXPECT_FALSE(engine.audio.is_playing(puzzle_channel));
        wait(600ms);
        EXPECT_TRUE(engine.audio.is_playing(puzzle_channel));
        EXPECT_THAT(tiles(), SizeIs(count));
        EXPECT_EQ(leaf("window_main_1.png").box, frame);
    }
    // The hook belongs to closing the puzzle, not to opening it or changing levels.
    EXPECT_THAT(hooks, IsEmpty());
    press("menu_close");
    EXPECT_FALSE(engine.audio.is_playing(puzzle_channel));
    engine.background.finish();
    EXPECT_FALSE(std::filesystem::exists(snapshot));
    EXPECT_THAT(hooks, ElementsAre("minigame_puzzle"));
    engine::Stats after = engine.stats();
    after.texture_bytes = before.texture_bytes;  // the frame's pictures stay cached
    EXPECT_EQ(after, before);

    press("button_minigame");
    // Opening again starts at the first level, not at the one chosen last.
    EXPECT_THAT(tiles(), SizeIs(5));
    EXPECT_TRUE(shows("minigame_button_14.png"));
}

TEST_F(Puzzle, SavesThePictureThatItsTilesShow) {
    press("button_minigame");
    wait(2s);
    solve_puzzle();
    wait(3s);
    engine.background.finish();
    const auto saved = graphics.decode_image(device.directories().temporary / "puzzle.jpg");
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size, (engine::PixelSize{320, 480}));
    const engine::Rect grid = leaf("window_main_1.png").box;
    for (const Point& point : {Point{150, 280}, Point{40, 60}, Point{260, 420}}) {
        const engine::Pixel file = saved->at(static_cast<int>(point.x), static_cast<int>(point.y));
        const engine::Pixel shown = pixel_at(grid.point_at(point / Point{320, 480}));
        // Compares the first three channels and leaves out the fourth. The margin of 24 allows for
        // JPEG loss and for scaling.
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(file[channel], shown[channel], 24) << point.x << ", " << point.y;
        }
    }
}

TEST_F(Puzzle, OpensAtOnceAndLeavingItAndItsSceneBeforeItsFileIsWrittenLeavesNoFile) {
    std::promise<void> release;
    // Blocks the background work until the promise is kept, so the file cannot be written yet. A
    // shared future can be copied, which keeps the lambda copyable too.
    engine.background.run([held = release.get_future().share()] { held.wait(); });
    press("button_minigame");
    wait(600ms);
    EXPECT_THAT(tiles(), SizeIs(5));
    const auto snapshot = device.directories().temporary / "puzzle.jpg";
    EXPECT_FALSE(std::filesystem::exists(snapshot));
    press("menu_close");
    press("button_home");
    wait(3s);
    EXPECT_TRUE(shows("menu/button_start.png"));
    scenes.remove(game::game_scene);  // and with it the puzzle
    // Released only after the puzzle and its scene are gone; earlier, the file could be written
    // while there was still a puzzle to delete it.
    release.set_value();
    engine.background.finish();
    EXPECT_FALSE(std::filesystem::exists(snapshot));
    EXPECT_THAT(hooks, ElementsAre("minigame_puzzle", "home_button"));
}

TEST_F(Puzzle, DoesNotOpenWhenItsPictureCannotBeSavedAndTheGameGoesOn) {
    // With its directory gone the picture cannot be saved. This call removes a directory only if
    // it is empty.
    std::filesystem::remove(device.directories().temporary);
    press("button_minigame");
    EXPECT_FALSE(offers("menu_close") || shows("logo_small.png"));
    EXPECT_TRUE(offers("button_minigame"));
    // The back key must reach the celebration and lead to the decorations, which shows that no
    // half-opened puzzle swallows it.
    back_key();
    EXPECT_TRUE(offers("button_next"));
    EXPECT_THAT(hooks, IsEmpty());
}

TEST(WindowsEdition, HasNoPuzzle) {
    test::GameRig rig({.edition = shell::Edition::windows});
    rig.celebrate();
    // Shows that the celebration has been reached, so the absent puzzle button is not just a
    // matter of being too early.
    EXPECT_TRUE(rig.offers("button_home"));
    EXPECT_FALSE(rig.offers("button_minigame"));
}

}  // namespace
