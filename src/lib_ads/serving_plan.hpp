#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "lib_ads/ad_unit.hpp"
#include "lib_ads/settings_document.hpp"
#include "shell/log.hpp"

namespace lib_ads {

struct ProviderStart {
    std::string provider;
    InitParams init_params;
};

/// What is left of a settings document once everything that this build cannot or may not serve is taken out.
struct ServingPlan {
    std::set<std::string, std::less<>> hook_names;
    std::vector<ProviderStart> providers;   ///< in the order of their first entries
    PerUnit<std::vector<HookEntry>> hooks;  ///< by priority, and in document order among equals
};

/// Answers true for a provider that is not to be used.
using ProviderFilter = std::function<bool(const std::string& provider)>;

/// `check_provider_disabled` may be empty.
ServingPlan parse_settings(const SettingsDocument& document, const shell::Settings& settings,
                           const std::set<std::string>& provider_list, const ProviderFilter& check_provider_disabled,
                           const shell::DebugLog& debug);

}  // namespace lib_ads
