#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/ports/transport.hpp"
#include "lib_ads/house/creative.hpp"

namespace engine {
class Plugins;
}
namespace shell {
class Shell;
}

namespace lib_ads::house {

/// What this installation tells the house-ad server, and the addresses that it tells it at.
class Protocol {
public:
    /// Without an advertising id the setting `house_ad_default_id` stands in for it.
    Protocol(const shell::Shell& shell, const std::optional<std::string>& advertising_id);

    [[nodiscard]] const std::string& id_text() const { return id_text_; }
    /// The id text followed by `sku`, enciphered with the id text as the key. Without a `sku` it is the id token.
    [[nodiscard]] std::string token(std::string_view sku = {}) const;
    /// The room that a creative has: the visible area, or in portrait the safe area's height.
    [[nodiscard]] engine::Size view() const { return view_; }

    /// What the creative request, the template request and the pings all begin with.
    [[nodiscard]] std::string request_url(const std::string& app_id) const;
    /// What a ping adds to that. A click also tells which app the creative was for.
    [[nodiscard]] std::string ping_query(std::string_view status, const Creative& creative) const;
    [[nodiscard]] std::string referrer_url() const;

private:
    const shell::Shell& shell_;
    std::string id_text_;
    engine::Size view_;
};

/// An answer came, with the status 200 or 304.
bool is_accepted(const engine::HttpResponse& response);
/// The answer's `success` is true.
bool is_success(const engine::Json& answer);

/// "&ia=" and those of the maker's apps that the native bridge finds installed, with commas between them.
/// No request carries it at present.
std::string installed_apps_query(engine::Plugins& plugins);

}  // namespace lib_ads::house
