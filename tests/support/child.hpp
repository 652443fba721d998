#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue.hpp"
#include "support/rig.hpp"

namespace test {

/// The catalogue that ships with the game.
game::Catalogue shipped_catalogue(const engine::Files& files);

/// Plays the game by looking at the screen and touching it.
class Child : public Rig {
public:
    explicit Child(const Options& options = {});

    /// Taps the button whose normal picture is `name` followed by "_11.png".
    void press(const std::string& name, int times = 1);
    [[nodiscard]] bool offers(const std::string& button) const { return shows(button + "_11.png"); }
    /// From the menu to the first step.
    void start_game();

    [[nodiscard]] const game::Record& record(std::string_view name) const;
    /// Pages through the bar to a header of the current step.
    void find_header(std::string_view header);
    /// The same, and opens it.
    void open(std::string_view header);
    /// Opens an item's header and pages to the item.
    void find_item(std::string_view item);
    /// The same, and picks it.
    void choose(std::string_view item);
    /// Picks a free item and puts one down at each point.
    void place(std::string_view item, const std::vector<engine::Point>& points);
    /// How many of that item are on the cake.
    [[nodiscard]] std::size_t count(std::string_view item) const { return leaves(record(item).out_image).size(); }
    [[nodiscard]] std::size_t particle_count() const;

    /// The puzzle's tiles that can be seen, in the order of their home cells.
    [[nodiscard]] std::vector<engine::Leaf> tiles() const;
    /// Finds the shortest way to solve the smallest puzzle, and taps it out.
    void solve_puzzle();

    const game::Catalogue catalogue;
};

}  // namespace test
