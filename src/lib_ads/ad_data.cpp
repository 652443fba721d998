/*
 * Holds one JSON object in memory and writes all of it to the file after each `set_data`. Time
 * stamps and the show times of each hook sit at its top level; the ad count and the milestone
 * flags sit in a nested object under "ads_counter". Readers check the type of what `get_data`
 * finds, so a malformed value reads as absent. Load before the first change, or that change is
 * saved in a record without the stored fields.
 */
#include "lib_ads/ad_data.hpp"

#include <algorithm>
#include <array>

#include "engine/core/json.hpp"

namespace lib_ads {
namespace {

using engine::Json;

constexpr std::string_view data_file = "lib_ads_data.json";
constexpr std::string_view counter_key = "ads_counter";
// In the order of `Stamp`, whose values index this array.
constexpr std::array<std::string_view, 3> stamp_keys{"last_update", "last_suspend", "last_banner_update"};

std::string_view key_of(AdData::Stamp stamp) {
    return stamp_keys.at(static_cast<std::size_t>(stamp));
}

// Hook names share the top level with these keys, so show times for a hook named "last_update"
// would overwrite that stamp.
bool is_own_key(std::string_view key) {
    return key == counter_key || std::ranges::count(stamp_keys, key) > 0;
}

std::optional<std::int64_t> if_integer(const Json& value) {
    return value.is_number() ? engine::json::as_integer(value) : std::nullopt;
}

}  // namespace

AdData::AdData(shell::Tables& tables, shell::DebugLog debug)
    : tables_(tables), debug_(std::move(debug)), record_(std::make_unique<Json>(Json::object())) {}

AdData::~AdData() = default;

void AdData::load_data_file() {
    if (tables_.fileExists(data_file)) {
        // A file that does not give an object empties the record, dropping what was in memory.
        auto stored = tables_.loadTable(data_file);
        *record_ = stored && stored->is_object() ? *std::move(stored) : Json::object();
        debug_("data file loaded");
    }
}

std::optional<engine::EpochSeconds> AdData::time_of(Stamp stamp) const {
    return if_integer(get_data(key_of(stamp)));
}

void AdData::stamp(Stamp stamp, engine::EpochSeconds time) {
    set_data(key_of(stamp), time);
}

std::int64_t AdData::count_ad() {
    // A missing or non-integer count is taken as 0, so the next ad is number 1.
    const std::int64_t count = if_integer(get_data("cnt", counter_key)).value_or(0) + 1;
    set_data("cnt", count, counter_key);
    return count;
}

bool AdData::reach_milestone(std::string_view name) {
    // Only a stored `true` counts as reached; anything else is overwritten and reported as new.
    if (get_data(name, counter_key) == true) {
        return false;
    }
    set_data(name, true, counter_key);
    return true;
}

std::vector<engine::EpochSeconds> AdData::show_times(std::string_view hook_name) const {
    std::vector<engine::EpochSeconds> times;
    if (const Json& stored = get_data(hook_name); stored.is_array()) {
        for (const Json& value : stored) {
            if (const auto time = if_integer(value)) {
                times.push_back(*time);
            }
        }
    }
    return times;
}

void AdData::set_show_times(std::string_view hook_name, const std::vector<engine::EpochSeconds>& times) {
    if (!is_own_key(hook_name)) {
        set_data(hook_name, times);
    }
}

// Structured values are arrays and objects: the show times, and the "ads_counter" object with its
// milestone flags, which can then be reached again. The stamps are plain numbers and stay. The
// file keeps the old values until the next change is saved.
void AdData::drop_tables() {
    std::erase_if(record_->get_ref<Json::object_t&>(), [](const auto& field) { return field.second.is_structured(); });
}

void AdData::save_data_file() {
    tables_.saveTable(*record_, data_file);
}

void AdData::set_data(std::string_view key, Json value, std::string_view category) {
    // Indexing creates a missing category as null, which the check below turns into an object; a
    // category holding any other non-object is replaced as well.
    Json& place = category.empty() ? *record_ : (*record_)[std::string(category)];
    if (!place.is_object()) {
        debug_("create category: {}", category);
        place = Json::object();
    }
    place[std::string(key)] = std::move(value);
    save_data_file();
}

const Json& AdData::get_data(std::string_view key, std::string_view category) const {
    return engine::json::member(category.empty() ? *record_ : engine::json::member(*record_, category), key);
}

}  // namespace lib_ads
