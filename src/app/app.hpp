#pragma once

#include <chrono>
#include <memory>

#include "app/build.hpp"
#include "engine/engine.hpp"
#include "engine/kits/scenes.hpp"
#include "services/services.hpp"
#include "shell/shell.hpp"

namespace app {

class Ads;

/// The whole app, on an engine made with `shell::make_config(build.edition)`, which must outlive it.
class App {
public:
    static constexpr std::chrono::milliseconds start_delay{500};

    /// The entry script: computes the settings and arms the start routine, which runs half a second later.
    /// Throws `std::invalid_argument` for an override that does not fit, before anything else has happened.
    App(engine::Engine& engine, const Build& build);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    [[nodiscard]] shell::Shell& shell() { return shell_; }
    [[nodiscard]] engine::Scenes& scenes() { return scenes_; }
    [[nodiscard]] services::Services& services() { return services_; }
    /// Null until the start routine has run.
    [[nodiscard]] Ads* ads() { return ads_.get(); }

private:
    void startApp();
    void add_scenes();
    bool onKeyEvent(const engine::KeyEvent& event);
    void go_to_menu(engine::SceneEffect effect);

    engine::Engine& engine_;
    shell::Shell shell_;
    shell::DebugLog debug_;
    // Subsystems stand here, before the scenes that use them.
    services::Services services_{shell_};
    std::unique_ptr<Ads> ads_;
    engine::Scenes scenes_;
    engine::Timer start_;
    engine::Subscription keys_;
};

}  // namespace app
