/*
 * Fetches a creative in steps: its description, then its template unless the cached one is
 * current, then its images one by one. Each answer's handler starts the next step, so only one
 * request is under way, held in download_request_. The steps share creative_ and the queue of
 * images still to fetch. A load ends by calling on_done_, with a failure or with nothing when all
 * is in the cache; it stops at the first failure.
 */
#include "lib_ads/house/creative_loader.hpp"

#include <utility>

#include "engine/core/json.hpp"
#include "lib_ads/house/creative_images.hpp"
#include "lib_ads/house/protocol.hpp"
#include "shell/shell.hpp"
#include "shell/web.hpp"

namespace lib_ads::house {
namespace {

using namespace engine::json;
using engine::HttpResponse;
using engine::Json;

bool is_image(const HttpResponse& response) {
    return is_accepted(response) && response.header("Content-Type") == "image/png";
}

/// An empty file, such as a bare 304 would leave, would count as cached for ever.
bool is_worth_caching(const HttpResponse& response) {
    return is_image(response) && !response.body.empty();
}

}  // namespace

CreativeLoader::CreativeLoader(shell::Shell& shell, std::string request_url, engine::PixelSize largest,
                               Callback on_done)
    : shell_(shell), request_url_(std::move(request_url)), largest_(largest), on_done_(std::move(on_done)) {}

void CreativeLoader::load(std::string_view url_params) {
    // The old request is cancelled before the state is reset, so that its answer cannot mix with
    // the new load. The queue may still hold images of a load that ended early.
    cancel();
    creative_ = {};
    download_queue_.clear();
    download_request_ = shell_.engine.http.get(request_url_ + std::string(url_params),
                                               [this](const HttpResponse& response) { on_creative(response); });
}

void CreativeLoader::on_creative(const HttpResponse& response) {
    if (!check_status(response, "creative")) {
        return;
    }
    const Json answer = decode(response.body).value_or(Json());
    // creative_ is filled only after this test, so a refused request reports an empty creative,
    // without a request id.
    if (!is_success(answer)) {
        return on_done_(Failure{"Creative request failed", as_text(member(answer, "info"))});
    }
    creative_ = read_creative(answer);
    fetch_template();
}

void CreativeLoader::fetch_template() {
    // The name comes from the server, so it is checked before it is used as a file and put into
    // the next request.
    const auto file = cache_file(creative_.template_name);
    if (!file) {
        return on_done_(Failure{"Error: template failed"});
    }
    if (is_template_current(*file)) {
        return queue_images();
    }
    download_request_ =
        shell_.engine.http.get(request_url_ + "&tpl=" + creative_.template_name,
                               [this, file = *file](const HttpResponse& response) { on_template(response, file); });
}

// A cached version 3 serves when the server names 2 or 3, and is replaced when it names 4. If
// either side lacks a version the template is fetched again.
bool CreativeLoader::is_template_current(const std::string& file) const {
    const auto cached = shell_.tables.loadTable(file);
    const auto version = cached ? as_number(member(*cached, "version")) : std::nullopt;
    return version && creative_.tpl_version && *creative_.tpl_version <= *version;
}

void CreativeLoader::on_template(const HttpResponse& response, const std::string& file) {
    if (!check_status(response, "template")) {
        return;
    }
    const Json answer = decode(response.body).value_or(Json());
    const Json& template_data = member(answer, "template");
    if (!is_set(member(answer, "success")) || !template_data.is_structured()) {
        return on_done_(Failure{"Error: layout template failed", as_text(member(answer, "info"))});
    }
    // The template is handed on through the cache and not in memory: showing the creative loads it
    // again by name. One that cannot be saved therefore ends the load. The `version` inside it is
    // what is_template_current compares next time.
    if (!shell_.tables.saveTable(template_data, file)) {
        return on_done_(Failure{"Error: template failed"});
    }
    queue_images();
}

void CreativeLoader::queue_images() {
    // Absent assets are a failure, but an empty map is not: nothing is queued, and download_next
    // reports success at once.
    if (!creative_.assets) {
        return on_done_(Failure{"Error: missing assets data"});
    }
    for (const auto& [key, path] : *creative_.assets) {
        auto image = asset_file(path, shell_.layout.suffix());
        if (!image) {
            // on_done_ may start another load before it returns, which resets creative_ and the
            // queue this loop works with. Nothing may touch them after the call, hence the
            // immediate return.
            return on_done_(Failure{"Error: bad asset data" + path});
        }
        download_queue_.push_back(*std::move(image));
    }
    download_next();
}

void CreativeLoader::download_next() {
    // Asking only now also spares a second download where two assets share a file.
    while (!download_queue_.empty() && is_cached(download_queue_.front().file)) {
        download_queue_.pop_front();
    }
    if (download_queue_.empty()) {
        return on_done_(std::nullopt);
    }
    // Moved out before the pop, which destroys the queue's own entry. The handler gets its own
    // copy of the file name, since `image` is gone when the answer comes.
    const AssetFile image = std::move(download_queue_.front());
    download_queue_.pop_front();
    download_request_ = shell_.engine.http.download(
        web_address(shell_.settings, image.path), image.file,
        [this, file = image.file](const HttpResponse& response) { on_image(response, file); }, is_worth_caching);
}

// More than a question: a file that is there but cannot be drawn within the limit is deleted, so
// that it does not pass for cached later.
bool CreativeLoader::is_cached(const std::string& file) {
    if (!shell_.tables.fileExists(file)) {
        return false;
    }
    // A picture that was cached broken, or before pictures were checked, is fetched again.
    if (!is_drawable(shell_, file, largest_)) {
        shell_.engine.files.remove(file);
        return false;
    }
    return true;
}

// The checks run from cheap to costly: the status, the content type, then a full decode of the
// stored file. Only a picture that passes all three lets the queue move on.
void CreativeLoader::on_image(const HttpResponse& response, const std::string& file) {
    if (!check_status(response, "asset")) {
        return;
    }
    if (!is_image(response)) {
        return on_done_(
            Failure{.info = "asset content_type error: " + response.header("Content-Type"), .url = response.url});
    }
    // A creative whose picture is missing would be a black screen, perhaps without its close control.
    if (!is_drawable(shell_, file, largest_)) {
        shell_.engine.files.remove(file);
        return on_done_(Failure{.info = "asset image error", .url = response.url});
    }
    download_next();
}

// Reports a bad answer itself through on_done_, with a text such as "template status: 404".
// Callers must simply return on false; another call of on_done_ would announce the same failure
// twice.
bool CreativeLoader::check_status(const HttpResponse& response, std::string_view subject) {
    if (response.is_error) {
        on_done_(Failure{response.error.empty() ? "Network error" : response.error});
    } else if (!is_accepted(response)) {
        on_done_(Failure{.info = fmt::format("{} status: {}", subject, response.status), .url = response.url});
    }
    return is_accepted(response);
}

}  // namespace lib_ads::house
