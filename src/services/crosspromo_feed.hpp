#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/core/json_fwd.hpp"
#include "engine/core/signal.hpp"
#include "engine/display/textures.hpp"
#include "engine/io/http.hpp"
#include "services/crosspromo_grid.hpp"
#include "services/crosspromo_list.hpp"
#include "shell/log.hpp"

namespace shell {
class Shell;
}

namespace services {

/// On the bus: whether the list holds games that the panel has not shown yet.
struct NewCrosspromoApps {
    bool status = false;
};

/// The list of games and their icons: fetched from the main server, kept in the documents directory, and refreshed
/// once a day. Icons come one at a time, in list order, for the games near what the grid shows: a long list costs no
/// more than the screen can take in.
class CrosspromoFeed {
public:
    /// Whether the list is wanted afresh, or again by someone who is still waiting for the last answer. The list is
    /// asked for at most once for each fresh want, and never while a request for it is under way.
    enum class Ask { afresh, again };

    /// Until the grid is scrolled, the icons wanted are those of its first screen.
    CrosspromoFeed(shell::Shell& shell, const IconGrid& grid);

    /// The saved list, when it is fresh and has the icons that the grid shows. Otherwise nothing, and what is missing
    /// is asked for. A refresh that cannot be asked for now leaves the saved list in use.
    std::optional<GameList> load_data(Ask ask = Ask::afresh);
    /// The same without downloading icons, for a player who may never open the panel.
    void refresh_in_background();
    /// Whether the saved list has the icons that the grid shows; also true for an empty or missing list.
    [[nodiscard]] bool icons_complete() const;
    /// The grid has been scrolled by `offset`: the icons wanted from now on are those of its window there. Those that
    /// are missing are fetched, unless the last download failed.
    void look_at(double offset);
    /// The edition's list among the resources, where there is one.
    [[nodiscard]] std::optional<GameList> fallback_list() const;
    /// A game's icon, when it is there and can be drawn. One in the documents directory that cannot be drawn is
    /// deleted, so that it counts as missing.
    [[nodiscard]] std::optional<engine::Picture> icon(const Game& game, engine::Directory directory) const;
    /// The games read so far from the file of the saved list, which for a long one takes much of a frame.
    [[nodiscard]] std::size_t games_read() const { return games_read_; }
    /// The player has seen these games: none of them is new any more.
    void mark_shown(GameList list);

    const shell::DebugLog debug;
    /// Heard when the icon of a game has been downloaded and can be drawn.
    engine::Signal<Game> icon_arrived;

private:
    enum class Download { what_is_missing, daily_refresh };

    void askForDownload(Download mode);
    [[nodiscard]] bool may_ask_for_list() const { return !list_asked_ && !list_request_.active(); }
    void request_list();
    void on_list_response(const engine::HttpResponse& response);
    /// Answers whether the list was written. One that is already there as it stands is not written again.
    bool save_list(GameList list);
    /// Whether the file holds `list`, copied from what it was last read or written as.
    [[nodiscard]] bool is_saved(const GameList& list) const;
    /// Read again only when the file has changed.
    [[nodiscard]] const GameList& load_list() const;
    void download_next_icon();
    /// Of the games near what the grid shows, those in sight first; `seen`: of those in sight alone.
    [[nodiscard]] const Game* first_without_icon(const GameList& list, bool seen = false) const;

    std::string get_local_version();
    void save_version(const engine::Json& version);
    [[nodiscard]] engine::Json version_field(std::string_view key) const;
    [[nodiscard]] bool refresh_is_due() const;

    shell::Shell& shell_;
    const IconGrid& grid_;
    std::string suffix_;
    IconWindow window_;
    std::optional<GameList> data_;  ///< the list last saved in this run
    int refreshes_ = 0;
    bool background_ = false;
    bool icon_failed_ = false;  ///< the chain ended on an error: scrolling does not restart it, asking for a list does
    bool list_asked_ = false;   ///< since the list was last wanted afresh
    engine::Request list_request_;
    engine::Request icon_download_;
    struct Saved {
        std::string text;
        GameList list;
    };
    static Saved read_saved(const engine::Files& files, std::string_view suffix);
    static Saved parse_saved(std::string text, std::string_view suffix);

    mutable Saved saved_;  ///< the list file as last read or written
    mutable std::size_t games_read_ = 0;
    /// The list file, read on a thread of its own when the module was loaded: a long one takes more than a frame.
    mutable std::future<Saved> read_ahead_;
};

}  // namespace services
