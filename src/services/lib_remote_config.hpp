#pragma once

#include <optional>
#include <string>

#include "engine/core/events.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/display/group.hpp"
#include "engine/io/http.hpp"
#include "shell/log.hpp"

namespace shell {
class Shell;
}

namespace services {

/// On the bus: an answer has been applied, and the two settings now stand so.
struct RemoteConfigEvent {
    std::string status = "refresh";
    bool rateDialog = false;
    std::optional<bool> more_zenori_games;  ///< absent until an answer has named it
};

/// The remote switches: the main server says whether the rate prompt may come and whether the more-games button shows.
/// They hold for this run only, and a request that fails changes nothing. Destroying this gives up the request.
class RemoteConfig {
public:
    enum class Mode { remote, local };

    explicit RemoteConfig(shell::Shell& shell);

    /// Nothing when the mode has no server.
    [[nodiscard]] std::optional<std::string> get_url() const;
    /// Only debug builds can be local.
    void set_mode(Mode mode);
    [[nodiscard]] Mode mode() const { return mode_; }

    /// Sends the request, giving up an earlier one.
    void get_config();
    void cancel_request() { download_request_.cancel(); }
    void destroy() { cancel_request(); }
    /// Applies an answer to the settings, and announces it.
    void parse_config(const engine::Json& answer);
    void notify(const RemoteConfigEvent& event);

    /// Writes a debug line, no more.
    void onSystemEvent(const engine::SystemEvent& event) const { debug_(name_of(event.type)); }
    /// A debug panel on the stage, with a configuration object of its own.
    static engine::Group& test(shell::Shell& shell, engine::Point position = {0, 0});

private:
    void on_config_request(const engine::HttpResponse& response);

    shell::Shell& shell_;
    shell::DebugLog debug_;
    Mode mode_ = Mode::remote;
    engine::Request download_request_;
};

}  // namespace services
