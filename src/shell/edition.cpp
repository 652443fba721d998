/*
 * Maps editions to their keys and back, the way back being a search through the first mapping.
 */
#include "shell/edition.hpp"

#include <cstddef>

namespace shell {

std::string_view name_of(Edition edition) {
    // The order must follow the enum, since the value is the index.
    constexpr std::array<std::string_view, all_editions.size()> names{"play",    "itunes", "amazon",
                                                                      "windows", "huawei", "velmaranto"};
    return names.at(static_cast<std::size_t>(edition));
}

std::optional<Edition> edition_named(std::string_view name) {
    for (const Edition edition : all_editions) {
        if (name_of(edition) == name) {
            return edition;
        }
    }
    return std::nullopt;
}

}  // namespace shell
