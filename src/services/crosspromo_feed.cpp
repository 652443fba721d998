/*
 * Keeps a list of games in a file, decides at each load whether that file will do, and otherwise
 * asks for what it lacks. A load either returns the saved list or returns nothing, and then the
 * caller has to load again later, since answers come through HTTP callbacks. A list answer is
 * parsed, compared with the saved list and written, and then a chain of icon downloads starts in
 * which each success begins the next. The list and its version are in separate files, and the
 * order in which they are written decides what the server is asked next time.
 */
#include "services/crosspromo_feed.hpp"

#include <algorithm>

#include "engine/core/json.hpp"
#include "engine/core/text.hpp"
#include "services/crosspromo_grid.hpp"
#include "shell/shell.hpp"
#include "shell/web.hpp"

namespace services {

using engine::Json;
namespace json = engine::json;

namespace {

constexpr std::string_view list_file = "crosspromo_v3.json";
constexpr std::string_view version_file = "crosspromo_v3_version_local.json";
constexpr engine::EpochSeconds refresh_interval = 86400;
// Counted in refreshes_, which starts at 0 with the feed and is not set back: after twenty
// refreshes the saved list counts as fresh, however old it is.
constexpr int max_refreshes = 20;

/// The version as it goes into a request; nothing when it cannot.
std::optional<std::string> version_text(const Json& version) {
    const auto text = json::as_text(version);
    return text && !engine::has_control_characters(*text) ? text : std::nullopt;
}

}  // namespace

// The thread gets its own copy of suffix_ but only a reference to the files, which must outlive
// it. A future from std::async waits for its thread when it is destroyed, so the feed does not go
// while the file is being read.
CrosspromoFeed::CrosspromoFeed(shell::Shell& shell, const IconGrid& grid)
    : debug(shell.log.tagged("MORE ZENORI GAMES", shell::TagForm::colon_timed)),
      shell_(shell),
      grid_(grid),
      suffix_(shell.layout.suffix()),
      window_(grid.window(0)),
      read_ahead_(std::async(std::launch::async, &read_saved, std::cref(shell.engine.files), suffix_)) {}

std::optional<GameList> CrosspromoFeed::load_data(Ask ask) {
    // A load by someone who wants the icons takes over a background refresh that is still under
    // way: with the flag down, its answer goes on to the icon downloads.
    background_ = false;
    // Ask::afresh lowers the flag and Ask::again leaves it as it was, so a caller who keeps
    // polling after a useless answer sends no second request.
    list_asked_ = list_asked_ && ask == Ask::again;
    const GameList& saved = load_list();
    if (saved.games.empty()) {  // a damaged file too: its version would keep the server from sending the list again
        debug("Load from web because file doesnt exist");
        askForDownload(Download::what_is_missing);
    } else if (refresh_is_due() && may_ask_for_list()) {
        // The count is raised inside the log call, so this line cannot be dropped as mere logging.
        debug("Refresh datafile after 1 day: {}", ++refreshes_);
        askForDownload(Download::daily_refresh);
    } else if (first_without_icon(saved, true) != nullptr) {
        // Icons in sight alone are tested here. Those just outside do not hold the list back; the
        // download chain gets to them afterwards.
        debug("Download from web because we are missing some images");
        askForDownload(Download::what_is_missing);
    } else {
        debug("Load existing datafile");
        if (saved.has_new()) {
            shell_.engine.bus.dispatch(NewCrosspromoApps{true});
        }
        return saved;
    }
    return std::nullopt;
}

void CrosspromoFeed::refresh_in_background() {
    // The flag is raised after this call because load_data() begins by lowering it.
    load_data();
    background_ = true;
}

bool CrosspromoFeed::icons_complete() const {
    return first_without_icon(load_list(), true) == nullptr;
}

void CrosspromoFeed::look_at(double offset) {
    // A running chain looks at the window anew before each icon, so it turns to the new place once
    // the current download ends.
    window_ = grid_.window(offset);
    if (!icon_failed_) {
        download_next_icon();
    }
}

std::optional<GameList> CrosspromoFeed::fallback_list() const {
    const std::string name = fmt::format("cross_v3/crosspromo_v3_{}.json", name_of(shell_.settings.targetPlatform));
    const auto list = shell_.tables.loadTable(name, engine::Directory::resources);
    return list ? std::optional(read_list(*list, suffix_)) : std::nullopt;
}

std::optional<engine::Picture> CrosspromoFeed::icon(const Game& game, engine::Directory directory) const {
    const std::string folder = directory == engine::Directory::resources ? "cross_v3/" : "";
    // With a plain address ending in game.png and a sized one ending in game-hd.png, game.png is
    // tried first and the name of the downloaded file second.
    for (const std::string& name : {game.picture, game.icon_file}) {
        if (auto picture = shell_.engine.stage.textures().load(folder + name, directory, IconGrid::largest_icon)) {
            return picture;
        }
    }
    if (directory == engine::Directory::documents) {  // left in place it would never be asked for again
        shell_.engine.files.remove(game.icon_file, directory);
    }
    return std::nullopt;
}

void CrosspromoFeed::mark_shown(GameList list) {
    for (Game& game : list.games) {
        game.is_new = false;
    }
    // A list without from_web is not written, so it cannot replace the one from the server. Saving
    // also starts the icon chain again, which then goes on to the icons just out of sight.
    if (list.from_web) {
        save_list(std::move(list));
    }
}

void CrosspromoFeed::askForDownload(Download mode) {
    debug("askForDownload {}", static_cast<int>(mode));
    if (mode == Download::daily_refresh) {
        debug("New version?");
        request_list();
    } else if (data_) {
        // The list is already at hand and just icons are missing. Lowering the flag lets a chain
        // that ended on an error start again.
        icon_failed_ = false;
        download_next_icon();
    } else if (may_ask_for_list()) {
        // Must come before request_list(), which reads the version back from the file to send it.
        save_version(0);
        request_list();
    }
}

void CrosspromoFeed::request_list() {
    // A server that is slow, stalled, or answers nothing usable, is not asked again while the answer is awaited.
    if (!may_ask_for_list()) {
        return;
    }
    // Stays up after the answer has come; nothing but a load with Ask::afresh lowers it.
    list_asked_ = true;
    const shell::Settings& settings = shell_.settings;
    const std::string url = web_address(settings, settings.main_server, "/serkova/list.php",
                                        {{"store", std::string(name_of(settings.targetPlatform))},
                                         {"app", settings.more_games_app_id.value_or("")},
                                         {"version", get_local_version()}});
    list_request_ = shell_.engine.http.get(url, [this](const auto& response) { on_list_response(response); });
}

void CrosspromoFeed::on_list_response(const engine::HttpResponse& response) {
    // An error, like a body that cannot be decoded, leaves both files as they are.
    if (response.is_error) {
        debug("Network error!");
        return;
    }
    debug("Success: {}", response.url);
    auto decoded = json::decode(response.body);
    if (!decoded) {
        return;
    }
    const Json version = json::member(*decoded, "version");
    GameList list = read_list(decoded->is_object() ? std::move((*decoded)["games"]) : Json(), suffix_);
    debug("#games:{}", list.games.size());
    if (list.games.empty()) {
        // Nothing newer, or nothing usable: the day's refresh is made either way. A version that cannot be sent
        // back leaves the one that belongs to the saved list.
        save_version(version_text(version) ? version : version_field("version"));
        return;
    }
    // load_list() gives the list as it is on file, so the comparison has to come before
    // save_list() replaces it.
    mark_new_games(list, load_list());
    debug("CHECK NEW APPS {}", list.has_new());
    if (list.has_new()) {
        shell_.engine.bus.dispatch(NewCrosspromoApps{true});
    }
    list.from_web = true;
    // The version goes after the list it belongs to: a list that was not kept, for want of room or because the app
    // was stopped in between, is asked for again instead of being taken as up to date.
    if (save_list(std::move(list))) {
        // With 0 stored for a version that cannot be sent, the next request does not claim to have
        // this list.
        save_version(version_text(version) ? version : Json(0));
    }
}

bool CrosspromoFeed::save_list(GameList list) {
    bool saved = is_saved(list);
    if (!saved) {
        std::string text = json::encode(stored_form(list));
        saved = shell_.engine.files.write(list_file, text);
        // After a failed write the copy is emptied, so the next load_list() goes by what the file
        // really holds.
        saved_ = saved ? Saved{std::move(text), list} : Saved{};
    }
    // Kept even when the write failed, so the icons of this list can still be fetched in this run.
    data_ = std::move(list);
    if (!std::exchange(background_, false)) {
        icon_failed_ = false;
        download_next_icon();
    }
    return saved;
}

bool CrosspromoFeed::is_saved(const GameList& list) const {
    const auto same = [](const Game& one, const Game& other) {
        // Records are compared by pointer. A copy of the saved list shares them and matches; a
        // newly parsed list does not, and is written even if its text is the same.
        return one.record == other.record && one.is_new == other.is_new;
    };
    return list.from_web == saved_.list.from_web && std::ranges::equal(list.games, saved_.list.games, same) &&
           shell_.engine.files.read(list_file) == saved_.text;
}

CrosspromoFeed::Saved CrosspromoFeed::read_saved(const engine::Files& files, std::string_view suffix) {
    return parse_saved(files.read(list_file).value_or(""), suffix);
}

CrosspromoFeed::Saved CrosspromoFeed::parse_saved(std::string text, std::string_view suffix) {
    // Decoded before the text is moved into the result. Text that cannot be decoded gives an empty
    // list but is itself kept, so a damaged file is not parsed again at each load.
    auto table = text.empty() ? std::nullopt : json::decode(text);
    return {std::move(text), read_list(table ? std::move(*table) : Json(), suffix)};
}

const GameList& CrosspromoFeed::load_list() const {
    // True once at most: get() waits for the thread if need be and leaves the future invalid.
    if (read_ahead_.valid()) {
        saved_ = read_ahead_.get();  // what it read still stands if the file is the same
    }
    if (auto text = shell_.engine.files.read(list_file).value_or(""); text != saved_.text) {
        saved_ = parse_saved(std::move(text), suffix_);
        // The list read ahead is not counted, as it cost the calling thread no parsing.
        games_read_ += saved_.list.games.size();
    }
    return saved_.list;
}

void CrosspromoFeed::download_next_icon() {
    const Game* game = first_without_icon(data_ ? *data_ : load_list());
    if (game == nullptr || icon_download_.active()) {  // a running chain goes on with the newest list by itself
        return;
    }
    debug("download image ({}): {}", game->app_id.value_or(""), game->icon_file);
    // The folder changes in the address alone, not in the name of the saved file. The callback
    // below holds its own copy of the game, because a new list may replace this one before the
    // download ends.
    const auto url = web_address(shell_.settings, engine::replace_all(game->icon_address, "/icons/", "/new_icons/"));
    // A picture that cannot be drawn ends the chain as an error does, so the panel falls back on the shipped list.
    const auto done = [this, game = *game](const engine::HttpResponse& response) {
        if (response.ok() && icon(game, engine::Directory::documents)) {
            debug("Download success: {}", response.url);
            icon_arrived.dispatch(game);
            download_next_icon();
        } else {
            debug("Network error!");
            icon_failed_ = true;
        }
    };
    icon_download_ = shell_.engine.http.download(url, game->icon_file, done);
}

// The result points into `list` and is good only until that list is changed. With 20 games, 0 to
// 36 near and 12 to 24 seen, the search looks at 12 to 19 and then at 0 to 11.
const Game* CrosspromoFeed::first_without_icon(const GameList& list, bool seen) const {
    const Game* missing = nullptr;
    (seen ? IconWindow{window_.seen, window_.seen} : window_).visit(list.games.size(), [&](std::size_t index) {
        const Game& game = list.games[index];
        missing = shell_.tables.fileExists(game.icon_file) ? nullptr : &game;
        return missing != nullptr;
    });
    return missing;
}

std::string CrosspromoFeed::get_local_version() {
    if (const auto version = version_text(version_field("version"))) {
        return *version;
    }
    save_version(0);
    return "0";
}

void CrosspromoFeed::save_version(const Json& version) {
    // The time is set along with the version, so writing back even the same version puts the next
    // refresh off by a day.
    shell_.tables.saveTable({{"version", version}, {"last_update", shell_.engine.device.wall_clock()}}, version_file);
}

Json CrosspromoFeed::version_field(std::string_view key) const {
    return json::member(shell_.tables.loadTable(version_file).value_or(Json()), key);
}

bool CrosspromoFeed::refresh_is_due() const {
    // A missing time counts as 0 and so as long overdue. With 1000 stored, the refresh is due from
    // 87400 on, that second included.
    const engine::EpochSeconds last_update = json::as_integer(version_field("last_update")).value_or(0);
    return refreshes_ < max_refreshes && last_update + refresh_interval <= shell_.engine.device.wall_clock();
}

}  // namespace services
