/*
 * Puts a house banner on the stage and opens its link when it is touched. fetch starts from the
 * saved or built-in record and, when an update is due, asks the server for a new one first. All
 * paths then meet in show, which draws a picture found on the device or downloads it and is called
 * again by the download's callback. The answers come later, so wanted_ carries the caller's latest
 * wish from fetch and remove to those callbacks.
 */
#include "lib_ads/house_banner.hpp"

#include "engine/core/json.hpp"
#include "engine/display/image.hpp"
#include "lib_ads/banner_place.hpp"
#include "shell/publisher.hpp"
#include "shell/shell.hpp"
#include "shell/web.hpp"

namespace lib_ads {
namespace {

using engine::Directory;

constexpr std::string_view data_file = "lib_ads_banner.json";
constexpr std::string_view resource_folder = "lib_ads/";
constexpr auto update_period = std::chrono::hours(24);
constexpr engine::Size portrait_size{360, 50};
constexpr engine::Size landscape_size{570, 42};

/// Leads to the maker's site, or on Windows Phone to the game's own listing.
engine::Json built_in_record(const shell::Settings& settings) {
    const bool windows = settings.targetPlatform == shell::Edition::windows;
    return {
        {"name", "house_banner"},
        {"url", windows ? fmt::format("navigate?appid={}", shell::publisher::windows_store_id) : settings.main_server}};
}

}  // namespace

void HouseBanner::fetch() {
    wanted_ = true;
    // The record is read from storage only while none is held; later fetches go on with the one in
    // memory.
    if (!data_) {
        data_ = stored_data();
    }
    if (!is_due()) {
        show();
        return;
    }
    // Each fetch that is due allows one more download of a missing picture.
    download_tried_ = false;
    // request_data dereferences this id without a test of its own.
    if (serving_.settings.more_games_app_id) {
        request_data();
    }
}

void HouseBanner::remove() {
    wanted_ = false;
    image_.remove();
}

std::optional<HouseBanner::Data> HouseBanner::read(const engine::Json& record) {
    Data data{engine::json::if_text(engine::json::member(record, "name")).value_or(""),
              engine::json::if_text(engine::json::member(record, "url")).value_or("")};
    // The name becomes part of a file name and of a web address, so one that is not a plain file
    // name rejects the record, as does an empty url. A missing field was read as empty text above.
    if (!engine::is_plain_file_name(data.name) || data.url.empty()) {
        return std::nullopt;
    }
    return data;
}

std::optional<HouseBanner::Data> HouseBanner::stored_data() const {
    const shell::Tables& tables = serving_.shell.tables;
    // The built-in record serves only while no file has been saved. A file that exists but does
    // not load is read as null and does not fall back to it.
    return read(tables.fileExists(data_file) ? tables.loadTable(data_file).value_or(nullptr)
                                             : built_in_record(serving_.settings));
}

bool HouseBanner::is_due() const {
    const auto last_update = serving_.data.time_of(AdData::Stamp::last_banner_update);
    // The test for a missing stamp must stay ahead of the one that dereferences it. In debug
    // builds or without data an update is due whatever the stamp says.
    return !data_ || serving_.settings.debug || !last_update || serving_.since(*last_update) > update_period;
}

void HouseBanner::request_data() {
    const shell::Settings& settings = serving_.settings;
    const shell::Query query{{"app", *settings.more_games_app_id},
                             {"store", std::string(name_of(settings.targetPlatform))},
                             {"orientation", std::string(name_of(settings.orientation))},
                             {"suffix", std::string(serving_.shell.layout.suffix())}};
    request_ =
        serving_.engine.http.get(shell::web_address(settings, settings.main_server, "/serkova/banners.php", query),
                                 [this](const engine::HttpResponse& response) {
                                     // show follows even an answer that was no use, and then works
                                     // with the data held before.
                                     take_answer(response);
                                     show();
                                 });
}

void HouseBanner::take_answer(const engine::HttpResponse& response) {
    // An error status, a body that does not decode and a record that read rejects all end the same
    // way: the old data and the old stamp stay.
    const auto answer = response.is_error ? std::nullopt : engine::json::decode(response.body);
    if (auto data = answer ? read(*answer) : std::nullopt) {
        // Stamped only once it is kept, so that a banner lost to a stop or a full disk is asked for again.
        if (serving_.shell.tables.saveTable(*answer, data_file)) {
            serving_.data.stamp(AdData::Stamp::last_banner_update, serving_.now());
        }
        // The new record is used at once, even if it could not be saved.
        data_ = std::move(data);
    }
}

void HouseBanner::show() {
    // Callbacks arrive here long after fetch, so the conditions are tested anew: remove may have
    // been called or a network's banner may have come in the meantime.
    if (zenori_banner_disabled || !wanted_ || !data_) {
        return;
    }
    if (auto picture = find_picture()) {
        draw(*std::move(picture));
    } else if (!std::exchange(download_tried_, true)) {
        const std::string name = file_name(serving_.shell.layout.suffix());
        const std::string address =
            shell::web_address(serving_.settings, serving_.settings.main_server, "/serkova/banners/" + name);
        download_ = serving_.engine.http.download(address, name, [this](const engine::HttpResponse&) { show(); });
    }
}

std::string HouseBanner::file_name(std::string_view suffix) const {
    return fmt::format("{}_{}{}.png", data_->name, name_of(serving_.settings.orientation), suffix);
}

std::optional<engine::Picture> HouseBanner::find_picture() const {
    // Resources are searched first, so a picture there wins over one in the documents. The file is
    // looked for with the layout's suffix, while the texture loader is given the name without it.
    for (const Directory directory : {Directory::resources, Directory::documents}) {
        const std::string folder(directory == Directory::resources ? resource_folder : "");
        if (serving_.engine.files.exists(folder + file_name(serving_.shell.layout.suffix()), directory)) {
            return serving_.engine.stage.textures().load(folder + file_name(""), directory);
        }
    }
    return std::nullopt;
}

void HouseBanner::draw(engine::Picture picture) {
    const bool landscape = serving_.settings.orientation == shell::Orientation::landscape;
    // One value serves both as the point on the screen and as the picture's anchor, which sets the
    // picture's edge flush with that edge of the visible area.
    const engine::Point edge = banner_at_bottom(serving_) ? engine::anchor::bottom_center : engine::anchor::top_center;
    image_ = serving_.engine.stage.root().add_at<engine::Image>(serving_.engine.screen.visible().point_at(edge),
                                                                std::move(picture),
                                                                landscape ? landscape_size : portrait_size);
    image_->set_anchor(edge);
    // The handler holds its own copy of the url, so the link stays that of the picture drawn even
    // when data_ is replaced later.
    image_->on_touch([this, url = data_->url](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began) {
            open_store(url);
        }
        return true;
    });
}

void HouseBanner::open_store(const std::string& url) {
    const shell::Settings& settings = serving_.settings;
    serving_.shell.analytics.logEvent("crosspromo_banner", name_of(settings.targetPlatform),
                                      settings.more_games_app_id);
    // Records hold the url without a scheme, so it is added here by platform. The built-in Windows
    // record thus becomes "zune:navigate?appid=" and the id.
    const bool windows = settings.targetPlatform == shell::Edition::windows;
    engine::open_url(serving_.engine.device, (windows ? "zune:" : "https://") + url);
}

}  // namespace lib_ads
