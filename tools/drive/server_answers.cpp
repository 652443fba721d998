/*
 * Prepares good and bad server replies as files in one folder and chooses a good one by looking
 * for a known part in the request's URL. All bodies are written once, in the constructor, and the
 * answers afterwards only point to them. Each answer can be put as a `respond` or `fail` command,
 * the form that Player reads, so a printed script can repeat it as long as the folder exists.
 */
#include "drive/server_answers.hpp"

#include <fmt/core.h>
#include <fstream>
#include <stdexcept>

#include "engine/core/json.hpp"

namespace drive {

using engine::Json;

namespace {

/// Where the pictures are; the app adds the scheme.
constexpr std::string_view cdn = "cdn.example/";
// Used in two ways: as the resource whose bytes serve for the pictures, and as the path of the
// house advertisement's close mark.
constexpr std::string_view picture = "cross_v3/close_button.png";

// For 'a' this gives "game_a" and the icon "cdn.example/icons/a.png", whose ending leads a request
// for it to the ".png" route.
Json more_game(char id) {
    const std::string name(1, id);
    return {{"app_id", "game_" + name},
            {"app_name", "Game " + name},
            {"url_icon", fmt::format("{}icons/{}.png", cdn, name)},
            {"url_icon_hd", fmt::format("{}icons/{}-hd.png", cdn, name)},
            {"url_store", "store.example/" + name}};
}

// The entries stand under a single key, the name of the platform in `settings`, so a run for
// another platform gets the same entries under its own name. The two interstitials differ in
// priority, 1 and 2. A missing app id becomes an empty string.
Json ad_settings(const shell::Settings& settings) {
    const auto entry = [](const char* network, const char* id, const char* type, int priority) {
        return Json{{"p", network}, {"pid", id}, {"sid", "app"}, {"pr", priority}, {"ty", type}, {"s", 1}};
    };
    const Json entries =
        Json::array({entry("admob", "unit", "interstitial", 1), entry("zenori", "12", "interstitial", 2),
                     entry("admob", "unit", "banner", 1), entry("admob", "unit", "rewarded_video", 1)});
    return {{"a", settings.more_games_app_id.value_or("")},
            {"h", "play_button,home_button,next_button"},
            {"s", {{std::string(shell::name_of(settings.targetPlatform)), entries}}}};
}

/// An advertisement for another game, shown with the template below.
Json house_ad_offer() {
    // The four roles have to match the `asset` names in house_ad_template, which finds its
    // pictures by them.
    Json pictures = Json::object();
    // data() makes the last pair's type the same as the others', as the braced list requires. It
    // is fit for use as a C string because `picture` views a whole literal.
    for (const auto& [role, path] :
         {std::pair("backdrop", "menu/bg.png"), std::pair("picture", "menu/cake.png"),
          std::pair("button", "cross_v3/download_button.png"), std::pair("close", picture.data())}) {
        pictures[role] = fmt::format("{}{}", cdn, path);
    }
    const Json creative{{"template", "card"},       {"tpl_version", 1},     {"url", "https://store.example/puzzles"},
                        {"sku", "example.puzzles"}, {"rating_show", false}, {"users_show", true},
                        {"users_value", 20450},     {"assets", pictures}};
    return {{"success", true}, {"request_id", "monkey"}, {"assets", creative}};
}

/// A picture with a button under it and a close mark in the corner, over the whole screen.
Json house_ad_template() {
    // Takes the fields by value and adds the two that every item has; update would overwrite a `z`
    // or `asset` already among them.
    const auto item = [](int z, const char* asset, Json fields) {
        fields.update({{"z", z}, {"asset", asset}});
        return fields;
    };
    const Json items{
        {"backdrop", item(1, "backdrop", {{"layer", "back"}, {"touch_id", "block"}})},
        {"picture", item(2, "picture", {{"w", 240}, {"h", 320}, {"touch_id", "action"}})},
        {"button", item(3, "button", {{"w", 60}, {"h", 60}, {"y", 200}, {"touch_id", "action"}})},
        {"close", item(4, "close",
                       {{"layer", "front"},
                        {"w", 38},
                        {"h", 38},
                        {"touch_id", "close"},
                        {"position", "relative"},
                        {"right", true},
                        {"top", true},
                        {"offset_x", -10},
                        {"offset_y", 10}})},
    };
    return {{"success", true},
            {"template", {{"version", 1}, {"layout", {{"blocks", Json::array({Json::object()})}, {"items", items}}}}}};
}

}  // namespace

// An empty path stands for a request that fails, so request 7 gives "fail 7". An empty body is
// something else: it still has a file, and is sent with `respond`. The content type comes last
// because Player takes the rest of the line for it.
std::string ServerAnswer::command(engine::RequestId id) const {
    if (file.empty()) {
        return fmt::format("fail {}", id);
    }
    return fmt::format("respond {} {} {} {}", id, status, file.string(), content_type);
}

// Writes every file at once and throws if one cannot be written, so an object that exists has all
// its bodies on disk.
ServerAnswers::ServerAnswers(const std::filesystem::path& folder, const shell::Settings& settings,
                             const engine::Engine& engine)
    : folder_(folder) {
    std::filesystem::create_directories(folder_);
    // The same bytes serve every good picture, whatever its URL. If the resource cannot be read,
    // the picture files are empty.
    const std::string image = engine.files.read(picture, engine::Directory::resources).value_or("");
    const std::string games = Json{{"version", 3}, {"games", {more_game('a'), more_game('b'), more_game('c')}}}.dump();
    // The order counts, since the first matching part wins. A URL with both "tpl=" and
    // "zenori_xp.php" gets the template and not the offer, and "/banners/" is reached only by URLs
    // that contain neither ".png" nor ".jpg".
    routes_ = {
        {"zenori_rc.php", write("remote-switches.json", R"({"success":1,"rd":"0","mg":1})")},
        {"get_gdpr_config.php",
         write("privacy-notice.json",
               R"({"t":"We use cookies to count visits.","ttc":1000,"pp":"https://privacy.example/policy"})")},
        {"get_settings_v3.php", write("ad-settings.json", ad_settings(settings).dump())},
        {"list.php", write("more-games.json", games)},
        {"banners.php", write("house-banner.json", R"({"name":"spring","url":"store.example/spring"})")},
        {"tpl=", write("house-ad-template.json", house_ad_template().dump())},
        {"zenori_xp.php", write("house-ad-offer.json", house_ad_offer().dump())},
        {".png", write("picture.png", image, 200, "image/png")},
        {".jpg", write("picture.jpg", image, 200, "image/jpeg")},
        {"/banners/", write("banner.png", image, 200, "image/png")},
    };
    fallback_ = write("success.json", R"({"success":true})");

    const std::string error_page = "<html><body><h1>502 Bad Gateway</h1></body></html>";
    // Covers error statuses, bodies that are not what their type says, valid JSON of the wrong
    // shape, and content cut off midway. The last, empty entry has no file and so becomes a `fail`
    // command. Each name must be unique within the folder, as a second write under the same name
    // would replace the first body.
    bad_ = {
        write("error-page.html", error_page, 502, "text/html"),
        write("not-found.html", error_page, 404, "text/html"),
        write("unavailable.json", R"({"success":false})", 503),
        write("page-as-json.html", error_page),
        write("empty", ""),
        write("not-modified", "", 304),
        write("list.json", "[1,2,3]"),
        write("text.json", R"("yes")"),
        write("null.json", "null"),
        write("wrong-types.json", R"({"success":"1","t":5,"games":"x","s":[],"version":{},"name":7,"template":[]})"),
        write("cut-short.json", R"({"success":1,"t":"We use coo)"),
        write("broken-picture.png", error_page, 200, "image/png"),
        write("cut-short.png", image.substr(0, image.size() / 2), 200, "image/png"),
        {},
    };
}

const ServerAnswer& ServerAnswers::good(std::string_view url) const {
    for (const Route& route : routes_) {
        if (url.find(route.part) != std::string_view::npos) {
            return route.answer;
        }
    }
    return fallback_;
}

ServerAnswer ServerAnswers::write(const std::string& name, std::string_view content, int status,
                                  std::string content_type) {
    const std::filesystem::path file = folder_ / name;
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << content;
    // Flushing before the test brings out errors that would otherwise appear only when the stream
    // closes, where they would be lost. A file that could not be opened is caught here too, as the
    // stream has already failed.
    if (!stream.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return {status, file, std::move(content_type)};
}

}  // namespace drive
