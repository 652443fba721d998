/*
 * Drives the whole app through one game on the virtual host, checking sounds, pictures and button
 * positions on the way. The constructor starts the engine and lets a second pass for the menu to
 * come up. play then runs the stages in a fixed order, each of which relies on the screen where
 * the one before it stopped. on_screen is called at each stop, which lets a test look at the
 * screen while it shows.
 */
#include "support/party.hpp"

#include <filesystem>
#include <utility>

#include "shell/config.hpp"

namespace test {

using testing::Contains;
using testing::StartsWith;

Party::Party(std::string device, host::Renderer renderer)
    : Child({.device = std::move(device),
             .config = shell::make_config(shell::Edition::velmaranto),
             .renderer = renderer}),
      app_(engine, {}) {
    engine.start();
    wait(1s);
}

engine::Point Party::on_cake(double x, double y) const {
    // With the plate's centre at (400, 300), on_cake(-30, -140) is (370, 160): negative y is above
    // the plate's middle.
    return leaf("cake-plate.png").box.centre() + engine::Point{x, y};
}

void Party::play() {
    on_screen("menu");
    start_game();
    on_screen("step 1");
    choose_layers();
    decorate();
    celebrate();
    puzzle();
    press("button_home");
    wait(3s);
    on_screen("home");
    EXPECT_EQ(app_.scenes().current_name(), "menu");
}

void Party::expect_buttons_within_reach() {
    for (const engine::Leaf& each : engine.stage.leaves()) {
        if (each.file.ends_with("_11.png")) {
            // Cutting the box to the safe area leaves it unchanged only when it lies wholly
            // inside.
            EXPECT_EQ(each.box.intersected(engine.screen.safe()), each.box) << each.file;
        }
    }
}

void Party::choose_layers() {
    for (const char* layer : {"cake_shape3_2", "cake_fondant_shape3_5", "tier_shape5_3", "tier_glaze_shape5_1"}) {
        choose(layer);
        EXPECT_EQ(count(layer), 1U) << layer;
        press("button_next");
        on_screen("after " + std::string(layer));
    }
}

void Party::decorate() {
    place("candle_2", {on_cake(-30, -140), on_cake(30, -140)});
    place("number_7", {on_cake(0, -130)});
    place("fruit_1", {on_cake(-80, -70)});
    open("marzipan");
    wait(1s);
    expect_buttons_within_reach();
    on_screen("marzipan");
    press("menu_close");
    press("button_next");
    on_screen("toys");
    place("toy_1", {on_cake(80, -70)});
    expect_buttons_within_reach();
    press("button_next");
}

void Party::celebrate() {
    wait(2s);
    on_screen("celebration");
    expect_buttons_within_reach();
    // Two of candle_2 and one number_7 were put down by decorate, which makes three glows.
    EXPECT_EQ(leaves("candle-glow_1.png").size(), 3U);
    EXPECT_TRUE(shows("explosion.png"));
    tap(leaf("candle-glow_1.png"));
    press("button_blow");
    wait(1s);
    on_screen("candles blown");
    tap(on_cake(-60, -20));
    on_screen("bite");
    EXPECT_TRUE(leaf("eat_shape.png").in_snapshot);
}

void Party::puzzle() {
    press("button_minigame");
    wait(2s);
    on_screen("puzzle");
    expect_buttons_within_reach();
    // Clears the sounds heard so far, so the win sound below must come from this puzzle.
    forget_events();
    solve_puzzle();
    wait(2500ms);
    on_screen("puzzle solved");
    EXPECT_THAT(sounds(), Contains(StartsWith("win.")));
    // The tile missing during play is back once the puzzle is solved, which makes all six visible.
    EXPECT_EQ(tiles().size(), 6U);
    press("menu_close");
    // Work still running in the background could hold temporary files, so it is finished before
    // the folder is checked.
    engine.background.finish();
    EXPECT_TRUE(std::filesystem::is_empty(device.directories().temporary));
}

}  // namespace test
