#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.hpp"
#include "engine/ports/plugins.hpp"
#include "shell/log.hpp"
#include "shell/scalar.hpp"
#include "shell/settings.hpp"

namespace shell {

/// Events and screens for the outside analytics services. A service that has not been started is skipped.
class Analytics {
public:
    using Parameters = std::map<std::string, Scalar>;

    Analytics(engine::Plugins& plugins, const engine::DeviceInfo& device, const Settings& settings, const Log& log);

    /// Each answers whether its service now runs.
    bool init_google_analytics();
    bool init_firebase_analytics();
    /// `scene_manager` names the kind of scene manager whose events the service is to follow.
    bool init_gameanalytics(std::string_view scene_manager);

    /// These three send nothing, and answer false, in an edition without ads.
    bool logEvent(std::string_view category, std::string_view action, std::optional<std::string_view> label = {});
    /// Spell the type out: `logEvent("ad_displayed", Analytics::Parameters{{"network", "admob"}})`.
    bool logEvent(std::string_view category, const Parameters& parameters);
    bool logScreen(std::string_view name);

    /// An event for game analytics. False when that does not run or `event` has no "event_id".
    bool log(const engine::Json& event, std::string_view category = "design");

private:
    void send_to_web(std::string_view category, std::string_view action, std::optional<std::string_view> label);
    /// The category "errors" goes out as `error_text`, any other with its parameters.
    void send_to_app(std::string_view category, std::string_view error_text, const Parameters& parameters);
    [[nodiscard]] std::string firebase_prep_string(std::string_view text, std::size_t max_bytes) const;

    engine::Plugins& plugins_;
    const engine::DeviceInfo& device_;
    const Settings& settings_;
    const Log& log_;
    DebugLog debug_;
    engine::Plugin* web_ = nullptr;
    engine::Plugin* app_ = nullptr;
    engine::Plugin* game_ = nullptr;
};

}  // namespace shell
