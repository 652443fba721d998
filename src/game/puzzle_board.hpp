#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.hpp"

namespace game {

struct BoardSize {
    int columns = 2;
    int rows = 3;

    [[nodiscard]] int cells() const { return columns * rows; }
};

/// The rules of the slide puzzle. Cells count row by row from 0, and a tile is known by its home cell. The last tile
/// is the hole.
class PuzzleBoard {
public:
    /// A tile that has slid, and the cell it now lies in.
    struct Move {
        int tile = 0;
        int cell = 0;
    };

    /// In solved order. It needs two columns and two rows at least.
    explicit PuzzleBoard(BoardSize size);

    [[nodiscard]] BoardSize size() const { return size_; }
    [[nodiscard]] int hole() const { return size_.cells() - 1; }
    [[nodiscard]] int cell_of(int tile) const;
    [[nodiscard]] bool solved() const;

    /// Slides the tile into the hole; nothing when the two are not neighbours.
    std::optional<Move> slide(int tile);
    /// How many random moves make a shuffle.
    [[nodiscard]] int shuffle_length() const;
    /// A random move that does not undo the one before.
    Move shuffle_step(engine::Random& random);

private:
    [[nodiscard]] std::vector<int> tiles_beside_hole() const;
    Move swap_with_hole(int tile);

    BoardSize size_;
    std::vector<int> tiles_;  ///< by cell
    std::optional<int> last_moved_;
};

}  // namespace game
