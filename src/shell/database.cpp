/*
 * Reads and writes one small record, a choice and a date, and treats it as absent unless both
 * parts are usable. The record is loaded anew whenever it is needed; no copy is kept.
 */
#include "shell/database.hpp"

#include <cmath>

namespace shell {
namespace {

constexpr std::string_view file_name = "options.data";
constexpr const char* choice_key = "rate_dialog_choice";
constexpr const char* date_key = "rate_dialog_first_show_date";

/// Beyond this a stored number is no date, and could not be cast to one.
constexpr double latest_date = 1e14;

std::optional<RateChoice> choice_in(const KeyValues& record) {
    for (const RateChoice choice : {RateChoice::not_rated, RateChoice::rated}) {
        if (record.number(choice_key) == static_cast<double>(choice)) {
            return choice;
        }
    }
    return std::nullopt;
}

}  // namespace

bool Database::create(engine::EpochSeconds now) {
    // A record with choice 2 but no usable date fails getRateDialog, yet its choice is read from
    // the raw values and saved again as rated, dated now.
    return getRateDialog() || setRateDialog(choice_in(stored()).value_or(RateChoice::not_rated), now);
}

bool Database::setRateDialog(RateChoice choice, engine::EpochSeconds date) {
    // A usable record keeps its other keys; a damaged one starts over empty.
    KeyValues record = getRateDialog() ? stored() : KeyValues{};
    record.set(choice_key, static_cast<double>(choice));
    record.set(date_key, static_cast<double>(date));
    return load_save_.Save(record, file_name);
}

std::optional<RateRecord> Database::getRateDialog() const {
    const KeyValues record = stored();
    const auto choice = choice_in(record);
    const auto date = record.number(date_key);
    if (!choice || !date || std::abs(*date) >= latest_date) {
        return std::nullopt;
    }
    return RateRecord{*choice, static_cast<engine::EpochSeconds>(*date)};
}

KeyValues Database::stored() const {
    return tables_.fileExists(file_name) ? load_save_.Load(file_name).value_or(KeyValues{}) : KeyValues{};
}

}  // namespace shell
