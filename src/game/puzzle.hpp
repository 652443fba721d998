#pragma once

#include <array>
#include <optional>

#include "game/puzzle_tiles.hpp"
#include "shell/shell.hpp"

namespace game {

/// The slide puzzle: an overlay that cuts a snapshot into tiles, in three sizes.
class Puzzle {
public:
    explicit Puzzle(shell::Shell& shell) : shell_(shell) {}

    /// Keeps what `group` shows as the next puzzle's picture, and saves it as a file beside the game. False, leaving no
    /// file, when the file cannot be made.
    [[nodiscard]] bool takeSnapshot(engine::Group& group);
    /// Opens the puzzle on the last snapshot, with the button of `level` (1 to 3) lit. `on_close` runs once, when the
    /// puzzle and its snapshot are gone.
    void startGame(BoardSize size, int level, engine::Group& parent, Action on_close);
    [[nodiscard]] bool is_open() const { return bool(root_); }

private:
    struct LevelButton {
        engine::Ref<toolkit::Button> normal;
        engine::Ref<toolkit::Button> selected;
    };

    void save_snapshot();
    [[nodiscard]] engine::Size grid_size() const;
    void createWindow(engine::Group& content);
    void generateButtonBar(engine::Group& content);
    void showSelectedLevel(int level);
    void restartGame(BoardSize size);
    void destroy();

    shell::Shell& shell_;
    std::optional<engine::Picture> snapshot_;
    engine::Timer save_;
    std::optional<engine::Picture> backdrop_;  ///< from the snapshot until the puzzle shows it
    std::optional<PuzzleSounds> sounds_;
    Action on_close_;
    engine::Owned<engine::Group> root_;
    engine::Ref<engine::Group> window_;
    engine::Owned<PuzzleTiles> tiles_;
    std::array<LevelButton, 3> level_buttons_;
    engine::Transition bounce_;
};

}  // namespace game
