#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/ports/device.hpp"

namespace engine {

/// Hands an http, https or store address to the system; anything else is refused. Answers whether it was opened.
bool open_url(Device& device, const std::string& url);

/// Native alert boxes. One is open at a time; later ones wait their turn.
class Alerts {
public:
    /// The button's number, from 1; 0 when the box was closed without one.
    using Callback = std::function<void(int button)>;

    explicit Alerts(Device& device) : device_(device) {}

    /// Dropping the handle drops the callback; the box stays until it is answered.
    Handle show(Alert alert, Callback callback = {});
    /// The box on screen, or null.
    [[nodiscard]] const Alert* open() const { return queue_.empty() ? nullptr : &queue_.front()->alert; }
    /// Closes the open box and runs its callback.
    void answer(int button);

private:
    struct Pending : Task {
        Alert alert;
        Callback callback;
    };

    Device& device_;
    std::deque<std::shared_ptr<Pending>> queue_;
};

}  // namespace engine
