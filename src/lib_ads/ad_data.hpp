#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.hpp"
#include "engine/core/time.hpp"
#include "shell/log.hpp"
#include "shell/tables.hpp"

namespace lib_ads {

/// What the library remembers between runs, in "lib_ads_data.json". Every change is saved at once. A stored value of
/// the wrong type counts as absent, and keys that are not known here survive.
class AdData {
public:
    enum class Stamp { last_update, last_suspend, last_banner_update };

    AdData(shell::Tables& tables, shell::DebugLog debug);
    ~AdData();

    /// Without the file, the record stays what it was.
    void load_data_file();

    [[nodiscard]] std::optional<engine::EpochSeconds> time_of(Stamp stamp) const;
    void stamp(Stamp stamp, engine::EpochSeconds time);

    /// Counts one more network ad, and answers how many there have been.
    std::int64_t count_ad();
    /// True only the first time for each milestone.
    bool reach_milestone(std::string_view name);

    /// When rewarded videos were shown at a hook name, oldest first. None are kept under the record's own keys.
    [[nodiscard]] std::vector<engine::EpochSeconds> show_times(std::string_view hook_name) const;
    void set_show_times(std::string_view hook_name, const std::vector<engine::EpochSeconds>& times);

    /// Forgets the show times and the count of ads, without saving.
    void drop_tables();

private:
    void save_data_file();
    void set_data(std::string_view key, engine::Json value, std::string_view category = {});
    [[nodiscard]] const engine::Json& get_data(std::string_view key, std::string_view category = {}) const;

    shell::Tables& tables_;
    shell::DebugLog debug_;
    std::unique_ptr<engine::Json> record_;
};

}  // namespace lib_ads
