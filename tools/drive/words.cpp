/*
 * Consumes a command line through one shrinking view, `rest_`: a read skips leading blanks, takes
 * its piece and leaves the remainder for the next. Numbers and points build on `word`, JSON on
 * `rest`. The view owns no text, so the line must outlive the object.
 */
#include "drive/words.hpp"

#include <cmath>
#include <fmt/core.h>
#include <stdexcept>
#include <utility>

#include "engine/core/json.hpp"
#include "engine/core/text.hpp"

namespace drive {

namespace {

constexpr std::string_view blanks = " \t\r";
constexpr double farthest_position = 1e6;

}  // namespace

std::string Words::word(std::string_view what) {
    skip_to(what);
    const std::string_view word = rest_.substr(0, rest_.find_first_of(blanks));
    rest_.remove_prefix(word.size());
    return std::string(word);
}

double Words::number(std::string_view what, double low, double high) {
    const auto value = engine::parse_number(word(what));
    if (!value || *value < low || *value > high) {
        throw std::invalid_argument(fmt::format("{} must be a number from {:.0f} to {:.0f}", what, low, high));
    }
    return *value;
}

std::int64_t Words::integer(std::string_view what, double low, double high) {
    const double value = number(what, low, high);
    if (value != std::floor(value)) {
        throw std::invalid_argument(fmt::format("{} must be a whole number", what));
    }
    return static_cast<std::int64_t>(value);
}

engine::Point Words::point() {
    // Braces evaluate left to right, so X is read before Y; a call's arguments would not promise
    // that order.
    return {number("X", -farthest_position, farthest_position), number("Y", -farthest_position, farthest_position)};
}

std::string Words::rest(std::string_view what) {
    skip_to(what);
    const std::string_view text = std::exchange(rest_, {});
    // Trailing blanks go, inner ones stay: "a b  " has its last non-blank at 2, so 3 characters
    // are kept.
    return std::string(text.substr(0, text.find_last_not_of(blanks) + 1));
}

engine::Json Words::json() {
    auto value = engine::json::decode(rest("JSON"));
    if (!value) {
        throw std::invalid_argument("the JSON is broken");
    }
    return std::move(*value);
}

bool Words::empty() const {
    return rest_.find_first_not_of(blanks) == std::string_view::npos;
}

void Words::end() const {
    if (!empty()) {
        throw std::invalid_argument(fmt::format("too many arguments:{}", rest_));
    }
}

void Words::skip_to(std::string_view what) {
    if (empty()) {
        throw std::invalid_argument(fmt::format("{} is missing", what));
    }
    // The check above guarantees a non-blank, so the search cannot give `npos`, which
    // `remove_prefix` must not get.
    rest_.remove_prefix(rest_.find_first_not_of(blanks));
}

}  // namespace drive
