#pragma once

#include "engine/kits/scroll_view.hpp"
#include "services/crosspromo_feed.hpp"
#include "services/crosspromo_grid.hpp"
#include "services/parental_gate.hpp"
#include "toolkit/lib_object.hpp"

namespace services {

/// The full-screen grid of the maker's other games. It fades in, shows the loading animation until the list and its
/// icons are there or it gives up on them, and closes itself by its button or the back key.
class CrosspromoPanel : public toolkit::ManagedObject {
public:
    CrosspromoPanel(engine::Stage& stage, shell::Shell& shell, ParentalGate& gate, CrosspromoFeed& feed,
                    const IconGrid& grid);

private:
    void add_background(engine::Group& back);
    void add_header(engine::Group& front);
    void add_scroll_view(engine::Group& middle);
    void set_enabled(bool enabled);
    void fade_out();

    struct Icon {
        Game game;
        engine::Picture picture;
    };

    void generate(CrosspromoFeed::Ask ask);
    /// `restart`: the ten seconds start again.
    void wait_for_downloads(bool restart);
    void on_download_check();
    /// Every icon of a downloaded list, or nothing when one of them cannot be drawn.
    [[nodiscard]] std::optional<std::vector<Icon>> downloaded_icons(const GameList& list) const;
    void create_cross_slider(const GameList& list, const std::vector<Icon>& icons);
    void add_icon(const Game& game, const engine::Picture& picture);

    void touch(engine::Group& icon, const Game& game, const engine::TouchEvent& event);
    void report_tap(const Game& game);
    void open_store_link(const Game& game);

    shell::Shell& shell_;
    ParentalGate& gate_;
    CrosspromoFeed& feed_;
    IconGrid grid_;
    engine::ScrollView* crosspromo_group_ = nullptr;
    engine::Group* icons_ = nullptr;
    bool enabled_ = false;
    engine::Timer downloadCheckTimer_;
    int checks_ = 0;                    ///< made since that timer was last started
    engine::Transition game_selected_;  ///< active while a tapped icon bounces
};

}  // namespace services
