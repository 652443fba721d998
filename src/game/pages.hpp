#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "game/catalogue.hpp"

namespace game {

/// Records shown four at a time, as the bar and the pop-up do.
struct Pages {
    static constexpr std::size_t per_page = 4;

    Records records;
    std::size_t first = 0;  ///< the first one shown

    [[nodiscard]] std::span<const Record* const> shown() const {
        const auto rest = std::span(records).subspan(std::min(first, records.size()));
        return rest.first(std::min(per_page, rest.size()));
    }
    [[nodiscard]] bool has_previous() const { return first > 0; }
    [[nodiscard]] bool has_next() const { return first + per_page < records.size(); }
    void previous() { first -= has_previous() ? per_page : 0; }
    void next() { first += has_next() ? per_page : 0; }
};

}  // namespace game
