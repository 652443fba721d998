#include "game/candles.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "game/widgets.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Point;

// From the tip of the wick.
constexpr Point glow_offset{0, -7};
constexpr Point flame_offset{0, -3};
constexpr double flame_alpha = 0.5;

constexpr auto flicker_period = 200ms;
constexpr auto flicker_time = 190ms;
constexpr auto glow_period = 2000ms;
constexpr auto glow_time = 1980ms;
constexpr auto light_fade_time = 800ms;

constexpr Point smoke_offset{0, -10};  // from the glow
constexpr double puff_rise = 10;
constexpr double wisp_rise = 25;

/// A mirrored candle has its wick on the other side, and its flame must burn on that wick, not beside it.
Point wick_of(const PlacedObject& candle) {
    const Record& record = *candle.record;
    return candle.picture->position() +
           Point{record.candle_x_offset * candle.picture->scale().x, -record.out_image_size.height};
}

}  // namespace

Candles::Candles(engine::Engine& engine, shell::Sounds& sounds, Room& room)
    : engine_(engine), sounds_(sounds), room_(room) {}

void Candles::light_candles(std::span<const PlacedObject> placed) {
    std::size_t count = 0;
    for (const PlacedObject& object : placed) {
        if (object.record->is_candle()) {
            light(count++, wick_of(object));
        }
    }
    slots_.resize(count);
    if (count > 0) {
        fade_light(1);
        flicker_ = engine_.scheduler.every(flicker_period, [this] { flicker(); });
        glow_ = engine_.scheduler.every(glow_period, [this] { glow(); });
        frames_ = engine_.bus.listen<engine::FrameEvent>([this](const auto&) { show_flames(); });
    }
}

void Candles::light(std::size_t number, Point wick) {
    slots_.resize(std::max(slots_.size(), number + 1));
    Slot& slot = slots_[number];
    slot.glow = {add_picture(room_.cake, "candle-glow_1.png", {49, 49}, wick + glow_offset)};
    slot.glow.picture->on_touch([this, number](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began) {
            sounds_.playSound(shell::SoundName::blow);
            blow_flame(slots_[number]);
        }
        return true;
    });
    for (Animated& flame : slot.flames) {
        flame = {add_picture(room_.cake, "candle-fire_1.png", {7, 18}, wick + flame_offset), {.alpha = flame_alpha}};
        flame.show(0);
    }
}

void Candles::blow_all() {
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) {
        if (slot->glow.picture) {
            blow_flame(*slot);
        }
    }
}

void Candles::snuff() {
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) {
        if (slot->glow.picture) {
            put_out(*slot);
        }
    }
    stop_timers();
    light_fade_.cancel();
    room_.candle_light.set_alpha(0);
}

int Candles::lit_count() const {
    return static_cast<int>(std::ranges::count_if(slots_, [](const Slot& slot) { return bool(slot.glow.picture); }));
}

void Candles::blow_flame(Slot& slot) {
    put_out(slot);
    if (lit_count() == 0) {
        stop_timers();
        fade_light(0);
        if (on_last_flame_out) {
            on_last_flame_out();
        }
    }
}

void Candles::put_out(Slot& slot) {
    const Point position = slot.glow.picture->position() + smoke_offset;
    const double side = engine_.random.integer(0, 1) == 0 ? -1 : 1;
    slot = {.smoke = {add_puff("smoke_11.png", position, side, puff_rise),
                      add_puff("smoke_12.png", position, side, wisp_rise)}};
}

engine::Image& Candles::add_puff(std::string_view file, Point position, double side, double rise) {
    auto& puff = add_picture(room_.smoke, file, {37, 39}, position);
    puff.set_scale({side, 1});
    const double scale = random_percent(10, 100);
    puff.animate({.time = engine::Duration(engine_.random.integer(100, 1000)),
                  .y = position.y - rise,
                  .x_scale = scale * side,
                  .y_scale = scale,
                  .alpha = 0,
                  .on_complete = [&puff] { puff.remove(); }})
        .detach();
    return puff;
}

void Candles::stop_timers() {
    flicker_.cancel();
    glow_.cancel();
    frames_.cancel();
}

void Candles::flicker() {
    flickered_at_ = engine_.scheduler.now();
    for (Slot& slot : slots_) {
        for (Animated& flame : slot.flames) {
            if (flame.picture) {
                flame.head_for({.scale = random_percent(80, 110), .alpha = flame_alpha});
            }
        }
    }
}

void Candles::glow() {
    glowed_at_ = engine_.scheduler.now();
    for (Slot& slot : slots_) {
        if (slot.glow.picture) {
            slot.glow.head_for({.scale = random_percent(100, 110), .alpha = random_percent(50, 100)});
        }
    }
}

void Candles::show_flames() const {
    const engine::Duration now = engine_.scheduler.now();
    for (const Slot& slot : slots_) {
        slot.glow.show((now - glowed_at_) / glow_time);
        for (const Animated& flame : slot.flames) {
            flame.show((now - flickered_at_) / flicker_time);
        }
    }
}

void Candles::Animated::show(double progress) const {
    if (engine::Image* image = picture.get()) {
        progress = std::min(progress, 1.0);
        image->set_scale(std::lerp(from.scale, to.scale, progress));
        image->set_alpha(std::lerp(from.alpha, to.alpha, progress));
    }
}

double Candles::random_percent(int low, int high) {
    return engine_.random.integer(low, high) / 100.0;
}

void Candles::fade_light(double alpha) {
    light_fade_ = room_.candle_light.animate({.time = light_fade_time, .alpha = alpha});
}

}  // namespace game
