/*
 * Keeps the slide puzzle as a list of tile numbers by cell, in which the highest number is the
 * hole. Taps and shuffle steps both pick from the tiles beside the hole and end in the same swap.
 * Every change is thus a legal slide that can be slid back, so a shuffled board can always be
 * solved.
 */
#include "game/puzzle_board.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {
namespace {

constexpr double shuffle_moves_per_tile = 2.5;

}  // namespace

PuzzleBoard::PuzzleBoard(BoardSize size) : size_(size), tiles_(static_cast<std::size_t>(size.cells())) {
    std::iota(tiles_.begin(), tiles_.end(), 0);
}

int PuzzleBoard::cell_of(int tile) const {
    return static_cast<int>(std::ranges::find(tiles_, tile) - tiles_.begin());
}

bool PuzzleBoard::solved() const {
    return std::ranges::is_sorted(tiles_);
}

std::optional<PuzzleBoard::Move> PuzzleBoard::slide(int tile) {
    // The hole is not its own neighbour, so asking for the hole's number gives nothing too.
    if (std::ranges::count(tiles_beside_hole(), tile) == 0) {
        return std::nullopt;
    }
    return swap_with_hole(tile);
}

int PuzzleBoard::shuffle_length() const {
    return static_cast<int>(std::ceil(size_.cells() * shuffle_moves_per_tile));
}

PuzzleBoard::Move PuzzleBoard::shuffle_step(engine::Random& random) {
    std::vector<int> candidates = tiles_beside_hole();
    // Even a hole in a corner has two neighbours on a board of two columns and two rows, so one
    // candidate is left.
    std::erase(candidates, last_moved_);
    return swap_with_hole(candidates.at(random.integer(0, static_cast<int>(candidates.size()) - 1)));
}

std::vector<int> PuzzleBoard::tiles_beside_hole() const {
    const int cell = cell_of(hole());
    const int row = cell / size_.columns;
    const int column = cell % size_.columns;
    std::vector<int> found;
    // With 2 columns and 3 rows, a hole in cell 5 has row 2 and column 1, which gives cells 3 and
    // 4.
    for (const auto& [exists, offset] : {std::pair{row > 0, -size_.columns},
                                         {row < size_.rows - 1, size_.columns},
                                         {column > 0, -1},
                                         {column < size_.columns - 1, 1}}) {
        if (exists) {
            found.push_back(tiles_[cell + offset]);
        }
    }
    return found;
}

PuzzleBoard::Move PuzzleBoard::swap_with_hole(int tile) {
    // Read before the swap, after which the hole lies elsewhere.
    const int target = cell_of(hole());
    std::swap(tiles_[cell_of(tile)], tiles_[target]);
    last_moved_ = tile;
    return {tile, target};
}

}  // namespace game
