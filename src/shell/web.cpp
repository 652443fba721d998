#include "shell/web.hpp"

#include <fmt/core.h>

namespace shell {

std::string web_address(const Settings& settings, std::string_view server, std::string_view path, const Query& query) {
    std::string address = fmt::format("{}{}{}", settings.network_mode, server, path);
    char separator = '?';
    for (const auto& [key, value] : query) {
        address += fmt::format("{}{}={}", std::exchange(separator, '&'), key, value);
    }
    return address;
}

}  // namespace shell
