#include <algorithm>
#include <fmt/core.h>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "benchmarks.hpp"
#include "measure.hpp"
#include "watched_party.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// Two frames at 60 Hz: a child feels a longer one.
constexpr double allowed_ms = 33;
constexpr auto phone = "android-phone";
constexpr auto start_button = "menu/button_start.png";

/// What a tap was, by the picture that it touched.
enum class Kind { start, back, home, open_puzzle, close_puzzle, other };

/// Whole games on a phone, each frame drawn as a window draws it: only what changed, and only when something did. A
/// frame's time runs from the first touch since the last frame, so it holds what the touches did.
class TimedParty : public WatchedParty {
public:
    explicit TimedParty(BackEnd back_end) : WatchedParty(phone, back_end) {
        on_touch = [this](engine::TouchPhase phase, engine::Point position) {
            if (phase == engine::TouchPhase::began) {
                if (kind_ && *kind_ != Kind::other && !framed_) {
                    // What it brings must not be charged to the next tap.
                    wait(frame_time);
                }
                end_tap();
                kind_ = kind_of(position);
                framed_ = false;
            }
            if (!watch_) {
                watch_.emplace();
            }
        };
    }

    /// The longest frame after each tap of a kind, until the next tap.
    std::map<Kind, Samples> longest;
    /// The first frame in which the menu shows again.
    Samples menu_again;

    void end_tap() {
        if (kind_ && framed_) {
            longest[*kind_].add(longest_);
        }
        kind_.reset();
        longest_ = 0;
    }

protected:
    void advance_frame(engine::Duration step) override {
        if (!watch_) {
            watch_.emplace();
        }
        WatchedParty::advance_frame(step);
        if (engine.stage.needs_drawing()) {
            engine.stage.draw(viewport());
            if (back_end == BackEnd::gpu) {
                SDL_RenderFlush(&renderer());
            }
        }
        const double ms = std::exchange(watch_, std::nullopt)->ms();
        longest_ = std::max(longest_, ms);
        framed_ = true;

        const bool menu_shows = shows(start_button);
        if (menu_shows && !menu_showed_) {
            menu_again.add(ms);
        }
        menu_showed_ = menu_shows;
    }

private:
    [[nodiscard]] Kind kind_of(engine::Point position) const {
        const auto leaves = engine.stage.leaves();
        const auto touched = std::find_if(leaves.rbegin(), leaves.rend(), [&](const engine::Leaf& leaf) {
            return leaf.box.contains(position) && leaf.kind != engine::Leaf::Kind::particle && !leaf.file.empty();
        });
        const std::string file = touched == leaves.rend() ? "" : touched->file;
        const bool in_puzzle =
            std::ranges::any_of(leaves, [](const engine::Leaf& leaf) { return leaf.file == "window_main_1.png"; });
        return file == start_button                            ? Kind::start
               : file == "button_back_11.png"                  ? Kind::back
               : file == "button_home_11.png"                  ? Kind::home
               : file == "button_minigame_11.png"              ? Kind::open_puzzle
               : in_puzzle && file.starts_with("menu_close_1") ? Kind::close_puzzle
                                                               : Kind::other;
    }

    std::optional<Stopwatch> watch_;
    std::optional<Kind> kind_;
    bool framed_ = false;
    double longest_ = 0;
    bool menu_showed_ = true;
};

}  // namespace

void taps(benchmark::State& state, Report& report, BackEnd back_end) {
    TimedParty party(back_end);
    party.wait(1s);
    for ([[maybe_unused]] auto game : state) {
        // Into the workshop and out again by its Back button, then a whole game and Home.
        party.start_game();
        party.press("button_back");
        party.wait(3s);
        party.play();
    }
    party.end_tap();

    // The target is the processor's: a graphics card draws such frames in much less, and Mesa's rasteriser far more.
    const std::optional<double> target = back_end == BackEnd::cpu ? std::optional(allowed_ms) : std::nullopt;
    const struct {
        Kind kind;
        const char* counter;
        const char* what;
    } rows[] = {
        {Kind::start, "start", "the Start button"},
        {Kind::back, "back", "the Back button"},
        {Kind::home, "home", "the Home button"},
        {Kind::open_puzzle, "open_puzzle", "opening the puzzle"},
        {Kind::close_puzzle, "close_puzzle", "closing the puzzle"},
        {Kind::other, "other_tap", "any other tap"},
    };
    for (const auto& [kind, name, what] : rows) {
        const Samples& frames = party.longest[kind];
        const std::string counter = name;
        report.add(state, counter + "_ms",
                   {fmt::format("longest frame after {}, median", what), "ms", frames.median(), 0, "", target});
        report.add(state, counter + "_worst_ms", {"  worst", "ms", frames.most(), 0, "", target});
    }
    report.add(state, "menu_again_ms",
               {"the first frame of the menu again, median", "ms", party.menu_again.median(), 0, "", target});
    report.add(state, "menu_again_worst_ms", {"  worst", "ms", party.menu_again.most(), 0, "", target});
}

}  // namespace bench
