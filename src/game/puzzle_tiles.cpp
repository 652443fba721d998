/*
 * Shows a puzzle board as one group for each tile and turns the board's moves into animations. The
 * board changes first and the picture follows; the arrival of a tile then starts what comes next,
 * be it another shuffle move or the check for a win. Taps count only while a flag is set, which
 * the end of the shuffle does first, and which is cleared while a tapped tile slides.
 */
#include "game/puzzle_tiles.hpp"

#include "engine/display/shapes.hpp"
#include "game/puzzle_frame.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Point;
using engine::Rect;
using engine::Size;

constexpr FramePieces tile_border{"tile_corner_1.png", "tile_edge_1.png", 20};
constexpr auto shuffle_move_time = 75ms;
constexpr auto tap_move_time = 200ms;
constexpr auto fade_time = 500ms;
constexpr auto seams_delay = 1000ms;  // from the flash until the borders go

Size one_cell(Size whole, BoardSize size) {
    return {whole.width / size.columns, whole.height / size.rows};
}

}  // namespace

PuzzleTiles::PuzzleTiles(engine::Stage& stage, engine::Random& random, PuzzleSounds& sounds,
                         const engine::Picture& picture, Size grid, BoardSize size)
    : Group(stage), random_(random), sounds_(sounds), board_(size), grid_(grid), tile_size_(one_cell(grid, size)) {
    // Frames are measured in the picture's size and tiles in the grid's, so the picture is scaled
    // as it is cut.
    const engine::Grid frames{.frame = one_cell(picture.size, size), .count = size.cells(), .columns = size.columns};
    const engine::Sheet sheet = engine::make_sheet(picture, picture.size, frames.frames());
    for (int tile = 0; tile < size.cells(); ++tile) {
        add_tile(sheet, tile);
    }
}

// With 3 columns, cell 5 is row 1, column 2: two tile widths to the right and one tile height
// down.
Point PuzzleTiles::corner_of(int cell) const {
    const int row = cell / board_.size().columns;
    const int column = cell % board_.size().columns;
    return {column * tile_size_.width, row * tile_size_.height};
}

void PuzzleTiles::add_tile(const engine::Sheet& sheet, int tile) {
    const Rect box = Rect::at({0, 0}, tile_size_);
    auto& group = add_at<Group>(corner_of(tile));
    // Tiles are added in order from 0, so a tile's number is also its index in the list; the
    // sheet's frames count from 1.
    tiles_.push_back(
        {group, group.add_at<engine::Image>(box.centre(), sheet, tile + 1, tile_size_), group.add<Group>()});
    add_frame(tiles_.back().border, tile_border, box);
    // The hole gets a picture and a border like the others, but stays invisible and deaf to
    // touches; the win brings it into view.
    if (tile == board_.hole()) {
        group.set_alpha(0);
    } else {
        group.on_touch([this, tile](const engine::TouchEvent& event) { return moveTile(tile, event); });
    }
}

void PuzzleTiles::slide(PuzzleBoard::Move move, engine::Duration time, Action on_arrival) {
    const Point target = corner_of(move.cell);
    own(tiles_[move.tile].group.animate(
        {.time = time, .x = target.x, .y = target.y, .on_complete = std::move(on_arrival)}));
}

void PuzzleTiles::shuffle() {
    // The clock as seed makes the shuffle depend on the moment it starts.
    random_.reseed(static_cast<std::uint64_t>(stage().scheduler().now().count()));
    shuffleStep(board_.shuffle_length());
    sounds_.playShuffleSound();
}

// Makes one move and leaves the rest to its arrival, so that no two tiles move at once. A board of
// 6 cells has 15 moves of 75 ms, a little over a second.
void PuzzleTiles::shuffleStep(int moves_left) {
    if (moves_left == 0) {
        sounds_.stop();
        takes_taps_ = true;
        return;
    }
    slide(board_.shuffle_step(random_), shuffle_move_time, [this, moves_left] { shuffleStep(moves_left - 1); });
}

bool PuzzleTiles::moveTile(int tile, const engine::TouchEvent& event) {
    if (event.phase == engine::TouchPhase::began) {
        // With the focus, the end of the touch comes to this tile even when the finger has left
        // it.
        stage().set_focus(tiles_[tile].group);
    } else if (event.is_over()) {
        stage().release_focus();
        // The flag is tested first, because asking the board to slide would already change it.
        if (const auto move = takes_taps_ ? board_.slide(tile) : std::nullopt) {
            takes_taps_ = false;
            sounds_.playSlideSound();
            slide(*move, tap_move_time, [this] { checkOrder(); });
        }
    }
    return true;
}

void PuzzleTiles::checkOrder() {
    if (board_.solved()) {
        onPuzzleSolved();
    } else {
        // Set only while the puzzle is unsolved, so the finished picture can no longer be moved.
        takes_taps_ = true;
    }
}

// Written from the last step to the first: the missing picture fades in for 500 ms, then come the
// flash and the sound, and 1000 ms after those the borders begin to fade.
void PuzzleTiles::onPuzzleSolved() {
    const auto fade_borders = [this] {
        for (const Tile& tile : tiles_) {
            own(tile.border.animate({.time = fade_time, .alpha = 0}));
        }
    };
    const auto celebrate = [this, fade_borders] {
        flashEffect();
        sounds_.playWinSound();
        own(stage().scheduler().after(seams_delay, fade_borders));
    };
    const Tile& last = tiles_[board_.hole()];
    // The group, with its border, shows at once; only the picture inside it fades in.
    last.group.set_alpha(1);
    last.picture.set_alpha(0);
    own(last.picture.animate({.time = fade_time, .alpha = 1, .on_complete = celebrate}));
}

void PuzzleTiles::flashEffect() {
    auto& flash = add_at<engine::Rectangle>(Rect::at({0, 0}, grid_).centre(), grid_);
    own(flash.animate({.time = fade_time, .alpha = 0, .on_complete = [&flash] { flash.remove(); }}));
}

}  // namespace game
