/*
 * Plays one game from the start button back to the menu through a RemoteScreen, which it can look
 * at and tap. Waiting is done by looking again and again until a picture has settled, so no fixed
 * delays are needed. The table of steps gives the header, the item and the picture that proves the
 * item arrived. A picture that fails to settle in time ends the run with an exception naming it.
 */
#include "support/whole_game.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace test {
namespace {

using engine::Leaf;
using engine::Point;

// Limits the number of looks in one await, not the time; looks that miss the picture count as
// well.
constexpr int most_looks = 600;

/// The centre of the frontmost such picture, once that is opaque and at rest.
Point await(RemoteScreen& screen, const std::string& file, bool in_snapshot = false) {
    std::optional<Point> last;
    for (int looks = 0; looks < most_looks; ++looks) {
        const std::vector<Leaf> leaves = screen.look();
        const auto found = std::find_if(leaves.rbegin(), leaves.rend(), [&](const Leaf& leaf) {
            return leaf.file == file && leaf.alpha == 1 && leaf.in_snapshot == in_snapshot;
        });
        // A miss keeps the last centre, so the two sightings compared need not come from
        // successive looks.
        if (found == leaves.rend()) {
            continue;
        }
        const Point centre = found->box.centre();
        // Centres of (100, 50), (100, 40) and (100, 40.5) return at the third look, being 0.5 from
        // the second. A first sighting is never enough, as the picture may still be moving.
        if (last && glm::distance(*last, centre) < 1) {
            return centre;
        }
        last = centre;
    }
    throw std::runtime_error(file + " never showed");
}

}  // namespace

void play_whole_game(RemoteScreen& screen, bool has_puzzle) {
    const auto press = [&](const std::string& file) { screen.tap(await(screen, file)); };
    const struct {
        const char* header;
        const char* item;
        const char* picture;
        std::optional<Point> from_plate;  ///< where a free item is put
    } steps[] = {
        {"dough_1_navigator_1.png", "dough_round_menu_2.png", "dough_1_round_2.png", {}},
        {"dough_fondant_round_navigator.png", "dough_fondant_round_menu_1.png", "dough_fondant_round_1.png", {}},
        {"tier_1_navigator_1.png", "tier_round_menu_1.png", "tier_1_round_1.png", {}},
        {"tier_glaze_round_navigator.png", "tier_glaze_round_menu_1.png", "tier_glaze_round_1.png", {}},
        {"objects_navigator_6.png", "candle_menu_1.png", "candle_1.png", Point{0, -140}},
        {"toy_navigator_1.png", "toy_menu_1.png", "toy_1.png", Point{80, -70}},
    };

    press("menu/button_start.png");
    for (const auto& step : steps) {
        press(step.header);
        press(step.item);
        if (step.from_plate) {
            screen.tap(await(screen, "cake-plate.png") + *step.from_plate);
        }
        // Moving on before the item's picture has settled could leave the step without it.
        await(screen, step.picture);
        press("button_next_11.png");
    }
    press("button_blow_11.png");
    // The first layer is now sought inside a snapshot, which the default await would pass over.
    screen.tap(await(screen, steps[0].picture, true));
    await(screen, "eat_shape.png", true);
    if (has_puzzle) {
        press("button_minigame_11.png");
        // The puzzle is opened and closed again, not solved.
        press("menu_close_11.png");
    }
    press("button_home_11.png");
    await(screen, "menu/button_start.png");
}

}  // namespace test
