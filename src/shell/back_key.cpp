/*
 * Keeps the holds in the order they were taken, and lets a captured key act only for the newest
 * hold that is not over. Each capture listens on the key chain by itself and compares its own hold
 * with topmost, so ending the top hold gives the key back to the one below.
 */
#include "shell/back_key.hpp"

#include <utility>

namespace shell {

struct BackKey::Hold : engine::Task {
    engine::Subscription listener;

    void on_cancel() override { listener.cancel(); }
};

engine::Handle BackKey::capture(std::function<void()> on_back, Filter filter) {
    const std::shared_ptr<Hold> hold = add_hold();
    hold->listener = keys_.listen([this, self = hold.get(), on_back = std::move(on_back),
                                   filter = std::move(filter)](const engine::KeyEvent& event) {
        // A block on top has no listener, but it makes this test fail for the captures under it.
        if (topmost() != self) {
            return false;
        }
        if (filter && filter(event)) {
            return true;
        }
        const bool is_back = is_overlay_key(event);
        if (is_back && event.phase == engine::KeyPhase::down) {
            on_back();
        }
        return is_back;
    });
    return engine::Handle(hold);
}

engine::Handle BackKey::block() {
    return engine::Handle(add_hold());
}

bool BackKey::is_scene_key(const engine::KeyEvent& event) const {
    return is_overlay_key(event) || (event.name == "back" && device_.platform == engine::Platform::windows_phone);
}

bool BackKey::is_overlay_key(const engine::KeyEvent& event) const {
    return (event.name == "back" && device_.platform == engine::Platform::android) ||
           (event.name == "q" && device_.is_simulator);
}

std::shared_ptr<BackKey::Hold> BackKey::add_hold() {
    // Ended holds are dropped here and nowhere else, so topmost still has to step over them.
    std::erase_if(holds_, [](const auto& hold) { return hold->over(); });
    return holds_.emplace_back(std::make_shared<Hold>());
}

const BackKey::Hold* BackKey::topmost() const {
    for (auto hold = holds_.rbegin(); hold != holds_.rend(); ++hold) {
        if (!(*hold)->over()) {
            return hold->get();
        }
    }
    return nullptr;
}

}  // namespace shell
