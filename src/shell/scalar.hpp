#pragma once

#include <string>
#include <variant>

namespace shell {

/// A value of a key/value file or of an analytics parameter.
using Scalar = std::variant<bool, double, std::string>;

/// "true" or "false", a number's text form, or the text itself.
std::string text_of(const Scalar& value);

}  // namespace shell
