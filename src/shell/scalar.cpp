/*
 * Gives each alternative of a `Scalar` its text; the last line relies on a string being all that
 * remains.
 */
#include "shell/scalar.hpp"

#include "engine/core/text.hpp"

namespace shell {

std::string text_of(const Scalar& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    if (const double* number = std::get_if<double>(&value)) {
        return engine::number_text(*number);
    }
    return std::get<std::string>(value);
}

}  // namespace shell
