/*
 * Decodes JSON text leniently and reads typed values out of it, answering nothing where a value
 * does not fit. Decoding first blanks trailing commas so that a strict parser accepts the text,
 * and turns away deep nesting before the parser sees it. The as_ readers convert between texts and
 * numbers, while the if_ readers accept one kind only.
 */
#include "engine/core/json.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"

namespace engine::json {
namespace {

constexpr int deepest_nesting = 64;
constexpr double largest_exact_integer = 0x1p53;

/// The text with trailing commas blanked out; nothing when it nests too deeply.
std::optional<std::string> made_strict(std::string_view text) {
    std::string strict(text);
    int depth = 0;
    bool in_string = false;
    char previous = ',';
    char* comma_after_value = nullptr;
    for (std::size_t i = 0; i < strict.size(); ++i) {
        const char c = strict[i];
        if (in_string) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string.
            i += c == '\\' ? 1 : 0;
            in_string = c != '"';
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if ((c == '{' || c == '[') && ++depth > deepest_nesting) {
            return std::nullopt;
        }
        if (c == '}' || c == ']') {
            --depth;
            if (comma_after_value) {
                *comma_after_value = ' ';
            }
        }
        in_string = c == '"';
        // Remembers only a comma that follows something other than an opening bracket: [1,]
        // becomes [1 ], while [,] is left for the parser to reject.
        comma_after_value = c == ',' && previous != '{' && previous != '[' ? &strict[i] : nullptr;
        previous = c;
    }
    return strict;
}

}  // namespace

std::optional<Json> decode(std::string_view text) {
    const auto strict = made_strict(text);
    if (!strict) {
        return std::nullopt;
    }
    Json value = Json::parse(*strict, nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string encode(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& value, std::string_view key) {
    // Static, because a reference to it is returned.
    static const Json null;
    const auto found = value.find(key);
    return found == value.end() ? null : *found;
}

std::optional<double> as_number(const Json& value) {
    return value.is_string() ? parse_number(value.get_ref<const std::string&>()) : if_number(value);
}

std::optional<double> if_number(const Json& value) {
    if (value.is_number() && std::isfinite(value.get<double>())) {
        return value.get<double>();
    }
    return std::nullopt;
}

std::optional<std::int64_t> as_integer(const Json& value) {
    if (const auto number = as_number(value)) {
        // Clamped before the cast, since converting a double beyond the integer's range is
        // undefined. Flooring takes -2.5 to -3.
        return static_cast<std::int64_t>(
            std::clamp(std::floor(*number), -largest_exact_integer, largest_exact_integer));
    }
    return std::nullopt;
}

std::optional<std::string> as_text(const Json& value) {
    // Integers are dumped directly, which keeps digits that number_text() would round away after
    // the fourteenth.
    if (value.is_boolean() || value.is_number_integer()) {
        return value.dump();
    }
    if (const auto number = if_number(value)) {
        return number_text(*number);
    }
    return if_text(value);
}

std::optional<std::string> if_text(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<bool> if_bool(const Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

bool is_set(const Json& value) {
    return !value.is_null() && if_bool(value).value_or(true);
}

Json number(double value) {
    // NaN and the infinities fail the range test and stay doubles, so the cast sees only values
    // that fit.
    const bool whole = std::abs(value) <= largest_exact_integer && value == std::floor(value);
    return whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

}  // namespace engine::json
