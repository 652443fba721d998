/*
 * Times how soon the game answers a tap, in one benchmark that opens pop-up pages and chooses
 * layers step by step and one that eats a cake bite by bite. Both drive a WatchedParty and take
 * their figures from answer_ms, which ends at submit; waiting for the pixels is timed apart or
 * left untimed. Samples gather over the iterations and are reported after the loop, against SDL
 * loading the new pictures or, for bites, against the first few.
 */
#include <SDL_image.h>
#include <fmt/core.h>
#include <set>

#include "benchmarks.hpp"
#include "game/steps.hpp"
#include "measure.hpp"
#include "watched_party.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr double allowed_ms = 16;

/// The time from a tap until the frame that shows its effect is with the driver.
double answer_ms(WatchedParty& party, engine::Point point) {
    const Stopwatch watch;
    party.tap(point);
    party.engine.advance(frame_time);
    party.submit();
    return watch.ms();
}

std::set<std::string> files_shown(const WatchedParty& party) {
    std::set<std::string> files;
    for (const engine::Leaf& leaf : party.engine.stage.leaves()) {
        files.insert(leaf.file);
    }
    return files;
}

/// What SDL alone takes to make a picture ready to draw: a texture, or for the processor its decoded pixels.
double load_ms(WatchedParty& party, const std::string& file) {
    const auto path = party.device.directories().resources / party.resource_name(file);
    // The path is resolved before the watch starts, so looking for an -hd file is not timed;
    // freeing the picture is.
    const Stopwatch watch;
    if (party.back_end == BackEnd::gpu) {
        SDL_DestroyTexture(IMG_LoadTexture(&party.renderer(), path.c_str()));
    } else {
        SDL_FreeSurface(IMG_Load(path.c_str()));
    }
    return watch.ms();
}

/// Taps that bring new pictures onto the screen.
struct Taps {
    Samples submitted, loads, rasterised, redraws;

    void measure(WatchedParty& party, const std::string& button) {
        const engine::Point point = party.leaf(button).box.centre();
        const auto before = files_shown(party);
        // Brings the screen up to date first, so that work left from earlier steps is not charged
        // to this tap.
        party.draw();

        // Runs on through answer_ms, so the rasterised sample includes the submitted one: 5 ms to
        // submit and 3 more to rasterise give 8. On the processor rasterise returns at once, and
        // the two nearly agree.
        const Stopwatch watch;
        submitted.add(answer_ms(party, point));
        party.rasterise();
        rasterised.add(watch.ms());

        const Stopwatch redraw;
        party.draw();
        redraws.add(redraw.ms());
        double load = 0;
        for (const std::string& file : files_shown(party)) {
            // Pictures shown before the tap count as zero: with a.png before and a.png and b.png
            // after, b.png alone is loaded.
            load += file.empty() || before.contains(file) ? 0 : load_ms(party, file);
        }
        loads.add(load);
    }

    void add_to(Report& report, benchmark::State& state, const std::string& counter, const std::string& what) const {
        report.add(
            state, counter + "_ms",
            {what + ", median", "ms", submitted.median(), loads.median(), "SDL loading the new pictures", allowed_ms});
        report.add(state, counter + "_worst_ms",
                   {"  worst", "ms", submitted.most(), loads.most(), "the same", allowed_ms});
        report.add(
            state, counter + "_rasterised_ms",
            {"  median, and rasterised", "ms", rasterised.median(), redraws.median(), "drawing that frame again"});
    }
};

/// Opens a header and turns all its pages. Of layers, it then chooses each in turn.
void browse(WatchedParty& party, const game::Record& header, Taps& pages, Taps& layers) {
    party.find_header(header.name);
    pages.measure(party, header.image_file_name);
    while (party.offers("menu_next")) {
        pages.measure(party, "menu_next_11.png");
    }
    party.press("menu_close");
    for (const game::Record* item : party.catalogue.items(header)) {
        if (item->is_out_image_fixed) {
            party.find_item(item->name);
            layers.measure(party, item->image_file_name);
        }
    }
}

}  // namespace

void pop_ups(benchmark::State& state, Report& report, BackEnd back_end) {
    WatchedParty party{std::string(host::default_device), back_end};
    party.start_game();

    Taps pages, layers;
    int step = game::step::dough;
    std::optional<int> shape;
    for ([[maybe_unused]] auto each_step : state) {
        // Has to look at step before the call below raises it for the next iteration.
        const bool follows_shape = step == game::step::icing || step == game::step::tier_icing;
        const game::Records headers = party.catalogue.headers(step++, follows_shape ? shape : std::nullopt);
        for (const game::Record* header : headers) {
            browse(party, *header, pages, layers);
        }
        // Carried into the next iteration, where the icing steps filter their headers by it. Needs
        // a header in this step and an item in its last header.
        shape = party.catalogue.items(*headers.back()).back()->shape;
        party.press("button_next");
    }
    pages.add_to(report, state, "page", "opening a pop-up page");
    layers.add_to(report, state, "layer", "choosing a layer");
}

void bites(benchmark::State& state, Report& report, BackEnd back_end) {
    WatchedParty party{std::string(host::default_device), back_end};
    party.start_game();
    party.choose_layers();
    party.press("button_next", 2);
    party.wait(20s);  // for the confetti to fall

    // One bite is too short to time, so the first few stand for the first, and the last few for the last.
    const auto few = std::min<benchmark::IterationCount>(15, state.max_iterations / 2);
    // Of 100 bites, numbers 0 to 14 and 85 to 99 are timed; of 20, few is 10, and the halving
    // keeps both groups from overlapping.
    Samples first, last;
    engine::Random& random = party.engine.random;
    for (benchmark::IterationCount eaten = 0; state.KeepRunning(); ++eaten) {
        const engine::Point point = party.on_cake(random.between(-120, 120), random.between(-160, 0));
        if (eaten < few || eaten >= state.max_iterations - few) {
            // The bites in between are tapped without a draw, so what they left is drawn before
            // the watch starts.
            party.draw();
            (eaten < few ? first : last).add(answer_ms(party, point));
            party.rasterise();
        } else {
            party.tap(point);
        }
        party.wait(500ms);
        party.forget_events();
    }
    // Shows that every tap left its bite on the cake; a miss would have timed a frame with nothing
    // new.
    EXPECT_EQ(std::ssize(party.leaves("eat_shape.png")), state.max_iterations);
    report.add(state, "last_ms",
               {fmt::format("bite number {}", state.max_iterations), "ms", last.median(), first.median(),
                "the first bite", 2 * first.median()});
}

}  // namespace bench
