#pragma once

#include "engine/core/events.hpp"
#include "engine/core/signal.hpp"
#include "shell/analytics.hpp"
#include "shell/console.hpp"
#include "shell/settings.hpp"

namespace shell {

/// Errors that nothing else caught go to analytics. A release build then plays on; a debug build shows them on the
/// console, and leaves the eleventh to the engine.
class ErrorHandler {
public:
    ErrorHandler(engine::Chain<engine::UnhandledError>& errors, const Settings& settings, Analytics& analytics,
                 Console& console);

    /// Begins to handle errors or, with `stop`, ends that. The first call starts the console.
    void handleErrors(bool stop = false);

private:
    bool onUnhandledError(const engine::UnhandledError& error);

    engine::Chain<engine::UnhandledError>& errors_;
    const Settings& settings_;
    Analytics& analytics_;
    Console& console_;
    bool console_started_ = false;
    int countdown_ = 9;
    engine::Subscription listener_;
};

}  // namespace shell
