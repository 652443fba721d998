#pragma once

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "host/device_profiles.hpp"
#include "host/renderer.hpp"

namespace host {

/// The options that describe the device, for any struct with `device`, `data_dir` and `ca_file`.
void add_device_options(CLI::App& command_line, auto& options) {
    std::vector<std::string> names;
    for (const engine::DeviceInfo& profile : device_profiles()) {
        names.push_back(profile.model);
    }
    command_line.add_option("--device", options.device, "The device to stand in for")
        ->check(CLI::IsMember(names))
        ->capture_default_str();
    command_line.add_option("--data-dir", options.data_dir, "The folder for documents/ and temporary/")
        ->type_name("DIR");
    command_line.add_option("--ca-file", options.ca_file, "Certificates to trust")->check(CLI::ExistingFile);
}

/// `--renderer`, of which `auto` leaves `renderer` empty. The caller gives its default.
inline CLI::Option* add_renderer_option(CLI::App& command_line, std::optional<Renderer>& renderer) {
    const auto read = [&renderer](const std::string& name) {
        renderer = name == "auto" ? std::nullopt : std::optional(name == "cpu" ? Renderer::cpu : Renderer::gpu);
    };
    return command_line
        .add_option_function<std::string>(
            "--renderer", read,
            "What draws: the processor (cpu), the graphics device (gpu), or auto: the processor where GL would "
            "rasterise on it anyway")
        ->check(CLI::IsMember({"auto", "gpu", "cpu"}))
        ->type_name("KIND");
}

/// Reads the options, then answers what `program` answers. Whatever goes wrong becomes one line and a failing status.
inline int run_program(CLI::App& command_line, int argc, char** argv, const std::function<int()>& program) {
    try {
        command_line.parse(argc, argv);
        return program();
    } catch (const CLI::Success& help) {
        return command_line.exit(help);
    } catch (const std::exception& error) {
        std::cerr << command_line.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace host
