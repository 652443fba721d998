#pragma once

#include <optional>
#include <string>

#include "engine/core/json_fwd.hpp"
#include "engine/display/textures.hpp"
#include "engine/io/http.hpp"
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
/// once a day. Icons come one at a time, in list order.
class CrosspromoFeed {
public:
    /// Whether the list is wanted afresh, or again by someone who is still waiting for the last answer. The list is
    /// asked for at most once for each fresh want, and never while a request for it is under way.
    enum class Ask { afresh, again };

    explicit CrosspromoFeed(shell::Shell& shell);

    /// The saved list, when it is fresh and has all its icons. Otherwise nothing, and what is missing is asked for.
    /// A refresh that cannot be asked for now leaves the saved list in use.
    std::optional<GameList> load_data(Ask ask = Ask::afresh);
    /// The same without downloading icons, for a player who may never open the panel.
    void refresh_in_background();
    /// Also true for an empty or missing list.
    [[nodiscard]] bool icons_complete() const;
    /// The edition's list among the resources, where there is one.
    [[nodiscard]] std::optional<GameList> fallback_list() const;
    /// A game's icon, when it is there and can be drawn. One in the documents directory that cannot be drawn is
    /// deleted, so that it counts as missing.
    [[nodiscard]] std::optional<engine::Picture> icon(const Game& game, engine::Directory directory) const;
    /// The player has seen these games: none of them is new any more.
    void mark_shown(GameList list);

    const shell::DebugLog debug;

private:
    enum class Download { what_is_missing, daily_refresh };

    void askForDownload(Download mode);
    [[nodiscard]] bool may_ask_for_list() const { return !list_asked_ && !list_request_.active(); }
    void request_list();
    void on_list_response(const engine::HttpResponse& response);
    /// Answers whether the list was written.
    bool save_list(GameList list);
    [[nodiscard]] GameList load_list() const;
    void download_next_icon();
    [[nodiscard]] const Game* first_without_icon(const GameList& list) const;

    std::string get_local_version();
    void save_version(const engine::Json& version);
    [[nodiscard]] engine::Json version_field(std::string_view key) const;
    [[nodiscard]] bool refresh_is_due() const;

    shell::Shell& shell_;
    std::string suffix_;
    std::optional<GameList> data_;  ///< the list last saved in this run
    int refreshes_ = 0;
    bool background_ = false;
    bool list_asked_ = false;  ///< since the list was last wanted afresh
    engine::Request list_request_;
    engine::Request icon_download_;
};

}  // namespace services
