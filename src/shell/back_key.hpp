#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/events.hpp"
#include "engine/core/signal.hpp"
#include "engine/ports/device.hpp"

namespace shell {

/// Who has the back key. While full-screen overlays hold it, the scene does not get it, and only the one that took
/// it last hears it. A hold lasts as long as its handle: give that to the overlay's `own`.
class BackKey {
public:
    /// Sees every key first; true consumes it.
    using Filter = std::function<bool(const engine::KeyEvent&)>;

    BackKey(engine::Chain<engine::KeyEvent>& keys, const engine::DeviceInfo& device) : keys_(keys), device_(device) {}

    /// For an overlay that the key closes: "back" on Android, or "q" in the simulator, runs `on_back` as it goes
    /// down, and is consumed in both phases.
    engine::Handle capture(std::function<void()> on_back, Filter filter = {});
    /// For an overlay that only keeps the key from what lies below it.
    engine::Handle block();

    /// True while any overlay holds the key.
    [[nodiscard]] bool KEY_EVENT_BLOCKED() const { return topmost() != nullptr; }
    /// Whether a scene takes this as the back key. Unlike overlays, scenes also hear it on Windows Phone.
    [[nodiscard]] bool is_scene_key(const engine::KeyEvent& event) const;

private:
    struct Hold;

    std::shared_ptr<Hold> add_hold();
    [[nodiscard]] const Hold* topmost() const;
    [[nodiscard]] bool is_overlay_key(const engine::KeyEvent& event) const;

    engine::Chain<engine::KeyEvent>& keys_;
    const engine::DeviceInfo& device_;
    std::vector<std::shared_ptr<Hold>> holds_;
};

}  // namespace shell
