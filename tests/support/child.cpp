/*
 * Plays by reading the stage: it looks up the leaf of a button, menu picture or puzzle tile and
 * taps it through the rig. The catalogue turns a record's name into the pictures to look for.
 * Picking an item is a chain in which place calls choose, then find_item, open and find_header, so
 * the game must be at a step whose bar holds the item's header. When a button needed on the way is
 * not on the stage, leaf throws and the walk ends there.
 */
#include "support/child.hpp"

#include <algorithm>
#include <deque>
#include <map>

namespace test {
namespace {

constexpr int columns = 2;
constexpr int rows = 3;
constexpr char hole = '6';

/// The tiles to tap, from an arrangement such as "213465" to the solved one.
std::string way_to_solve(const std::string& start) {
    // Holds the tiles tapped to reach an arrangement, and doubles as the set of arrangements
    // already visited.
    std::map<std::string, std::string> ways{{start, ""}};
    for (std::deque queue{start}; !queue.empty(); queue.pop_front()) {
        const auto gap = static_cast<int>(queue.front().find(hole));
        for (int cell = 0; cell < columns * rows; ++cell) {
            if (std::abs(cell / columns - gap / columns) + std::abs(cell % columns - gap % columns) == 1) {
                std::string next = queue.front();
                std::swap(next[cell], next[gap]);
                // After the swap, next[gap] is the tile that slid into the gap: from "123465" the
                // hole at cell 4 trades with cell 5, giving "123456" and the way "5". The search
                // is breadth first and try_emplace keeps the first way found, so that way is a
                // shortest one.
                if (ways.try_emplace(next, ways[queue.front()] + next[gap]).second) {
                    queue.push_back(next);
                }
            }
        }
    }
    // Throws std::out_of_range when no series of slides leads from the start to the solved
    // arrangement.
    return ways.at("123456");
}

}  // namespace

game::Catalogue shipped_catalogue(const engine::Files& files) {
    return game::Catalogue::parse(files.read(game::catalogue_file, engine::Directory::resources).value());
}

Child::Child(const Options& options) : Rig(options), catalogue(shipped_catalogue(engine.files)) {}

void Child::press(const std::string& name, int times) {
    for (int i = 0; i < times; ++i) {
        tap(leaf(name + "_11.png"));
    }
}

void Child::start_game() {
    tap(leaf("menu/button_start.png"));
    wait(600ms);
}

const game::Record& Child::record(std::string_view name) const {
    // An unknown name yields the index one past the end, which is left to at() to reject.
    const auto found = std::ranges::find(catalogue.records(), name, &game::Record::name);
    return catalogue.records().at(found - catalogue.records().begin());
}

void Child::find_header(std::string_view header) {
    const std::string& icon = record(header).image_file_name;
    // Going left first, as far as the bar allows, means that the pass to the right starts from the
    // beginning and misses no header.
    while (!shows(icon) && offers("navigator_left")) {
        press("navigator_left");
    }
    while (!shows(icon)) {
        press("navigator_right");
    }
}

void Child::open(std::string_view header) {
    find_header(header);
    tap(leaf(record(header).image_file_name));
}

void Child::find_item(std::string_view item) {
    const game::Record& wanted = record(item);
    open(wanted.parent);
    // Pages forward only, so it counts on the header opening at or before the item's page.
    while (!shows(wanted.image_file_name)) {
        press("menu_next");
    }
}

void Child::choose(std::string_view item) {
    find_item(item);
    tap(leaf(record(item).image_file_name));
}

void Child::place(std::string_view item, const std::vector<engine::Point>& points) {
    choose(item);
    for (const engine::Point& point : points) {
        tap(point);
    }
}

std::size_t Child::particle_count() const {
    return std::ranges::count(engine.stage.leaves(), engine::Leaf::Kind::particle, &engine::Leaf::kind);
}

std::vector<engine::Leaf> Child::tiles() const {
    auto found = engine.stage.leaves();
    std::erase_if(found, [](const engine::Leaf& leaf) { return !leaf.file.ends_with(".jpg"); });
    std::ranges::sort(found, {}, &engine::Leaf::frame);
    return found;
}

void Child::solve_puzzle() {
    const engine::Rect grid = leaf("window_main_1.png").box;
    std::string cells(columns * rows, hole);
    for (const engine::Leaf& tile : tiles()) {
        // The centre's share of the grid picks the cell: three quarters across gives 0.75 * 2 =
        // 1.5, so column 1, and half way down gives 0.5 * 3 = 1.5, so row 1. That is cell 1 * 2 +
        // 1 = 3. The cell that no tile claims keeps the hole.
        const auto column = static_cast<int>((tile.box.centre().x - grid.left) / grid.width() * columns);
        const auto row = static_cast<int>((tile.box.centre().y - grid.top) / grid.height() * rows);
        cells.at(row * columns + column) = static_cast<char>('0' + tile.frame.value());
    }
    for (const char tile : way_to_solve(cells)) {
        // The tiles are looked up anew for each tap because the previous one moved a box. Sorting
        // by frame puts tile '1' at index 0.
        tap(tiles().at(tile - '1'));
        wait(200ms);
    }
}

}  // namespace test
