#pragma once

#include <functional>

#include "services/crosspromo_feed.hpp"
#include "toolkit/lib_object.hpp"

namespace services {

struct ButtonOptions {
    bool mini = false;  ///< a smaller picture
};

/// The more-games button, in the bottom-right corner of the screen. It shows while the remote switch is on, and wears
/// a badge while there are new games.
class CrosspromoButton : public toolkit::ManagedObject {
public:
    /// `on_press` runs when the button has finished its bounce.
    CrosspromoButton(engine::Stage& stage, shell::Shell& shell, CrosspromoFeed& feed, ButtonOptions options,
                     std::function<void()> on_press);

private:
    void press();
    void enable();
    void remote_config_event(bool switched_on);
    void new_crosspromo_apps(bool status);

    CrosspromoFeed& feed_;
    ButtonOptions options_;
    std::function<void()> on_press_;
    engine::Image& picture_;
    bool enabled_ = true;
};

}  // namespace services
