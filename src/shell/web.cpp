/*
 * Joins address parts and query pairs by plain concatenation, and gathers the version fields that
 * go into such a query.
 */
#include "shell/web.hpp"

#include <fmt/core.h>

namespace shell {

std::string web_address(const Settings& settings, std::string_view server, std::string_view path, const Query& query) {
    std::string address = fmt::format("{}{}{}", settings.network_mode, server, path);
    char separator = '?';
    for (const auto& [key, value] : query) {
        // `std::exchange` hands out '?' for the first pair and '&' from then on, so {a=1, b=2}
        // becomes "?a=1&b=2" and an empty query adds nothing.
        address += fmt::format("{}{}={}", std::exchange(separator, '&'), key, value);
    }
    return address;
}

void add_versions(Query& query, const Settings& settings, const engine::BuildInfo& build,
                  const engine::DeviceInfo& device) {
    query.emplace_back("app_version", settings.app_version);
    query.emplace_back("app_version_string", build.version);
    query.emplace_back("build", build.engine_build);
    if (device.platform == engine::Platform::android) {
        query.emplace_back("api", std::to_string(device.android_api_level));
    }
}

}  // namespace shell
