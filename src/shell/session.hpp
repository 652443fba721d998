#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/json_fwd.hpp"
#include "engine/core/time.hpp"
#include "shell/settings.hpp"
#include "shell/tables.hpp"

namespace shell {

/// What the app remembers between runs. Whoever changes a field calls `saveSession`.
///
/// A stored field of the wrong type counts as absent; keys that are not known here survive a save.
class Session {
public:
    Session(Tables& tables, const Settings& settings);
    ~Session();

    /// Reads the file, or makes it anew, and stamps `first_run` when that is absent.
    void load(engine::EpochSeconds now);
    void saveSession();

    /// The music plays unless it has been switched off.
    [[nodiscard]] bool music_on() const { return music.value_or(true); }
    /// The query value `as`: "1" when the stored `coppa` reads "false", otherwise "0".
    [[nodiscard]] std::string as_query_value() const;
    /// The record as it would be saved.
    [[nodiscard]] engine::Json to_json() const;

    std::optional<bool> music;
    std::optional<engine::EpochSeconds> first_run;
    bool first_day_rate = false;  ///< the rate prompt's first-run trigger has fired
    std::optional<bool> notifications;
    bool notifications_alert_shown = false;
    bool adid_removed = false;
    bool sound = false;

private:
    Tables& tables_;
    const Settings& settings_;
    std::unique_ptr<engine::Json> stored_;
};

}  // namespace shell
