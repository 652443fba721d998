#pragma once

#include <chrono>

#include "engine/engine.hpp"
#include "engine/kits/scenes.hpp"
#include "shell/analytics.hpp"
#include "shell/back_key.hpp"
#include "shell/console.hpp"
#include "shell/database.hpp"
#include "shell/error_handler.hpp"
#include "shell/layout.hpp"
#include "shell/lib_system_ui.hpp"
#include "shell/load_save.hpp"
#include "shell/log.hpp"
#include "shell/rate_prompt.hpp"
#include "shell/session.hpp"
#include "shell/settings.hpp"
#include "shell/sounds.hpp"
#include "shell/tables.hpp"

namespace shell {

/// The modules that every other part of the app builds on, for the whole run.
///
/// Making one has no effect on the device. The app's start routine runs the three stages with its own steps between
/// them; anyone else calls `start`:
///
///     shell::Shell shell(engine, shell::make_settings(shell::Edition::play, false, engine.device.info()));
///     shell.start();
class Shell {
public:
    /// How scenes change.
    static constexpr engine::SceneEffect effect = engine::SceneEffect::cross_fade;
    static constexpr engine::Duration effect_time = std::chrono::milliseconds(200);

    Shell(engine::Engine& runtime, Settings build_settings);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    /// All three stages. Scenes that are to lie below the black bars must have been set up before.
    void start();
    /// Letterboxes the screen and loads the session.
    void start_session();
    /// Hides the status bar, logs the screen's metrics and starts analytics.
    void start_reporting();
    /// Begins to handle errors, and starts the sounds and the music.
    void start_playing();

    engine::Engine& engine;
    Settings settings;
    Log log;
    SystemUi system_ui;  ///< shows the alert boxes
    Tables tables;
    LoadSave load_save;
    Session session;
    Layout layout;
    Sounds sounds;
    BackKey back_key;
    Analytics analytics;
    Console console;
    ErrorHandler error_handler;
    Database database;
    RatePrompt rate_prompt;

    /// A rate prompt or an ad has just been shown: the reminders must not follow it with their first set-up on iOS.
    bool notifications_init_blocked = false;
};

}  // namespace shell
