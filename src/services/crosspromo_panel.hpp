#pragma once

#include <map>

#include "engine/kits/scroll_view.hpp"
#include "services/crosspromo_feed.hpp"
#include "services/crosspromo_grid.hpp"
#include "services/parental_gate.hpp"
#include "toolkit/lib_object.hpp"

namespace services {

/// The full-screen grid of the maker's other games. It fades in, shows the loading animation until the list and the
/// icons of its first screen are there or it gives up on them, and closes itself by its button or the back key. Only
/// the games near what it shows are laid out, so that a long list costs no more than a screenful.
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

    using Icons = std::map<std::size_t, engine::Picture>;  ///< by the game's place in the list

    void generate(CrosspromoFeed::Ask ask);
    /// `restart`: the ten seconds start again.
    void wait_for_downloads(bool restart);
    void on_download_check();
    void show_fallback();
    /// Reads the icons in sight of a downloaded list, a frame's worth at a time, and shows it once all of them can be
    /// drawn. Otherwise those that cannot are fetched again, and it waits for them.
    void read_arriving(CrosspromoFeed::Ask ask);
    /// Whether one more picture fits into this frame.
    bool may_read_icon();
    void renew_budget();
    /// Takes from this frame's pictures the time that reading `games` of the list took.
    void spend_on_list(std::size_t games);
    /// Shows `list` in place of what was shown, unless it is empty. `icons` may hold some of them already loaded.
    void create_cross_slider(GameList list, engine::Directory directory, const Icons& icons);
    /// Lays out the games near what the view shows, a few more each frame, and takes the others away. `may_arm`: false
    /// where no timer may be armed; the next call then goes on.
    void show_window(const Icons& loaded = {}, bool may_arm = true);
    engine::Group& add_icon(std::size_t index, const engine::Picture& picture);
    void on_icon_arrived(const Game& game);

    void touch(engine::Group& icon, const Game& game, const engine::TouchEvent& event);
    void report_tap(const Game& game);
    void open_store_link(const Game& game);

    shell::Shell& shell_;
    ParentalGate& gate_;
    CrosspromoFeed& feed_;
    IconGrid grid_;
    engine::ScrollView* crosspromo_group_ = nullptr;
    engine::Group* icons_ = nullptr;
    engine::Rect header_;                                         ///< of the scroll view's content, above the icons
    GameList list_;                                               ///< what the grid shows
    engine::Directory directory_ = engine::Directory::documents;  ///< where its icons are
    Span shown_;                                                  ///< the games laid out, or to be
    /// Those of them that have been looked at: with their icons, or none while they wait for them.
    std::map<std::size_t, engine::Group*> cells_;
    engine::Timer loader_;  ///< lays out more in the next frame
    struct Arriving {
        GameList list;
        Icons icons;           ///< those in sight, read so far
        std::size_t next = 0;  ///< the next to read
        bool broken = false;   ///< one cannot be drawn
    };
    Arriving arriving_;
    engine::Timer reader_;  ///< goes on reading its icons in the next frame
    engine::Duration budget_start_{-1'000'000};
    int budget_ = 0;  ///< icons that may still be read before the next frame
    bool enabled_ = false;
    engine::Timer downloadCheckTimer_;
    int checks_ = 0;                    ///< made since that timer was last started
    engine::Transition game_selected_;  ///< active while a tapped icon bounces
};

}  // namespace services
