#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A number's text form: up to 14 significant digits, and no point when it is whole.
std::string number_text(double value);
/// The finite decimal number that the whole text reads as, blanks around it allowed.
std::optional<double> parse_number(std::string_view text);

/// ASCII letters only.
std::string lower_case(std::string_view text);
std::string upper_case(std::string_view text);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
bool has_control_characters(std::string_view text);

}  // namespace engine
