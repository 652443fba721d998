#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json_fwd.hpp"
#include "lib_ads/hook_entry.hpp"
#include "shell/settings.hpp"

namespace lib_ads {

/// What an ad settings document says to one build.
struct SettingsDocument {
    struct Entry {
        HookEntry hook;  ///< remapped, and with its `par` merged in
        InitParams ids;  ///< the entry's own identifiers, without its `par`
        std::string ty;  ///< as the document spells it, known or not
    };

    bool valid = false;  ///< when false, only `uh` is read
    bool eu = false;
    std::set<std::string, std::less<>> hook_names;
    std::optional<double> tba;  ///< seconds between two ads, above 0
    double uh = 0;              ///< hours between two downloads
    std::string version = "0";
    std::vector<Entry> entries;  ///< the edition's own list, in document order
};

/// Whether the build may use `document`. Turns the `pr` of each entry that it examines into a number.
bool validate_settings(engine::Json& document, const shell::Settings& settings);

SettingsDocument read_settings(engine::Json document, const shell::Settings& settings);

}  // namespace lib_ads
