/*
 * Builds the shared modules and starts them in three stages. Many modules are handed others when
 * they are made, so the members' order of declaration matters: `settings` comes before `log`, and
 * `tables` before `session`. The session must be loaded before the last stage asks it whether the
 * music plays.
 */
#include "shell/shell.hpp"

#include <utility>

#include "engine/core/json.hpp"
#include "engine/core/text.hpp"
#include "shell/lib_overlay.hpp"

namespace shell {

Shell::Shell(engine::Engine& runtime, Settings build_settings)
    : engine(runtime),
      settings(std::move(build_settings)),
      log(engine.device, settings),
      system_ui(engine, log),
      tables(engine.files),
      load_save(engine.files, log),
      session(tables, settings),
      layout(engine.screen, settings),
      sounds(engine.audio, settings, engine.device.info()),
      back_key(engine.keys, engine.device.info()),
      analytics(engine.plugins, engine.device.info(), settings, log),
      console(engine),
      error_handler(engine.errors, settings, analytics, console),
      database(tables, load_save),
      rate_prompt(engine.device, settings, session, database, system_ui) {}

void Shell::start() {
    start_session();
    start_reporting();
    start_playing();
}

void Shell::start_session() {
    letterbox(engine.screen, engine.stage.root(), settings);
    session.load(engine.device.wall_clock());
    log.print_r(session.to_json());
}

void Shell::start_reporting() {
    engine.device.set_status_bar_hidden(true);
    // Before `::` the name `engine` means the namespace, since that lookup passes over the data
    // member; before a dot it is the member.
    log.print("*** scale:" + engine::number_text(layout.scale()));
    log.print("*** physicalW:" + engine::number_text(layout.physicalW()));
    log.print("*** physicalH:" + engine::number_text(layout.physicalH()));
    log.print("*** model:" + engine.device.info().model);
    log.print(fmt::format("*** platform:{}", name_of(engine.device.info().platform)));
    analytics.init_google_analytics();
    analytics.init_firebase_analytics();
}

void Shell::start_playing() {
    error_handler.handleErrors();
    log.print(fmt::format("suffix:{}", layout.suffix()));
    log.print("sizeMultiply:" + engine::number_text(layout.sizeMultiply()));
    sounds.start(session.music_on());
    // Replaces whatever `load` found for this field on each start. The change is made in memory;
    // nothing here saves it.
    session.notifications = settings.push_notifications;
}

}  // namespace shell
