#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.hpp"
#include "engine/core/handle.hpp"
#include "engine/ports/transport.hpp"
#include "lib_ads/house/creative.hpp"

namespace shell {
class Shell;
}

namespace lib_ads::house {

/// Why a creative could not be loaded or shown.
struct Failure {
    std::string info;
    std::optional<std::string> details;  ///< the server's reason for a refusal
    std::optional<std::string> url;      ///< of the request that went wrong
};

/// Asks for a creative and brings its template and its images into the cache, one request at a time. An image counts
/// as cached only once it decodes.
class CreativeLoader {
public:
    /// Ends a load, never from inside `load`: with no failure, all that the creative needs is in the cache.
    using Callback = std::function<void(const std::optional<Failure>&)>;

    /// Images larger than `largest` count as broken.
    CreativeLoader(shell::Shell& shell, std::string request_url, engine::PixelSize largest, Callback on_done);

    /// Abandons the load in progress. `url_params` is appended to the creative request as it is.
    void load(std::string_view url_params);
    void cancel() { download_request_.cancel(); }
    /// The creative of the latest load, once the server has answered.
    [[nodiscard]] const Creative& creative() const { return creative_; }

private:
    void on_creative(const engine::HttpResponse& response);
    void fetch_template();
    [[nodiscard]] bool is_template_current(const std::string& file) const;
    void on_template(const engine::HttpResponse& response, const std::string& file);
    void queue_images();
    void download_next();
    /// Whether `file` is in the cache and decodes. A file that does not is removed.
    bool is_cached(const std::string& file);
    void on_image(const engine::HttpResponse& response, const std::string& file);
    /// Ends the load unless the answer for `subject` came with an accepted status.
    bool check_status(const engine::HttpResponse& response, std::string_view subject);

    shell::Shell& shell_;
    std::string request_url_;
    engine::PixelSize largest_;
    Callback on_done_;
    Creative creative_;
    std::deque<AssetFile> download_queue_;
    engine::Request download_request_;
};

}  // namespace lib_ads::house
