/*
 * Splits a random run over two processes: a forked child plays and writes each command as a line
 * to a pipe, while the parent collects those lines as the script so far. The child's exit status
 * tells the parent what is left to do. A child that found a failure itself has already printed a
 * shortened script, so the parent stays quiet; a child that died or ended in some other way leaves
 * the parent to print everything it received.
 */
#include "drive/monkey_process.hpp"

#include <array>
#include <cerrno>
#include <fmt/core.h>
#include <iostream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/monkey.hpp"
#include "engine/core/json.hpp"

namespace drive {

namespace {

/// How long a failing script is shortened for, at most.
constexpr std::chrono::seconds shortening_time{120};
/// The status with which the monkey's own process says that it has found a failure and told of it.
constexpr int failure_told = 3;

// `options` follows the program name directly because options_without_monkey puts a space before
// each option. The quotes around the SCRIPT delimiter keep the shell from expanding anything in
// the commands, such as a dollar sign within JSON.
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

// write may take only part of a line, so the loop goes on with what is left. An interrupted call
// gives -1, which counts as 0 bytes sent and is tried again; on another error the rest of the line
// is dropped and play goes on.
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
    Monkey monkey([&] { return std::make_unique<Session>(build, options); }, options.seed, answers);
    auto failure = monkey.play(inputs, [pipe](const std::string& command) { send_line(pipe, command); });
    if (failure) {
        // Replays from a data directory that the run has changed would not be faithful.
        *failure =
            monkey.shorten(std::move(*failure), options.data_dir.empty() ? shortening_time : std::chrono::seconds{});
        // The homing commands come after the script, since they show the screen refusing to be
        // left only from the state that the script reaches.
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

}  // namespace

// Returns in both processes, so the caller has to end with the answer in either. The child's
// ordinary return also lets checks that run at exit, such as a leak report, change the status that
// the parent sees.
int run_monkey(std::int64_t inputs, const app::Build& build, const host::VirtualHostOptions& options,
               const std::string& told_options) {
    if (options.real_network) {
        throw std::invalid_argument("--monkey: the network must be scripted");
    }
    // Named before the fork, so that getpid gives both processes the same folder: the child fills
    // it and the parent removes it.
    const std::filesystem::path answers =
        std::filesystem::temp_directory_path() / fmt::format("quendalo-monkey-{}", ::getpid());
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        throw std::runtime_error("--monkey: no pipe");
    }
    // Output still buffered at the fork would be copied into the child and printed twice.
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
    // The pipe is drained before waiting for the child, which would otherwise block on a full pipe
    // and never end. Reading ends with 0 once the child's write end is gone, even after a crash;
    // this needs the parent's own copy closed first.
    for (ssize_t got = 0; (got = ::read(pipe[0], block.data(), block.size())) != 0;) {
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        // A block may stop in the middle of a command, so `line` carries over: "tap 1" and then "0
        // 20\n" make the one command "tap 10 20". An unfinished last line is not added.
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
    // The answers are deleted only after success, because the `respond` commands of a failing
    // script name files in that folder.
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) {
        std::filesystem::remove_all(answers);
        return EXIT_SUCCESS;
    }
    // A run that could not start has said why.
    const bool could_not_start = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE && script.empty();
    // Status 3 is left alone, as is status 1 with no command received. Status 1 after some
    // commands, or a death by signal 11, is told here with the whole script.
    if (!could_not_start && (!WIFEXITED(status) || WEXITSTATUS(status) != failure_told)) {
        const std::string how = WIFSIGNALED(status) ? fmt::format("it died of signal {}", WTERMSIG(status))
                                                    : fmt::format("it ended with status {}", WEXITSTATUS(status));
        tell(told_options, how, script);
    }
    return EXIT_FAILURE;
}

std::string options_without_monkey(int argc, char** argv) {
    std::string options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--monkey") {
            // Skips the separate value too, so `--monkey 500` drops two arguments, while
            // `--monkey=500` is only one.
            ++i;
        } else if (!option.starts_with("--monkey=")) {
            options += " '";
            for (const char c : option) {
                // A single quote cannot stand inside single quotes, so it closes them, adds an
                // escaped quote and opens them again: it's becomes 'it'\''s'.
                options += c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1);
            }
            options += '\'';
        }
    }
    return options;
}

}  // namespace drive
