/*
 * Plays strings of moves against the step counter of a cake and slides tiles on a puzzle board,
 * checking the state each leaves behind. The step cases run from a table, each on a fresh counter.
 * The board tests work through return values: a slide that is refused gives back nothing, and one
 * that succeeds tells the tile's new cell.
 */
#include <deque>
#include <gtest/gtest.h>
#include <set>

#include "game/puzzle_board.hpp"
#include "game/steps.hpp"

namespace {

using game::PuzzleBoard;

TEST(Steps, NextAndBackWalkTheStepsAndTakeThingsOffNewestFirst) {
    struct Case {
        std::string_view moves;  // F: a fixed item, f: a free one, >: Next, <: Back
        int step;
        std::string_view placed;  // the step of each object
    };
    // Step 4 is visited only if step 3 got an item: "F>>F>" stops at 4, while "F>F>>" goes 1, 2,
    // 3, 5. Back first returns to a step that has items and only then takes one off, so
    // "F>>>ff><<" ends at 5 with one of its two free items left.
    constexpr Case cases[] = {
        {">", 1, ""},           {"<", 1, ""},           {"FF>FF", 2, "12"},     {"F<", 1, ""},
        {"F>F>>", 5, "12"},     {"F>F>><", 3, "12"},    {"F>>F>", 4, "13"},     {"F>>F>><", 4, "13"},
        {"F>>F>F><", 4, "134"}, {"F>>F>F><<", 4, "13"}, {"F>>>><", 5, "1"},     {"F>>>><<", 3, "1"},
        {"F>>>fff", 5, "1555"}, {"F>>>ff><", 5, "155"}, {"F>>>ff><<", 5, "15"}, {"F>>>ffF", 5, "15"},
        {"F>>>>f>>", 7, "16"},  {"F>>>>f><", 6, "16"},
    };
    for (const auto& [moves, step, placed] : cases) {
        game::Steps steps;
        // The counter hands out pointers to these records, and a deque's emplace_back leaves
        // earlier elements where they are.
        std::deque<game::Record> items;
        for (const char move : moves) {
            if (move == '>') {
                steps.next();
            } else if (move == '<') {
                steps.back();
            } else {
                steps.place(
                    items.emplace_back(game::Record{.step = steps.current(), .is_out_image_fixed = move == 'F'}));
            }
        }
        std::string on_cake;
        for (const game::Record* item : steps.placed()) {
            on_cake += std::to_string(item->step);
        }
        EXPECT_EQ(steps.current(), step) << moves;
        EXPECT_EQ(on_cake, placed) << moves;
    }
}

TEST(PuzzleBoard, OnlyANeighbourOfTheHoleSlidesAndRowsDoNotWrap) {
    PuzzleBoard board({.columns = 2, .rows = 3});
    EXPECT_FALSE(board.slide(2));  // diagonal
    EXPECT_FALSE(board.slide(board.hole()));
    // The hole starts in the last cell, 5, so tile 4 moves there and leaves the hole at 4.
    EXPECT_EQ(board.slide(4).value().cell, 5);
    EXPECT_FALSE(board.solved());
    EXPECT_FALSE(board.slide(3));  // the cell before the hole's, but at the end of the row above
    EXPECT_EQ(board.slide(4).value().cell, 4);
    EXPECT_TRUE(board.solved());
}

TEST(PuzzleBoard, AShuffleIsLegalMovesNoneOfWhichUndoesTheLast) {
    engine::Random random(1);
    // The lengths come to two and a half moves per cell: 6 cells give 15, 12 give 30 and 20 give
    // 50.
    for (const auto& [size, length] : {std::pair{game::BoardSize{2, 3}, 15}, {{3, 4}, 30}, {{4, 5}, 50}}) {
        std::set<std::vector<int>> shuffles;
        for (int round = 0; round < 20; ++round) {
            PuzzleBoard board(size);
            ASSERT_EQ(board.shuffle_length(), length);
            std::vector<int> moved;
            for (int move = 0; move < length; ++move) {
                moved.push_back(board.shuffle_step(random).tile);
            }
            // Sliding one tile twice running would put it back, so no two neighbours in the list
            // may be equal.
            EXPECT_EQ(std::ranges::adjacent_find(moved), moved.end());
            for (auto tile = moved.rbegin(); tile != moved.rend(); ++tile) {
                ASSERT_TRUE(board.slide(*tile));
            }
            EXPECT_TRUE(board.solved());
            shuffles.insert(moved);
        }
        EXPECT_GT(shuffles.size(), 10U);
    }
}

}  // namespace
