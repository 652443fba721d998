/*
 * Converts numbers to and from text and makes small byte-wise edits to strings, independent of the
 * locale.
 */
#include "engine/core/text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {

std::string shift_letters(std::string_view text, char from_first, char to_first) {
    constexpr int letters = 26;
    std::string result(text);
    for (char& c : result) {
        if (c >= from_first && c < from_first + letters) {
            c = static_cast<char>(c - from_first + to_first);
        }
    }
    return result;
}

}  // namespace

std::string number_text(double value) {
    // Negative zero equals 0, so it is replaced here and does not print as -0.
    return fmt::format("{:.14g}", value == 0 ? 0.0 : value);
}

std::optional<double> parse_number(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // from_chars accepts a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string lower_case(std::string_view text) {
    return shift_letters(text, 'A', 'a');
}

std::string upper_case(std::string_view text) {
    return shift_letters(text, 'a', 'A');
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes after each match, so inserted text is not searched again: "aaa" with "aa"
    // turned into "b" gives "ba". An empty `from` would match for ever, so it changes nothing.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool has_control_characters(std::string_view text) {
    // Taken as unsigned because UTF-8 bytes above 127 would be negative in a signed char and pass
    // as below a space.
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == '\x7f'; });
}

}  // namespace engine
