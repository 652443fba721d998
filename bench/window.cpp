#include <fmt/format.h>
#include <fmt/os.h>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "benchmarks.hpp"
#include "measure.hpp"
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

std::string bare_window() {
    const auto [width, height] = host::device_profile(host::default_device).pixels;
    return fmt::format("bare-window {} {}", width, height);
}

/// Plays a game on the virtual host, and writes down every frame and touch for the game's window to play again.
void record_games(benchmark::State& state, const std::filesystem::path& file) {
    auto tape = fmt::output_file(file.string());
    test::Party party{std::string(host::default_device)};
    tape.print("frame {}\n", party.now().count());
    const auto frames = party.engine.bus.listen<engine::FrameEvent>(
        [&](const engine::FrameEvent& frame) { tape.print("frame {}\n", frame.elapsed.count()); });
    party.on_touch = [&](engine::TouchPhase phase, engine::Point at) {
        tape.print("touch {} {} {}\n", static_cast<int>(phase), at.x, at.y);
    };
    for ([[maybe_unused]] auto game : state) {
        party.play();
        tape.print("home {}\n", party.engine.random.integer(0, 1'000'000));
    }
}

}  // namespace

void start_routine(benchmark::State& state, Report& report) {
    constexpr double allowed_ms = 150;

    WatchedParty party{std::string(host::default_device)};
    std::string pictures;
    for (const engine::Leaf& leaf : party.engine.stage.leaves()) {
        if (!leaf.file.empty()) {
            pictures += fmt::format(" \"$BIN\"/../resources/{}", party.resource_name(leaf.file));
        }
    }
    Samples ours, with_ogg, bare;
    for ([[maybe_unused]] auto start : state) {
        ours.add(probe(fmt::format("game-window start {}", host::default_device)).at(0));
        with_ogg.add(probe("game-window start android-phone").at(0));
        bare.add(probe(bare_window() + " show" + pictures).at(0));
    }
    report.add(state, "start_ms",
               {"start routine to the menu's first frame, rasterised", "ms", ours.median(), bare.median(),
                "SDL loading and showing its pictures", allowed_ms});
    report.add(
        state, "start_ogg_ms",
        {"  on android-phone, whose sounds are Ogg", "ms", with_ogg.median(), bare.median(), "the same", allowed_ms});
}

void still_screen(benchmark::State& state, Report& report) {
    std::vector<double> ours;
    while (state.KeepRunningBatch(state.max_iterations)) {
        ours = probe(fmt::format("game-window still {}", state.max_iterations));
    }
    const double bare = probe(fmt::format("{} idle {}", bare_window(), state.max_iterations)).at(0);
    report.add(state, "frames", {"still game screen: frames drawn", "", ours.at(1), 0, "none", 0});
    report.add(
        state, "cpu_percent",
        {"  share of a core, with the music playing", "%", ours.at(0), bare, "an SDL window playing silence", 1});
    report.add(state, "menu_cpu_percent",
               {"menu at rest, its Start button bouncing: share of a core", "%", ours.at(2), bare, "the same", 2});
}

void memory(benchmark::State& state, Report& report) {
    constexpr double allowed_mb = 40;
    constexpr double flat_mb = 1;

    const host::TemporaryDirectory folder;
    const auto tape = folder.path() / "tape";
    record_games(state, tape);
    const auto peaks = probe(fmt::format("game-window replay < '{}'", tape.string()));
    const double bare = probe(bare_window() + " peak").at(0);
    report.add(state, "peak_mb",
               {"peak memory over a game", "MB", peaks.at(0), bare, "a bare SDL window", bare + allowed_mb});
    const double with_picture = probe(bare_window() + " peak \"$BIN\"/../resources/menu/button_start.png").at(0);
    report.add(state, "peak_mb",
               {"  the same", "MB", peaks.at(0), with_picture, "that window once it has drawn a button"});
    report.add(state, "last_peak_mb",
               {fmt::format("  over {} games", peaks.size()), "MB", peaks.back(), peaks.at(0), "the first game",
                peaks.at(0) + flat_mb});
}

}  // namespace bench
