#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.hpp"

namespace services {

/// One of the maker's other games. Addresses have no scheme.
struct Game {
    std::optional<std::string> app_id;
    std::optional<std::string> app_name;
    std::optional<std::string> url_store;
    std::string icon_address;  ///< for this screen's image size
    std::string icon_file;     ///< what the download is saved as: a plain file name with an image ending
    std::string picture;       ///< what the icon is asked for as; the engine adds "-hd" itself
    bool is_new = false;       ///< it has joined the list and the panel has not shown it yet
    std::shared_ptr<const engine::Json> record;  ///< as it came, to be saved whole
};

struct GameList {
    std::vector<Game> games;
    bool from_web = false;

    [[nodiscard]] bool has_new() const;
};

/// Reads a list in either of its forms: an array, or an object with the keys "1", "2", ... and "from_web".
/// A record without a usable icon address is passed over. `suffix` is "", "-hd" or "-xhd".
GameList read_list(engine::Json list, std::string_view suffix);
/// The list in its stored form.
engine::Json stored_form(const GameList& list);

/// Marks as new exactly the games that `before` lacks; none, unless `before` came from the server.
void mark_new_games(GameList& list, const GameList& before);

}  // namespace services
