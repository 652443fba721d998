/*
 * Fills a cake with 200 decorations and 30 candles, keeps rockets in the air, and times the frames
 * that follow. Stepping and flattening the stage is set against copying the finished draw list;
 * handing that list to the driver and rasterising it are set against the same quads sent by SDL's
 * own calls. A second party goes through the same steps on the processor, so that the two back
 * ends can be compared. Both parties are built up before the measured loop, and the rows are added
 * to the report after it.
 */
#include "allocations.hpp"
#include "benchmarks.hpp"
#include "game/steps.hpp"
#include "host/gpu/sdl_blend.hpp"
#include "host/gpu/sdl_graphics.hpp"
#include "measure.hpp"
#include "watched_party.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int decoration_count = 200;
constexpr int flame_count = 30;
constexpr int rocket_count = 3;
constexpr auto confetti_shower = 3s;
constexpr int frames_between_drawings = 12;
constexpr double allowed_over_sdl = 1.25;
constexpr double allowed_on_processor = 0.6;

/// Each is another than the one before, so that no two can share a batch.
void decorate(WatchedParty& party, const game::Records& items, int count) {
    // The engine's own generator is used, so placing items also moves on the random numbers that
    // the game draws later. The list must not be empty, as its size is the divisor below.
    engine::Random& random = party.engine.random;
    for (int i = 0; i < count; ++i) {
        party.place(items[i % items.size()]->name,
                    {party.on_cake(random.between(-120, 120), random.between(-160, -20))});
    }
}

void keep_rockets_flying(WatchedParty& party) {
    party.press("button_fireworks", rocket_count);
    party.forget_events();
}

void celebrate(WatchedParty& party) {
    party.start_game();
    party.choose_layers();
    game::Records decorations;
    game::Records candles;
    for (const game::Record* header : party.catalogue.headers(game::step::decorations)) {
        for (const game::Record* item : party.catalogue.items(*header)) {
            (item->is_candle() ? candles : decorations).push_back(item);
        }
    }
    decorate(party, decorations, decoration_count);
    decorate(party, candles, flame_count);
    party.press("button_next", 2);
    // The draw list is built at each step here too, so the first measured frame is not the first
    // to build one.
    for (engine::Duration waited{}; waited < confetti_shower; waited += frame_time) {
        keep_rockets_flying(party);
        party.wait(frame_time);
        party.engine.stage.flatten(party.viewport());
    }
    party.draw();
    // Each candle should show one glow. The program's main makes a failed expectation throw, so a
    // party that came out wrong ends the run instead of being measured.
    EXPECT_EQ(party.leaves("candle-glow_1.png").size(), flame_count);
}

/// A finished draw list as SDL's own calls, with nothing left to work out.
class StraightToSdl {
public:
    StraightToSdl(const engine::DrawList& list, const host::SdlGraphics& graphics) {
        for (const engine::Vertex& vertex : list.vertices) {
            const auto [r, g, b, a] = vertex.color;
            vertices_.push_back({{vertex.x, vertex.y}, {r, g, b, a}, {vertex.u, vertex.v}});
        }
        // Each quad is four vertices in a row and becomes two triangles that share a diagonal: the
        // second quad, with first at 4, gives 4, 5, 6 and 4, 6, 7.
        for (int first = 0; first < std::ssize(vertices_); first += 4) {
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        for (const auto& batch : list.batches) {
            calls_.push_back(
                {graphics.find(batch.texture), host::to_sdl(batch.blend), static_cast<int>(batch.quad_count)});
        }
    }

    void submit(SDL_Renderer* renderer) const {
        SDL_RenderClear(renderer);
        const SDL_Vertex* vertices = vertices_.data();
        for (const auto& [texture, blend, quads] : calls_) {
            // SDL takes the blend mode from the texture, or from the renderer where there is no
            // texture.
            texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
            // The vertex pointer moves on with each call, so each can use the index array from its
            // beginning. With batches of 2 and 3 quads, the second call starts at vertex 8 and
            // reads 12 vertices through the first 18 indices. This needs the batches in the order
            // of their vertices.
            SDL_RenderGeometry(renderer, texture, vertices, 4 * quads, indices_.data(), 6 * quads);
            vertices += 4 * quads;
        }
        // SDL may queue the calls above; without the flush, the stopwatch could stop before the
        // driver had been given them.
        SDL_RenderFlush(renderer);
    }

private:
    struct Call {
        // Borrowed from the graphics, and not destroyed here.
        SDL_Texture* texture;
        SDL_BlendMode blend;
        int quads;
    };

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Call> calls_;
};

struct DrawTimes {
    Samples submitted;
    Samples rasterised;

    // One stopwatch serves both readings, so the rasterised time includes the submission: 2 ms to
    // submit and 5 more to rasterise are kept as 2 and 7.
    void measure(WatchedParty& party, auto submit) {
        const Stopwatch watch;
        submit();
        submitted.add(watch.ms());
        party.rasterise();
        rasterised.add(watch.ms());
    }
};

}  // namespace

// The back end passed in is ignored, since the parties for both are made here.
void busy_celebration(benchmark::State& state, Report& report, BackEnd /*back_end*/) {
    WatchedParty party("android-phone");
    celebrate(party);
    // The same party, drawn by the processor.
    WatchedParty processor("android-phone", host::Renderer::cpu);
    celebrate(processor);

    Samples updates, copies, allocations;
    DrawTimes ours, straight, on_processor;
    // Kept outside the loop, so that later copies can reuse its storage and the floor is mostly
    // the copying itself.
    engine::DrawList copy;
    for (int frame = 0; state.KeepRunning(); ++frame) {
        keep_rockets_flying(party);
        keep_rockets_flying(processor);
        // The processor's party advances in each frame, drawn or not, to stay in step with the
        // other. It does so before the count is read, so its allocations are not charged to the
        // measured update.
        processor.engine.advance(frame_time);
        const std::size_t allocated = allocation_count();
        const Stopwatch update;
        party.engine.advance(frame_time);
        const engine::DrawList& list = party.engine.stage.flatten(party.viewport());
        const double update_ms = update.ms();
        // Read before any sample is stored, as storing one can itself allocate.
        const auto allocated_in_frame = static_cast<double>(allocation_count() - allocated);
        updates.add(update_ms);
        // A frame is steady unless a rocket bursts in it.
        if (party.sounds().empty()) {
            allocations.add(allocated_in_frame);
        }

        const Stopwatch copying;
        copy = list;
        copies.add(copying.ms());

        // Frame 0 is always drawn, so even a quick run of 5 frames has one sample of each drawing;
        // 480 frames give 40.
        if (frame % frames_between_drawings == 0) {
            // The calls are worked out before any stopwatch starts. The cast throws std::bad_cast
            // if the party is drawn by anything but SDL's graphics.
            const StraightToSdl calls(copy, dynamic_cast<const host::SdlGraphics&>(party.graphics));
            party.draw();  // or whichever came first would find the caches cold
            ours.measure(party, [&] { party.submit(); });
            straight.measure(party, [&] { calls.submit(&party.renderer()); });
            processor.draw();
            on_processor.measure(processor, [&] { processor.submit(); });
        }
    }

    state.counters["quads"] = static_cast<double>(copy.vertices.size()) / 4;
    // The member pointer picks the same reading from both sets of times. A floor of 4 ms makes the
    // target 5 ms.
    const auto add_drawn = [&](const char* counter, const char* what, Samples DrawTimes::*times) {
        const double floor = (straight.*times).median();
        report.add(
            state, counter,
            {what, "ms", (ours.*times).median(), floor, "the same quads straight to SDL", allowed_over_sdl * floor});
    };
    report.add(state, "update_ms",
               {"busy celebration: update and draw list, median", "ms", updates.median(), copies.median(),
                "copying the finished list", 0.5});
    // With 480 samples the share falls on index 475 of the sorted values, which leaves four above
    // it; with 5 it is the largest.
    report.add(state, "update_p99_ms",
               {"  99th percentile", "ms", updates.quantile(0.99), copies.quantile(0.99), "the same", 0.5});
    // The target is zero, so a single allocation in one steady frame misses it.
    report.add(state, "allocations", {"  most allocations in a steady frame", "", allocations.most(), 0, "none", 0});
    add_drawn("submitted_ms", "the same frame handed to the driver", &DrawTimes::submitted);
    add_drawn("rasterised_ms", "  and rasterised", &DrawTimes::rasterised);
    const double on_gpu = ours.rasterised.median();
    // The GL time is the floor, but the target lies below it: at 10 ms there, the processor may
    // take 6.
    report.add(state, "processor_ms",
               {"  the same frame drawn by the processor", "ms", on_processor.rasterised.median(), on_gpu,
                "the GL back end, rasterised", allowed_on_processor * on_gpu});
}

}  // namespace bench
