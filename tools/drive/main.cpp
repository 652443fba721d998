#include <cerrno>
#include <fmt/core.h>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/monkey.hpp"
#include "engine/core/json.hpp"
#include "host/command_line.hpp"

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

/// How long a failing script is shortened for, at most.
constexpr std::chrono::seconds shortening_time{120};
/// The status with which the monkey's own process says that it has found a failure and told of it.
constexpr int failure_told = 3;

/// Everything given on the command line but `--monkey N`.
std::string options_without_monkey(int argc, char** argv) {
    std::string options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--monkey") {
            ++i;
        } else if (!option.starts_with("--monkey=")) {
            options += " '";
            for (const char c : option) {
                options += c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1);
            }
            options += '\'';
        }
    }
    return options;
}

void tell(const std::string& options, const std::string& what, const std::vector<std::string>& script) {
    std::string told = fmt::format(
        "quendalo-drive: the monkey has found a failure: {}\n"
        "These {} commands bring it back:\n"
        "quendalo-drive{} <<'SCRIPT'\n",
        what, script.size(), options);
    for (const std::string& command : script) {
        told += command + '\n';
    }
    std::cerr << told << "SCRIPT\n" << std::flush;
}

void send_line(int pipe, std::string line) {
    line += '\n';
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t sent = ::write(pipe, rest.data(), rest.size());
        if (sent < 0 && errno != EINTR) {
            return;
        }
        rest.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
    }
}

/// Plays in its own process, sending each command to `pipe` as it goes, and tells of its own failures.
int play_monkey(std::int64_t inputs, const app::Build& build, const host::VirtualHostOptions& options,
                const std::filesystem::path& answers, const std::string& told_options, int pipe) {
    drive::Monkey monkey([&] { return std::make_unique<drive::Session>(build, options); }, options.seed, answers);
    auto failure = monkey.play(inputs, [pipe](const std::string& command) { send_line(pipe, command); });
    if (failure) {
        // Replays from a data directory that the run has changed would not be faithful.
        *failure =
            monkey.shorten(std::move(*failure), options.data_dir.empty() ? shortening_time : std::chrono::seconds{});
        std::vector<std::string> script = failure->script;
        script.insert(script.end(), failure->homing.begin(), failure->homing.end());
        tell(told_options, failure->what, script);
        return failure_told;
    }
    engine::Json scenes = engine::Json::object();
    for (const auto& [scene, count] : monkey.scenes()) {
        scenes[scene.empty() ? "none" : scene] = count;
    }
    std::cout << engine::Json{{"ok", true},
                              {"inputs", inputs},
                              {"commands", monkey.commands()},
                              {"now", engine::json::number(monkey.time().count())},
                              {"scenes", scenes}}
                     .dump()
              << std::endl;
    return EXIT_SUCCESS;
}

/// Runs the monkey in a child process, so that a crash, a sanitizer's report or a leak is caught as well: the script
/// played so far is then told here.
int run_monkey(std::int64_t inputs, const app::Build& build, const host::VirtualHostOptions& options,
               const std::string& told_options) {
    if (options.real_network) {
        throw std::invalid_argument("--monkey: the network must be scripted");
    }
    const std::filesystem::path answers =
        std::filesystem::temp_directory_path() / fmt::format("quendalo-monkey-{}", ::getpid());
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        throw std::runtime_error("--monkey: no pipe");
    }
    std::cout.flush();
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("--monkey: no process");
    }
    if (child == 0) {
        ::close(pipe[0]);
        const int status = play_monkey(inputs, build, options, answers, told_options, pipe[1]);
        ::close(pipe[1]);
        return status;
    }
    ::close(pipe[1]);
    std::vector<std::string> script;
    std::string line;
    std::array<char, 1 << 16> block{};
    for (ssize_t got = 0; (got = ::read(pipe[0], block.data(), block.size())) != 0;) {
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (const char c : std::string_view(block.data(), static_cast<std::size_t>(got))) {
            if (c == '\n') {
                script.push_back(std::exchange(line, {}));
            } else {
                line += c;
            }
        }
    }
    ::close(pipe[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) {
        std::filesystem::remove_all(answers);
        return EXIT_SUCCESS;
    }
    // A run that could not start has said why.
    const bool could_not_start = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE && script.empty();
    if (!could_not_start && (!WIFEXITED(status) || WEXITSTATUS(status) != failure_told)) {
        const std::string how = WIFSIGNALED(status) ? fmt::format("it died of signal {}", WTERMSIG(status))
                                                    : fmt::format("it ended with status {}", WEXITSTATUS(status));
        tell(told_options, how, script);
    }
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    app::Build build;
    host::VirtualHostOptions options;
    CLI::App command_line("Plays Quendalo without a window: a command a line in, a line of JSON out.",
                          "quendalo-drive");
    add_options(command_line, build, options);
    std::int64_t monkey = -1;
    command_line.add_option("--monkey", monkey, "Plays N random inputs in place of reading commands")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);

    return host::run_program(command_line, argc, argv, [&] {
        if (monkey >= 0) {
            return run_monkey(monkey, build, options, options_without_monkey(argc, argv));
        }
        host::VirtualHost host(drive::configured_for(build, options));
        drive::Player(host, build).play(std::cin, std::cout);
        return EXIT_SUCCESS;
    });
}
