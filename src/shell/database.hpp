#pragma once

#include <optional>

#include "engine/core/time.hpp"
#include "shell/load_save.hpp"
#include "shell/tables.hpp"

namespace shell {

enum class RateChoice { not_rated = 1, rated = 2 };

struct RateRecord {
    RateChoice rate_dialog_choice = RateChoice::not_rated;
    /// When the record was made, or when the prompt was last answered.
    engine::EpochSeconds rate_dialog_first_show_date = 0;
};

/// The rate prompt's record, "options.data".
class Database {
public:
    Database(const Tables& tables, LoadSave& load_save) : tables_(tables), load_save_(load_save) {}

    /// Makes the record, dated `now`, when it is missing or damaged. A stored choice to rate is never lost.
    bool create(engine::EpochSeconds now);
    bool setRateDialog(RateChoice choice, engine::EpochSeconds date);
    /// Nothing when the record is missing or damaged.
    [[nodiscard]] std::optional<RateRecord> getRateDialog() const;

private:
    [[nodiscard]] KeyValues stored() const;

    const Tables& tables_;
    LoadSave& load_save_;
};

}  // namespace shell
