/*
 * Starts a shell with the menu and game scenes for one edition and device, and gives tests short
 * ways to the decorations and the celebration. The scenes get their hooks answered by the rig,
 * which records each name.
 */
#include "game/game_fixture.hpp"

#include <algorithm>

#include "game/game.hpp"
#include "game/menu.hpp"

namespace test {
namespace {

shell::Settings settings_for(const GameOptions& options, const engine::DeviceInfo& device) {
    shell::Settings settings = shell::make_settings(options.edition, false, device);
    // The adjustment comes after the edition's own values, so it wins, and before the shell is
    // built from them.
    if (options.adjust) {
        options.adjust(settings);
    }
    return settings;
}

}  // namespace

GameRig::GameRig(const GameOptions& options)
    : Child({.device = options.device}), shell(engine, settings_for(options, device.info())) {
    shell.start();
    // The flag is read at each call, so a test can change ad_is_ready at any time after
    // construction.
    const game::Context context{shell, scenes, [this](std::string_view hook) {
                                    hooks.emplace_back(hook);
                                    return ad_is_ready;
                                }};
    // The factories hold copies of the context, because they can run after this constructor's
    // local is gone.
    scenes.add(game::menu_scene, [this, context] { return game::make_menu_scene(context, services); });
    scenes.add(game::game_scene, [context] { return game::make_game_scene(context); });
    context.go_to(game::menu_scene);
    wait(200ms);
}

void GameRig::go_to_decorations() {
    start_game();
    press("button_next", 3);
}

void GameRig::celebrate(const std::vector<engine::Point>& candles) {
    go_to_decorations();
    if (!candles.empty()) {
        place("candle_1", candles);
        wait(1s);
    }
    press("button_next");
    // Forgetting between the two presses leaves just the events from the step into the celebration
    // onwards.
    forget_events();
    press("button_next");
}

int GameRig::played(const std::string& sound) const {
    return static_cast<int>(std::ranges::count(sounds(), sound + std::string(shell.sounds.get_sfx_suffix())));
}

}  // namespace test
