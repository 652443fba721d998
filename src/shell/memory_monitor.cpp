/*
 * Samples the heap and the textures into two gauges and reports them as a log line, on request or
 * per frame, or on a panel. Every report measures first and uses the same gauges, so the highest
 * values cover all samples since the object was made, and stopping a report does not reset them.
 * The logging and the panel run independently of each other; with both on, a frame is measured
 * twice.
 */
#include "shell/memory_monitor.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <fmt/core.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr double bytes_per_mb = 1024 * 1024;
constexpr double panel_height = 26;
constexpr double high_column = 110;
constexpr double frame_rate_column = 230;

/// 0 where the C library does not tell.
std::size_t heap_bytes() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    // The C library counts blocks mapped straight from the system apart from those in its arenas,
    // so the two are added.
    return heap.uordblks + heap.hblkhd;
#else
    return 0;
#endif
}

engine::Text& add_figure(engine::Group& panel, engine::Point at) {
    auto& text = panel.add_at<engine::Text>(at, "", engine::TextStyle{.size = 8, .color = {0, 1, 0}});
    text.set_anchor(engine::anchor::top_left);
    return text;
}

}  // namespace

void MemoryMonitor::Gauge::set(std::size_t bytes) {
    now = static_cast<double>(bytes) / bytes_per_mb;
    high = std::max(high, now);
}

void MemoryMonitor::measure() {
    // Trimming comes first, so that textures nobody uses raise neither the current figure nor the
    // highest one.
    engine_.stage.textures().trim();
    heap_.set(heap_bytes());
    textures_.set(engine_.stage.textures().bytes_in_use());
}

std::string MemoryMonitor::memUsage(std::string_view prefix) {
    measure();
    std::string line = fmt::format("{}| MEM: {:.8f} - high: {:.8f} | TEX: {:.6f} - high: {:.6f} |", prefix, heap_.now,
                                   heap_.high, textures_.now, textures_.high);
    engine_.device.log(line);
    return line;
}

void MemoryMonitor::monitorMem(bool stop) {
    // The assignment replaces the former subscription, so a second start does not double the
    // lines.
    monitor_ =
        stop ? engine::Subscription() : engine_.bus.listen<engine::FrameEvent>([this](const auto&) { memUsage(); });
}

void MemoryMonitor::displayMemUsage(bool stop) {
    // The old panel goes in either case: a repeated call builds a new one for the present visible
    // area instead of stacking a second.
    panel_ = {};
    if (stop) {
        return;
    }
    const engine::Rect visible = engine_.screen.visible();
    engine::Group& panel = engine_.stage.root().add_at<engine::Group>({visible.left, visible.top});
    panel_ = panel;
    panel.add<engine::Rectangle>(engine::Size{visible.width(), panel_height}, engine::Color{0, 0, 0, 0.5})
        .set_anchor(engine::anchor::top_left);

    constexpr double left = 4;
    constexpr double upper = 2;
    constexpr double lower = 13;
    const std::array texts{&add_figure(panel, {left, upper}), &add_figure(panel, {high_column, upper}),
                           &add_figure(panel, {left, lower}), &add_figure(panel, {high_column, lower}),
                           &add_figure(panel, {frame_rate_column, upper})};
    // The panel owns the listener because `texts` holds bare pointers to the panel's children: the
    // two have to end together.
    panel.own(engine_.bus.listen<engine::FrameEvent>([this, texts](const engine::FrameEvent& frame) {
        measure();
        texts[0]->set_text(fmt::format("MEM: {:.8f}", heap_.now));
        texts[1]->set_text(fmt::format("high: {:.8f}", heap_.high));
        texts[2]->set_text(fmt::format("TEX: {:.8f}", textures_.now));
        texts[3]->set_text(fmt::format("high: {:.8f}", textures_.high));
        // A frame of no length would divide by zero, so the last figure stays. A frame of 0.02 s
        // shows 50.
        if (frame.elapsed > 0s) {
            texts[4]->set_text(fmt::format("FPS: {:.0f}", 1s / frame.elapsed));
        }
    }));
}

}  // namespace shell
