#include "game/puzzle.hpp"

#include <algorithm>

#include "game/puzzle_frame.hpp"
#include "toolkit/ui_effects.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Directory;
using engine::Group;
using engine::Point;
using engine::Size;

constexpr const char* snapshot_file = "puzzle.jpg";  // in the temporary folder; each snapshot replaces the last
constexpr const char* backdrop_file = "promotion_bg.png";
constexpr auto background_fade_time = 800ms;
constexpr double content_scale = 0.8;
constexpr double grid_margin = 100;  // by how much the grid is at least narrower and lower than the content area

constexpr FramePieces window_frame{"window_corner_1.png", "window_edge_1.png", 40};
constexpr Point grid_origin{window_frame.side, window_frame.side};
constexpr double window_start_scale = 0.1;
constexpr std::array<toolkit::BounceStep, 3> window_bounce{{{150ms, 1.1}, {150ms, 0.97}, {150ms, 1}}};

// The bar is drawn for this width, and scaled to the grid's.
constexpr double bar_width = 266;
constexpr Size level_button_size{82, 46};
constexpr std::array<BoardSize, 3> level_sizes{{{2, 3}, {3, 4}, {4, 5}}};

}  // namespace

bool Puzzle::takeSnapshot(Group& group) {
    engine::Engine& engine = shell_.engine;
    save_.cancel();
    snapshot_.reset();
    if (!engine.files.can_write(snapshot_file, Directory::temporary)) {
        return false;
    }
    // What the puzzle shows first, while the snapshot is drawn.
    backdrop_ = engine.stage.textures().require(backdrop_file);
    backdrop_->texture->decode_soon();
    // The tiles are cut from the pixels drawn here. Their file, which the picture would be read back from, takes
    // longer to make than a frame lasts: it is made beside the game, from the pixels as the next frame finds them
    // (shared, where the back end keeps them in memory; otherwise read back then, in a frame with less to do than this
    // one). It goes when the puzzle closes.
    snapshot_ = engine.stage.picture_of(group, snapshot_file);
    save_ = engine.scheduler.after({}, [this] { save_snapshot(); });
    return true;
}

void Puzzle::save_snapshot() {
    engine::Engine& engine = shell_.engine;
    engine::Graphics& graphics = engine.stage.graphics();
    engine.background.run(
        [&graphics, files = engine.files, pixels = graphics.keep_pixels(snapshot_->texture->id())]() mutable {
            const auto bytes = graphics.encode_image(pixels, engine::ImageFormat::jpeg);
            if (!bytes || !files.write(snapshot_file, *bytes, Directory::temporary)) {
                files.remove(snapshot_file, Directory::temporary);
            }
        });
}

void Puzzle::startGame(BoardSize size, int level, Group& parent, Action on_close) {
    const engine::Rect visible = shell_.engine.screen.visible();
    on_close_ = std::move(on_close);
    sounds_.emplace(shell_.engine.audio, shell_.sounds);
    root_ = parent.add_at<Group>(visible.centre());

    auto& background = add_picture(*root_, backdrop_file, visible.size(), {0, 0});
    backdrop_.reset();
    swallow_touches(background);
    background.set_hit_testable(true);
    background.set_alpha(0);
    background.animate({.time = background_fade_time, .alpha = 1}).detach();

    auto& content = root_->add<Group>();
    content.set_scale(content_scale);
    createWindow(content);
    generateButtonBar(content);
    showSelectedLevel(level);
    window_->set_scale(window_start_scale);
    restartGame(size);
}

Size Puzzle::grid_size() const {
    const Size picture = snapshot_.value().size;
    const Size content = shell_.engine.screen.content();
    const double shrink =
        std::max(picture.width / (content.width - grid_margin), picture.height / (content.height - grid_margin));
    return {picture.width / shrink, picture.height / shrink};
}

void Puzzle::createWindow(Group& content) {
    const Size grid = grid_size();
    const double side = window_frame.side;
    const auto box = engine::Rect::at({0, 0}, {grid.width + 2 * side, grid.height + 2 * side});
    window_ = content.add<Group>();
    window_->set_anchor_children(true);
    add_frame(*window_, window_frame, box);
    add_picture(*window_, "window_main_1.png", grid, box.centre());
    add_button(*window_, "menu_close", {44, 44}, {box.right - side / 2, side / 2}, [this] { destroy(); });
}

void Puzzle::generateButtonBar(Group& content) {
    auto& bar = content.add_at<Group>({0, window_->size().height / 2});
    bar.set_scale(grid_size().width / bar_width);
    const double spacing = (bar_width - level_button_size.width) / 2;
    for (int level = 1; LevelButton & buttons : level_buttons_) {
        const auto add = [&](int look) -> toolkit::Button& {
            return toolkit::newButton(bar, {.defaultSrc = fmt::format("minigame_button_{}{}.png", level, look),
                                            .defaultSize = level_button_size,
                                            .overSrc = fmt::format("minigame_button_{}3.png", level),
                                            .position = {(level - 2) * spacing, level_button_size.height / 2},
                                            .multiClick = true,
                                            .onRelease = [this, level] {
                                                showSelectedLevel(level);
                                                restartGame(level_sizes[level - 1]);
                                            }});
        };
        buttons = {.normal = add(1), .selected = add(4)};
        ++level;
    }
}

void Puzzle::showSelectedLevel(int level) {
    for (int each = 1; const LevelButton& buttons : level_buttons_) {
        buttons.selected->set_visible(each == level);
        buttons.normal->set_visible(each != level);
        ++each;
    }
}

void Puzzle::restartGame(BoardSize size) {
    if (tiles_) {
        sounds_->stop();
    }
    tiles_ = window_->add_at<PuzzleTiles>(grid_origin, shell_.engine.random, *sounds_, *snapshot_, grid_size(), size);
    bounce_ = toolkit::bounce(*window_, window_bounce,
                              {.callback = window_->lifetime().guard([this] { tiles_->shuffle(); })});
}

void Puzzle::destroy() {
    root_.remove();
    sounds_->stop();
    sounds_.reset();
    save_.cancel();
    // After the file has been written, if it is still being written.
    shell_.engine.background.run([files = shell_.engine.files, file = std::exchange(snapshot_, {})->file]() mutable {
        files.remove(file, Directory::temporary);
    });
    if (const Action on_close = std::exchange(on_close_, {})) {
        on_close();
    }
}

}  // namespace game
