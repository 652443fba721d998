#pragma once

#include <set>
#include <string>

#include "shell/settings.hpp"

namespace lib_ads {

/// The keys of the providers that a build may load, by its `ads_provider_mode` and the provider table.
std::set<std::string> provider_list(const shell::Settings& settings);

}  // namespace lib_ads
