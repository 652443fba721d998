#pragma once

#include <vector>

#include "engine/engine.hpp"
#include "game/puzzle_board.hpp"
#include "game/puzzle_sounds.hpp"
#include "game/widgets.hpp"

namespace game {

/// One round of the puzzle: a picture cut into tiles, from the shuffle to the win. Its origin is the grid's top-left
/// corner, and removing it ends whatever it was doing.
class PuzzleTiles : public engine::Group {
public:
    /// In solved order, `grid` large, and deaf to taps until it has been shuffled.
    PuzzleTiles(engine::Stage& stage, engine::Random& random, PuzzleSounds& sounds, const engine::Picture& picture,
                engine::Size grid, BoardSize size);

    void shuffle();

private:
    struct Tile {
        Group& group;
        engine::Image& picture;
        Group& border;
    };

    [[nodiscard]] engine::Point corner_of(int cell) const;
    void add_tile(const engine::Sheet& sheet, int tile);
    void slide(PuzzleBoard::Move move, engine::Duration time, Action on_arrival);
    void shuffleStep(int moves_left);
    bool moveTile(int tile, const engine::TouchEvent& event);
    void checkOrder();
    void onPuzzleSolved();
    void flashEffect();

    engine::Random& random_;
    PuzzleSounds& sounds_;
    PuzzleBoard board_;
    engine::Size grid_;
    engine::Size tile_size_;
    std::vector<Tile> tiles_;
    bool takes_taps_ = false;
};

}  // namespace game
