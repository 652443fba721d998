/*
 * Holds the session as typed fields over a JSON record from a file. `load` fills the fields, and a
 * save lays them over a copy of the loaded record, so entries without a field here survive. `load`
 * has to come before the first save, which would otherwise start from an empty record.
 */
#include "shell/session.hpp"

#include <array>
#include <utility>

#include "engine/core/json.hpp"

namespace shell {
namespace {

using engine::Json;
namespace json = engine::json;

/// The fields that are false while they are absent.
constexpr std::array flags{
    std::pair{"notifications_alert_shown", &Session::notifications_alert_shown},
    std::pair{"adid_removed", &Session::adid_removed},
    std::pair{"sound", &Session::sound},
};

template <class T>
void put(Json& record, const char* key, const std::optional<T>& value) {
    if (value) {
        record[key] = *value;
    } else {
        // The record begins as a copy of the loaded one, where an old value would otherwise
        // remain.
        record.erase(key);
    }
}

}  // namespace

Session::Session(Tables& tables, const Settings& settings)
    : tables_(tables), settings_(settings), stored_(std::make_unique<Json>(Json::object())) {}

Session::~Session() = default;

void Session::load(engine::EpochSeconds now) {
    const std::string& file = settings_.session_data_file;
    *stored_ = tables_.fileExists(file) ? tables_.loadTable(file).value_or(Json()) : Json();
    // A missing file, a failed load and a file that holds no object all lead to the same fresh
    // record.
    if (!stored_->is_object()) {
        *stored_ = {{"music", true}};
        tables_.saveTable(*stored_, file);
    }

    const auto field = [this](const char* key) -> const Json& { return json::member(*stored_, key); };
    music = json::if_bool(field("music"));
    notifications = json::if_bool(field("notifications"));
    // A `first_run` that is not a number counts as absent, and is set to `now` below.
    first_run = field("first_run").is_number() ? json::as_integer(field("first_run")) : std::nullopt;
    first_day_rate = json::if_number(field("first_day_rate")) == 1.0;
    for (const auto& [key, flag] : flags) {
        this->*flag = json::if_bool(field(key)).value_or(false);
    }

    if (!first_run) {
        first_run = now;
        saveSession();
    }
}

void Session::saveSession() {
    tables_.saveTable(to_json(), settings_.session_data_file);
}

std::string Session::as_query_value() const {
    // `coppa` has no field, so the loaded record is asked: "false" gives "1", any other text "0".
    return json::as_text(json::member(*stored_, "coppa")) == "false" ? "1" : "0";
}

Json Session::to_json() const {
    Json record = *stored_;
    put(record, "music", music);
    put(record, "notifications", notifications);
    put(record, "first_run", first_run);
    put(record, "first_day_rate", first_day_rate ? std::optional(1) : std::nullopt);
    for (const auto& [key, flag] : flags) {
        // A false flag is written only over an existing key: that replaces an old true, and adds
        // no keys for flags that were never set.
        if (this->*flag || record.contains(key)) {
            record[key] = this->*flag;
        }
    }
    return record;
}

}  // namespace shell
