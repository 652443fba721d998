/*
 * Reports unhandled errors to analytics and, in debug mode, prints them in red on the console. The
 * listener that handleErrors adds or cancels answers true until the countdown has run out.
 */
#include "shell/error_handler.hpp"

#include <string>
#include <utility>

namespace shell {

ErrorHandler::ErrorHandler(engine::Chain<engine::UnhandledError>& errors, const Settings& settings,
                           Analytics& analytics, Console& console)
    : errors_(errors), settings_(settings), analytics_(analytics), console_(console) {}

void ErrorHandler::handleErrors(bool stop) {
    // Only the first call here starts the console, because a start wipes the lines already shown.
    if (!std::exchange(console_started_, true)) {
        console_.start({.font_size = 6});
    }
    if (stop) {
        listener_.cancel();
    } else {
        listener_ = errors_.listen([this](const engine::UnhandledError& error) { return onUnhandledError(error); });
    }
}

bool ErrorHandler::onUnhandledError(const engine::UnhandledError& error) {
    analytics_.logEvent("errors", "errorMessage: " + error.message, "stackTrace: " + error.stack_trace);
    if (!settings_.debug) {
        return true;
    }
    constexpr engine::Color red{1, 0, 0};
    console_.print(fmt::format("-- RUNTIME ERROR ( {} ) {}", countdown_, std::string(43, '-')), red);
    console_.print(error.message, red);
    console_.print(error.stack_trace, red);
    console_.print(std::string(63, '-'), red);
    // From a countdown of 2, three errors answer true as it falls to -1; later ones answer false.
    if (countdown_ < 0) {
        return false;
    }
    --countdown_;
    return true;
}

}  // namespace shell
