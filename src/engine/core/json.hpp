#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.hpp"

/// JSON from files, servers and plug-ins, and the tolerant readers that turn it into typed values. None throws.
namespace engine::json {

/// Nothing for text that is broken or nested beyond 64 levels. A comma may stand before a closing brace or bracket.
std::optional<Json> decode(std::string_view text);
/// Bytes that are not UTF-8 become the replacement character.
std::string encode(const Json& value);

/// The member `key`; null when it is missing or `value` is not an object.
const Json& member(const Json& value, std::string_view key);

/// A finite number, or a text that reads as one.
std::optional<double> as_number(const Json& value);
/// A finite number, never a text.
std::optional<double> if_number(const Json& value);
/// `as_number`, rounded down and held within the range that a double counts exactly.
std::optional<std::int64_t> as_integer(const Json& value);
/// A text, or the text form of a number or a boolean.
std::optional<std::string> as_text(const Json& value);
/// A text, nothing else.
std::optional<std::string> if_text(const Json& value);
/// A boolean, nothing else.
std::optional<bool> if_bool(const Json& value);
/// Present and not false: 0 and "" count as set.
bool is_set(const Json& value);

/// A number that is stored without a point when it is whole.
Json number(double value);
/// The value, or null when it is absent.
template <class T>
Json or_null(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

}  // namespace engine::json
