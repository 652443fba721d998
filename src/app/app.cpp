/*
 * Starts the game and steers it between menu and game scene. The constructor computes the
 * settings, shows the preloaded menu and arms a timer; startApp then brings up session, services,
 * ads, keys and scenes in that order and enters the menu. Later, key events arrive at onKeyEvent,
 * which lets the current scene handle the back key or returns to the menu.
 */
#include "app/app.hpp"

#include "app/ads.hpp"
#include "game/game.hpp"
#include "game/menu.hpp"

namespace app {
namespace {

using game::menu_scene;

shell::Settings settings_of(const Build& build, const engine::DeviceInfo& device) {
    shell::Settings settings = shell::make_settings(build.edition, build.debug, device);
    for (const auto& [key, json] : build.overrides) {
        shell::override_setting(settings, key, json);
    }
    return settings;
}

}  // namespace

App::App(engine::Engine& engine, const Build& build)
    : engine_(engine),
      shell_(engine, settings_of(build, engine.device.info())),
      debug_(shell_.log.tagged("MAIN", shell::TagForm::plain)),
      scenes_(engine.stage) {
    const shell::Settings& settings = shell_.settings;
    shell_.log.print(fmt::format("Xxxxxxxxxxxxx Loading Quendalo {} xxxxxxxxxxxxxX", settings.app_version));
    shell_.log.print(fmt::format("targetPlatform: {}", name_of(settings.targetPlatform)));
    shell_.system_ui.install(settings);
    const engine::Ref preloaded = game::preload_menu(engine.stage.root());
    start_ = engine.scheduler.after(start_delay, [this, preloaded] {
        preloaded.remove();
        startApp();
    });
}

App::~App() {
    // Runs before any member is destroyed, so the stage is emptied while the shell, services and
    // ads still exist.
    engine_.stage.clear();
}

void App::startApp() {
    shell_.start_session();
    services_.start_remote_config();
    shell_.start_reporting();
    // Must come before add_scenes and the first scene, as the interstitial callback dereferences
    // ads_. The services get a plain pointer; ads_ keeps ownership.
    ads_ = std::make_unique<Ads>(shell_, services_.parental_gate);
    services_.ad_banner = ads_.get();
    shell_.start_playing();
    keys_ = engine_.keys.listen([this](const engine::KeyEvent& event) { return onKeyEvent(event); });
    add_scenes();
    go_to_menu(shell::Shell::effect);
}

void App::add_scenes() {
    const auto show_interstitial = [this](std::string_view hook) {
        return ads_->library.interstitials.show_interstitial(hook);
    };
    const game::Context context{shell_, scenes_, show_interstitial};
    // The context is copied into the factories, because they outlive this function's locals.
    scenes_.add(menu_scene, [this, context] { return game::make_menu_scene(context, services_); });
    scenes_.add(game::game_scene, [context] { return game::make_game_scene(context); });
}

bool App::onKeyEvent(const engine::KeyEvent& event) {
    if (shell_.back_key.KEY_EVENT_BLOCKED()) {
        debug_("KEY_EVENT_BLOCKED");
        return false;
    }
    if (!shell_.back_key.is_scene_key(event)) {
        return false;
    }
    // Acts on the press alone, yet the release of a scene key is answered with true as well.
    if (event.phase == engine::KeyPhase::down) {
        shell_.sounds.playSound(shell::SoundName::button);
        if (const engine::Scene* scene = scenes_.current(); scene != nullptr && scene->onBackButtonPressed) {
            scene->onBackButtonPressed();
        } else if (scenes_.current_name() != menu_scene) {
            go_to_menu(engine::SceneEffect::none);
        }
    }
    return true;
}

void App::go_to_menu(engine::SceneEffect effect) {
    scenes_.go_to(menu_scene, effect, shell::Shell::effect_time);
}

}  // namespace app
