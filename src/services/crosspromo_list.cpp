/*
 * Turns JSON lists into Game values and back into the form that is saved. Each game keeps its
 * whole record beside the fields taken from it, so saving also writes keys that nothing here
 * reads; just the mark for new games is set from the Game itself. Order is kept both ways, while
 * the saved keys are numbered afresh from 1.
 */
#include "services/crosspromo_list.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/core/json.hpp"
#include "engine/core/text.hpp"
#include "engine/io/files.hpp"

namespace services {

using engine::Json;
namespace json = engine::json;

namespace {

/// The server names the file, which lands beside the app's own: only a plain name with an image ending overwrites none.
std::optional<std::string> usable_icon_address(const Json& value) {
    const std::string address = json::if_text(value).value_or("");
    // Lower case serves the test of the ending alone: ICON.PNG passes, and the address is returned
    // as it came.
    const std::string name = engine::lower_case(engine::last_path_component(address));
    const bool picture = name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
    if (picture && engine::is_plain_file_name(name) && !engine::has_control_characters(address)) {
        return address;
    }
    return std::nullopt;
}

std::optional<Game> read_game(Json&& record, std::string_view suffix) {
    const auto plain = usable_icon_address(json::member(record, "url_icon"));
    // The suffix "-hd" makes the key "url_icon_hd". A record needs just one of the two addresses,
    // and the sized one is preferred.
    const auto sized = usable_icon_address(json::member(record, "url_icon" + engine::replace_all(suffix, "-", "_")));
    if (!plain && !sized) {
        return std::nullopt;
    }
    const std::string address = sized ? *sized : *plain;
    // Initializers run in the order written, so the record is moved away only after the other
    // fields have been read from it.
    return Game{.app_id = json::as_text(json::member(record, "app_id")),
                .app_name = json::as_text(json::member(record, "app_name")),
                .url_store = json::if_text(json::member(record, "url_store")),
                .icon_address = address,
                .icon_file = std::string(engine::last_path_component(address)),
                .picture = std::string(engine::last_path_component(plain.value_or(address))),
                .is_new = json::is_set(json::member(record, "new")),
                .record = std::make_shared<const Json>(std::move(record))};
}

}  // namespace

bool GameList::has_new() const {
    return std::ranges::any_of(games, &Game::is_new);
}

GameList read_list(Json list, std::string_view suffix) {
    GameList result{.from_web = json::is_set(json::member(list, "from_web"))};
    // An object's size counts "from_web" too: with two games it is 3, and the search for "3"
    // yields an empty record, which is passed over.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Each record is moved out whole: a long list is not copied on its way in.
        const auto found = list.is_array() ? list.end() : list.find(std::to_string(i + 1));
        Json record = list.is_array() ? std::move(list[i]) : found != list.end() ? std::move(*found) : Json();
        if (auto game = read_game(std::move(record), suffix)) {
            result.games.push_back(std::move(*game));
        }
    }
    return result;
}

Json stored_form(const GameList& list) {
    Json stored{{"from_web", list.from_web}};
    for (std::size_t i = 0; i < list.games.size(); ++i) {
        Json& record = stored[std::to_string(i + 1)] = *list.games[i].record;
        // Erased first, or a mark that came with the record would outlast mark_shown() and be read
        // as new again.
        record.erase("new");
        if (list.games[i].is_new) {
            record["new"] = true;
        }
    }
    return stored;
}

void mark_new_games(GameList& list, const GameList& before) {
    std::unordered_set<std::optional<std::string>> known;  // looked up once for each game of a long list
    if (before.from_web) {
        for (const Game& game : before.games) {
            // A game without an id goes in as an empty optional, so later ones without an id count
            // as known.
            known.insert(game.app_id);
        }
    }
    for (Game& game : list.games) {
        game.is_new = before.from_web && !known.contains(game.app_id);
    }
}

}  // namespace services
