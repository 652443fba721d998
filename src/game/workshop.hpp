#pragma once

#include "game/buttons.hpp"
#include "game/category_bar.hpp"
#include "game/celebration.hpp"
#include "game/context.hpp"
#include "game/item_popup.hpp"
#include "game/placing.hpp"
#include "game/puzzle.hpp"

namespace game {

/// Everything in the game scene, and what each press does to it.
class Workshop {
public:
    Workshop(const Context& context, const Catalogue& catalogue, engine::Group& view);
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    /// A new game, with the default dough on the plate.
    void begin();
    /// Back to the first step and an empty plate. The Flip toggle and the bar's page stay as they are.
    void reset();
    /// As the Back button, unless the pop-up or the puzzle is open.
    void press_back_key();

private:
    enum class Click { heard, silent };

    [[nodiscard]] Buttons::Actions button_actions();
    [[nodiscard]] int step() const { return cake_.steps().current(); }

    void select_item(const Record& item, Click click);
    void next_step();
    void previous_step();
    void change_step();
    void update_buttons() { buttons_.update_buttons(cake_.steps()); }
    void build_category_bar();
    void open_item_popup(const Record& header);
    void close_item_popup();
    void show_final_buttons();
    void hide_final_buttons();
    void stop_celebration();
    void start_minigame();
    void go_home();

    const Context& context_;
    shell::Shell& shell_;
    const Catalogue& catalogue_;
    Places places_;
    Room room_;
    Cake cake_;
    Buttons buttons_;
    CategoryBar bar_;
    engine::Owned<ItemPopup> popup_;
    Placing placing_;
    Celebration celebration_;
    Puzzle puzzle_;
};

}  // namespace game
