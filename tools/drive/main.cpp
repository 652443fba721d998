#include <iostream>
#include <sstream>
#include <stdexcept>

#include "drive/monkey_process.hpp"
#include "drive/player.hpp"
#include "host/command_line.hpp"
#include "host/renderer_choice.hpp"

namespace {

/// Up to the year 9999.
constexpr engine::EpochSeconds latest_clock = 253'402'300'799;

shell::Edition read_edition(const std::string& name) {
    if (const auto edition = shell::edition_named(name)) {
        return *edition;
    }
    throw std::invalid_argument("--edition: there is no edition \"" + name + "\"");
}

engine::PixelSize read_screen(const std::string& text) {
    const auto fits = [](int side) { return side >= 1 && side <= engine::Graphics::max_image_side; };
    std::istringstream stream(text);
    engine::PixelSize size;
    char times = 0;
    if (!(stream >> size.width >> times >> size.height) || !stream.eof() || times != 'x' || !fits(size.width) ||
        !fits(size.height)) {
        throw std::invalid_argument("--screen: \"" + text + "\" is not a screen size such as 640x1136");
    }
    return size;
}

app::Override read_override(const std::string& text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
        throw std::invalid_argument("--set: \"" + text + "\" is not of the form KEY=JSON");
    }
    return {text.substr(0, equals), text.substr(equals + 1)};
}

void add_options(CLI::App& command_line, app::Build& build, host::VirtualHostOptions& options) {
    const auto add = [&](const char* name, const char* value, const char* help, auto read) {
        return command_line.add_option_function<std::string>(name, read, help)->type_name(value);
    };
    add("--edition", "NAME", "The store edition (default: velmaranto)",
        [&](const std::string& name) { build.edition = read_edition(name); });
    command_line.add_flag("--debug", build.debug, "Play the debug build");
    host::add_device_options(command_line, options);
    add("--screen", "WxH", "Pixels, in place of the device's",
        [&](const std::string& text) { options.screen = read_screen(text); });
    command_line.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    command_line.add_option("--clock", options.clock, "The wall clock at the start, in seconds since the epoch")
        ->check(CLI::Range(engine::EpochSeconds{0}, latest_clock))
        ->capture_default_str();
    add("--set", "KEY=JSON", "Overrides a build setting; may be repeated", [&](const std::string& text) {
        build.overrides.push_back(read_override(text));
    })->trigger_on_parse();
    add("--network", "KIND", "Who answers requests (default: scripted)", [&](const std::string& kind) {
        options.real_network = kind == "real";
    })->check(CLI::IsMember({"scripted", "real"}));
}

}  // namespace

int main(int argc, char** argv) {
    app::Build build;
    host::VirtualHostOptions options;
    CLI::App command_line("Plays Quendalo without a window: a command a line in, a line of JSON out.",
                          "quendalo-drive");
    add_options(command_line, build, options);
    // The processor's pixels are the same on any machine, and it loads no graphics driver.
    std::optional<host::Renderer> renderer = host::Renderer::cpu;
    const CLI::Option* asked = host::add_renderer_option(command_line, renderer)->default_str("cpu");
    std::int64_t monkey = -1;
    command_line.add_option("--monkey", monkey, "Plays N random inputs in place of reading commands")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);

    return host::run_program(command_line, argc, argv, [&] {
        if (asked->count() == 0) {
            renderer = host::renderer_from_environment().value_or(host::Renderer::cpu);
        }
        const host::RendererChoice choice = host::choose_renderer(renderer, host::WindowPlace::offscreen);
        options.renderer = choice.renderer;
        if (monkey >= 0) {
            return drive::run_monkey(monkey, build, options, drive::options_without_monkey(argc, argv));
        }
        host::VirtualHost host(drive::configured_for(build, options));
        drive::Player player(host, build);
        if (!renderer) {
            host.device.log(choice.line());
        }
        player.play(std::cin, std::cout);
        return EXIT_SUCCESS;
    });
}
