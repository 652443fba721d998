#pragma once

#include <functional>
#include <string_view>

#include "engine/core/events.hpp"

namespace engine {

/// Every callback that the engine starts runs as one turn of the event loop.
class Turns {
public:
    /// Runs `body`. An exception that escapes it goes to `on_error`; `source` ("timer", "touch") names the turn there.
    template <class Body>
    void run(std::string_view source, Body&& body) {
        if (halted_) {
            return;
        }
        ++depth_;
        try {
            body();
        } catch (...) {
            report_current_exception(source);
        }
        if (--depth_ == 0 && on_end) {
            on_end();
        }
    }

    /// From now on no turn runs.
    void halt() { halted_ = true; }
    [[nodiscard]] bool halted() const { return halted_; }

    std::function<void(const UnhandledError&)> on_error;
    /// Runs when no callback is on the stack any more.
    std::function<void()> on_end;

private:
    void report_current_exception(std::string_view source) const;

    int depth_ = 0;
    bool halted_ = false;
};

}  // namespace engine
