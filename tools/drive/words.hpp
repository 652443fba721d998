#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/geometry.hpp"
#include "engine/core/json_fwd.hpp"

namespace drive {

/// Reads a command line from left to right. What is missing or does not fit throws, naming it as `what`.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    std::string word(std::string_view what);
    /// Both limits are allowed.
    double number(std::string_view what, double low, double high);
    std::int64_t integer(std::string_view what, double low, double high);
    engine::Point point();
    /// All that is left, blanks inside it included.
    std::string rest(std::string_view what);
    /// All that is left.
    engine::Json json();

    [[nodiscard]] bool empty() const;
    /// Throws when something is left over.
    void end() const;

private:
    void skip_to(std::string_view what);

    std::string_view rest_;
};

}  // namespace drive
