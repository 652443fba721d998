#pragma once

#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "game/cake.hpp"
#include "shell/sounds.hpp"

namespace game {

/// The flames on the cake's candles and the light that they fill the room with. A touch blows a flame out.
class Candles {
public:
    Candles(engine::Engine& engine, shell::Sounds& sounds, Room& room);

    /// A flame on every candle among `placed`, in place of any that burn.
    void light_candles(std::span<const PlacedObject> placed);
    /// Every flame goes up in smoke, without a sound.
    void blow_all();
    /// The same, but the room is plain at once and nobody is told.
    void snuff();
    [[nodiscard]] int lit_count() const;

    std::function<void()> on_last_flame_out;

private:
    struct Look {
        double scale = 1;
        double alpha = 1;
    };
    /// A picture that goes from one look to the next. Transitions would be made anew for every flame at every flicker.
    struct Animated {
        void head_for(Look next) { from = std::exchange(to, next); }
        void show(double progress) const;

        engine::Owned<engine::Image> picture;
        Look from;
        Look to = from;
    };
    struct Slot {
        Animated glow;
        std::array<Animated, 2> flames;
        std::array<engine::Owned<engine::Image>, 2> smoke;
    };

    void light(std::size_t number, engine::Point wick);
    void blow_flame(Slot& slot);
    void put_out(Slot& slot);
    engine::Image& add_puff(std::string_view file, engine::Point position, double side, double rise);
    void stop_timers();
    void flicker();
    void glow();
    void show_flames() const;
    double random_percent(int low, int high);
    void fade_light(double alpha);

    engine::Engine& engine_;
    shell::Sounds& sounds_;
    Room& room_;
    std::vector<Slot> slots_;
    engine::Timer flicker_;
    engine::Timer glow_;
    engine::Duration flickered_at_{};
    engine::Duration glowed_at_{};
    engine::Subscription frames_;
    engine::Transition light_fade_;
};

}  // namespace game
