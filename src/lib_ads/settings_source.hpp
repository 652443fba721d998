#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/ports/transport.hpp"
#include "lib_ads/serving.hpp"
#include "lib_ads/settings_document.hpp"

namespace lib_ads {

/// Where the ad settings document comes from: the server, the cache of its last valid answer, or the built-in copy.
class SettingsSource {
public:
    /// `on_updated` runs whenever `document()` is ready to be applied.
    SettingsSource(Serving& serving, std::function<void()> on_updated);

    /// Loads the document. It is ready at once, unless a download is due: then when that has ended, however it ends.
    void refresh();
    /// Sends the request, in place of one that is under way. Without an app id nothing happens.
    void get_remote_settings();
    /// Drops the answer to the request that is under way.
    void cancel_request() { request_.cancel(); }

    [[nodiscard]] const SettingsDocument& document() const { return document_; }

    // For debugging.
    std::optional<std::string> download_settings_url;
    bool get_remote_settings_disabled = false;

private:
    void load_settings();
    [[nodiscard]] bool should_update_settings() const;
    [[nodiscard]] std::string get_settings_version() const;
    [[nodiscard]] std::string request_address() const;
    void take_answer(const engine::HttpResponse& response);

    Serving& serving_;
    std::function<void()> on_updated_;
    SettingsDocument document_;
    engine::Request request_;
};

}  // namespace lib_ads
