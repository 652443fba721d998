#include <algorithm>
#include <fmt/format.h>
#include <fmt/os.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "benchmarks.hpp"
#include "measure.hpp"
#include "probes/usage.hpp"
#include "support/process.hpp"
#include "watched_party.hpp"

namespace bench {
namespace {

/// Runs a program of bench/probes on a display that is large enough for the default window, and answers the numbers
/// on the last line that it printed.
std::vector<double> probe(const std::string& command) {
    const test::Outcome outcome = test::run_shell(
        "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum "
        "--server-args='-screen 0 1280x1440x24 -noreset' \"$BIN\"/../bench/" +
        command);
    if (outcome.status != 0 || outcome.lines.empty()) {
        throw std::runtime_error(command + " has failed; it needs the packages xvfb and xauth");
    }
    std::istringstream line(outcome.lines.back());
    return {std::istream_iterator<double>(line), {}};
}

/// The floor of `back_end`: SDL alone, drawing as that back end does.
std::string bare_window(BackEnd back_end) {
    const auto [width, height] = host::device_profile(host::default_device).pixels;
    return fmt::format("bare-window {} {} {}", name(back_end), width, height);
}

std::string game_window(BackEnd back_end) {
    return fmt::format("game-window {}", name(back_end));
}

/// Plays a game on the virtual host, and writes down every frame and touch for the game's window to play again.
/// Answers the milliseconds of processor time that the games took, drawing nothing.
double record_games(benchmark::State& state, const std::filesystem::path& file) {
    auto tape = fmt::output_file(file.string());
    test::Party party{std::string(host::default_device)};
    tape.print("frame {}\n", party.now().count());
    const auto frames = party.engine.bus.listen<engine::FrameEvent>(
        [&](const engine::FrameEvent& frame) { tape.print("frame {}\n", frame.elapsed.count()); });
    party.on_touch = [&](engine::TouchPhase phase, engine::Point at) {
        tape.print("touch {} {} {}\n", static_cast<int>(phase), at.x, at.y);
    };
    const CpuMeter meter;
    for ([[maybe_unused]] auto game : state) {
        party.play();
        tape.print("home {}\n", party.engine.random.integer(0, 1'000'000));
    }
    return meter.ms();
}

/// Plays a game on `device` and writes it down as commands of the scripted player, with a shot of the screen after
/// each touch and each pause.
void record_shown_game(std::string_view device, const std::filesystem::path& script,
                       const std::filesystem::path& shot) {
    constexpr double pause_ms = 250;
    auto commands = fmt::output_file(script.string());
    test::Party party{std::string(device)};
    double waited_ms = party.now().count();
    const auto frames = party.engine.bus.listen<engine::FrameEvent>(
        [&](const engine::FrameEvent& frame) { waited_ms += frame.elapsed.count(); });
    const auto wait = [&] {
        if (const auto ms = static_cast<long>(waited_ms); ms > 0) {
            commands.print("wait {}\n", ms);
            if (waited_ms >= pause_ms) {
                commands.print("shot {}\n", shot.string());
            }
            waited_ms -= static_cast<double>(ms);
        }
    };
    party.on_touch = [&](engine::TouchPhase phase, engine::Point at) {
        constexpr const char* phases[] = {"down", "move", "up", "cancel"};
        wait();
        commands.print("{} {} {}\n", phases[static_cast<int>(phase)], at.x, at.y);
        if (phase == engine::TouchPhase::ended) {
            commands.print("shot {}\n", shot.string());
        }
    };
    party.play();
    waited_ms += pause_ms;
    wait();
}

/// The peak resident size of the process `pid`, in millions of bytes, from its own count: a forked child's count of the
/// system's usage starts at what this process had resident, which after the GL back end's games is far more.
double peak_resident_mb(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(line.find_first_of("0123456789"))) * 1024 / 1e6;  // kibibytes
        }
    }
    throw std::runtime_error("no peak resident size for the scripted player");
}

/// The peak resident size of the scripted player on `device`, playing `script`, in millions of bytes. It is read once
/// the player has answered every command, while it waits for the end of its input.
double scripted_peak_mb(std::string_view device, const std::filesystem::path& script) {
    std::vector<std::string> commands;
    std::ifstream file(script);
    for (std::string line; std::getline(file, line);) {
        commands.push_back(line + '\n');
    }
    int to_player[2];
    int from_player[2];
    if (pipe(to_player) != 0 || pipe(from_player) != 0) {
        throw std::runtime_error("no pipes for the scripted player");
    }
    const std::string command =
        test::with_executables(fmt::format("exec quendalo-drive --device {} 2> /dev/null", device));
    const pid_t child = fork();
    if (child == 0) {
        dup2(to_player[0], STDIN_FILENO);
        dup2(from_player[1], STDOUT_FILENO);
        for (const int end : {to_player[0], to_player[1], from_player[0], from_player[1]}) {
            close(end);
        }
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(127);
    }
    close(to_player[0]);
    close(from_player[1]);
    // Written beside the reading, so that neither pipe fills while the other waits.
    std::thread writer([&] {
        for (const std::string& line : commands) {
            if (write(to_player[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
                break;
            }
        }
    });
    std::size_t answers = 0;
    char buffer[4096];
    for (ssize_t got = 0; answers < commands.size() && (got = read(from_player[0], buffer, sizeof buffer)) > 0;) {
        answers += static_cast<std::size_t>(std::count(buffer, buffer + got, '\n'));
    }
    writer.join();
    const double peak = answers == commands.size() ? peak_resident_mb(child) : 0;
    close(to_player[1]);
    close(from_player[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        answers != commands.size()) {
        throw std::runtime_error("the scripted player has failed on " + script.string());
    }
    return peak;
}

/// A large phone's screen, played through the scripted player, which draws on the processor.
void shown_game_peak(benchmark::State& state, Report& report, const std::filesystem::path& folder) {
    constexpr std::string_view phone = "android-phone";
    constexpr double allowed_mb = 80;
    const auto script = folder / "shown_game";
    const auto menu = folder / "menu";
    record_shown_game(phone, script, folder / "shot.png");
    fmt::output_file(menu.string()).print("wait 1000\nshot {}\n", (folder / "shot.png").string());
    report.add(state, "shown_game_mb",
               {fmt::format("  on {}, a shot of every screen", phone), "MB", scripted_peak_mb(phone, script),
                scripted_peak_mb(phone, menu), "a shot of its menu", allowed_mb});
}

}  // namespace

void start_routine(benchmark::State& state, Report& report, BackEnd back_end) {
    constexpr double allowed_ms = 150;

    WatchedParty party{std::string(host::default_device)};
    std::string pictures;
    for (const engine::Leaf& leaf : party.engine.stage.leaves()) {
        if (!leaf.file.empty()) {
            pictures += fmt::format(" \"$BIN\"/../resources/{}", party.resource_name(leaf.file));
        }
    }
    constexpr double allowed_since_started_ms = 740;  // what it took before either back end drew only what changed

    // The game's own choice costs a probe of the graphics driver; it is measured beside the GPU's, which it replaced.
    const bool with_choice = back_end == BackEnd::gpu;
    Samples ours, with_ogg, bare, ours_started, bare_started, chosen_started;
    for ([[maybe_unused]] auto start : state) {
        const auto game = probe(fmt::format("{} start {}", game_window(back_end), host::default_device));
        ours.add(game.at(0));
        ours_started.add(game.at(1));
        if (with_choice) {
            chosen_started.add(probe(fmt::format("game-window auto start {}", host::default_device)).at(1));
        }
        with_ogg.add(probe(game_window(back_end) + " start android-phone").at(0));
        const auto floor = probe(bare_window(back_end) + " show" + pictures);
        bare.add(floor.at(0));
        bare_started.add(floor.at(1));
    }
    report.add(state, "start_ms",
               {"start routine to the menu's first frame, rasterised", "ms", ours.median(), bare.median(),
                "SDL loading and showing its pictures", allowed_ms});
    report.add(
        state, "start_ogg_ms",
        {"  on android-phone, whose sounds are Ogg", "ms", with_ogg.median(), bare.median(), "the same", allowed_ms});
    report.add(state, "first_picture_ms",
               {"  from the process's start", "ms", ours_started.median(), bare_started.median(),
                "the same, from that window's start", allowed_since_started_ms});
    if (with_choice) {
        report.add(state, "first_picture_auto_ms",
                   {"  with --renderer auto", "ms", chosen_started.median(), bare_started.median(), "the same",
                    ours_started.median()});
    }
}

struct AtRest {
    double percent;  ///< of a core
    double frames;
    double bare_percent;
};

/// A screen of the game at rest for as many seconds as there are iterations, and a bare window meanwhile.
AtRest at_rest(benchmark::State& state, BackEnd back_end, std::string_view screen) {
    std::vector<double> ours;
    while (state.KeepRunningBatch(state.max_iterations)) {
        ours = probe(fmt::format("{} {} {}", game_window(back_end), screen, state.max_iterations));
    }
    const double bare = probe(fmt::format("{} idle {}", bare_window(back_end), state.max_iterations)).at(0);
    return {ours.at(0), ours.at(1), bare};
}

void menu_at_rest(benchmark::State& state, Report& report, BackEnd back_end) {
    // The Start button bounces all the while, so some frames are drawn; the rest of the screen need not be.
    const AtRest menu = at_rest(state, back_end, "menu");
    report.add(state, "menu_percent",
               {"menu at rest: share of a core, with the music playing", "%", menu.percent, menu.bare_percent,
                "an SDL window playing silence", 2});
    report.add(state, "menu_frames",
               {"  frames drawn in a second", "", menu.frames / static_cast<double>(state.max_iterations), 0, "none"});
}

void still_screen(benchmark::State& state, Report& report, BackEnd back_end) {
    const AtRest still = at_rest(state, back_end, "still");
    report.add(state, "frames", {"still game screen: frames drawn", "", still.frames, 0, "none", 0});
    report.add(state, "cpu_percent",
               {"  share of a core, with the music playing", "%", still.percent, still.bare_percent,
                "an SDL window playing silence", 1});
}

void memory(benchmark::State& state, Report& report, BackEnd back_end) {
    constexpr double allowed_over_bare_mb = 40;
    constexpr double allowed_mb = 60;  // drawn by the processor
    constexpr double flat_mb = 1;

    const host::TemporaryDirectory folder;
    const auto tape = folder.path() / "tape";
    const double recorded_ms = record_games(state, tape);
    auto peaks = probe(fmt::format("{} replay < '{}'", game_window(back_end), tape.string()));
    const double replayed_ms = peaks.back();
    peaks.pop_back();
    const double games = static_cast<double>(peaks.size());
    const double bare = probe(bare_window(back_end) + " peak").at(0);
    report.add(state, "peak_mb",
               {"peak memory over a game", "MB", peaks.at(0), bare, "a bare SDL window",
                back_end == BackEnd::cpu ? allowed_mb : bare + allowed_over_bare_mb});
    const double with_picture =
        probe(bare_window(back_end) + " peak \"$BIN\"/../resources/menu/button_start.png").at(0);
    report.add(state, "peak_with_button_mb",
               {"  the same", "MB", peaks.at(0), with_picture, "that window once it has drawn a button"});
    if (back_end == BackEnd::cpu) {
        shown_game_peak(state, report, folder.path());
    }
    report.add(state, "last_peak_mb",
               {fmt::format("  over {} games", peaks.size()), "MB", peaks.back(), peaks.at(0), "the first game",
                peaks.at(0) + flat_mb});
    // The processor is to take at most half of what the graphics device's driver takes.
    const std::optional<double> gpu_game_s = report.figure("game_cpu_s", BackEnd::gpu);
    report.add(state, "game_cpu_s",
               {"processor time of a replayed game, all threads", "s", replayed_ms / games / 1000,
                recorded_ms / games / 1000, "the game drawing nothing",
                back_end == BackEnd::cpu && gpu_game_s ? std::optional(*gpu_game_s / 2) : std::nullopt});
}

}  // namespace bench
