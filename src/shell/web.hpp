#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/config.hpp"
#include "shell/settings.hpp"

namespace shell {

/// Keys and values, in the order in which they are sent.
using Query = std::vector<std::pair<std::string, std::string>>;

/// `network_mode`, then `server`, `path` and the query, whose values are appended as they are:
/// `web_address(settings, settings.main_server, "/serkova/list.php", {{"store", "play"}})`.
/// An address that a server sent without its scheme goes in as `server` alone.
std::string web_address(const Settings& settings, std::string_view server, std::string_view path = {},
                        const Query& query = {});

/// Appends what the ad servers are told of the app and the system: `app_version`, `app_version_string`, `build` and,
/// on Android, `api`.
void add_versions(Query& query, const Settings& settings, const engine::BuildInfo& build,
                  const engine::DeviceInfo& device);

}  // namespace shell
