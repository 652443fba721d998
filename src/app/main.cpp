/*
 * Runs the desktop game: takes this executable's build, reads the command line, then creates the
 * host and the app on its engine and hands over to the host's loop.
 */
#include "app/app.hpp"
#include "app/this_build.hpp"
#include "host/command_line.hpp"
#include "host/desktop/desktop_host.hpp"
#include "host/directories.hpp"
#include "shell/config.hpp"

int main(int argc, char** argv) {
    const app::Build build = app::this_build();
    const std::string edition(name_of(build.edition));
    host::DesktopOptions options{.title = "Quendalo"};
    CLI::App command_line("Quendalo, a cake-baking game.", "quendalo-" + edition);
    host::add_device_options(command_line, options);
    host::add_renderer_option(command_line, options.renderer)->default_str("auto");

    return host::run_program(command_line, argc, argv, [&] {
        if (options.data_dir.empty()) {
            options.data_dir = host::user_data_directory(edition);
        }
        host::DesktopHost desktop(options, shell::make_config(build.edition));
        // Declared after desktop and so destroyed before it, as the app's destructor still clears
        // the engine's stage.
        const app::App app(desktop.engine(), build);
        return desktop.run();
    });
}
