#include "engine/core/turns.hpp"

#include <exception>
#include <fmt/format.h>

namespace engine {

void Turns::report_current_exception(std::string_view source) const {
    UnhandledError error{"unknown error", fmt::format("in a {} callback", source)};
    try {
        throw;
    } catch (const std::exception& exception) {
        error.message = exception.what();
    } catch (...) {  // it has nothing to say for itself
    }
    if (on_error) {
        on_error(error);
    }
}

}  // namespace engine
