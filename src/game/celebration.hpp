#pragma once

#include "engine/kits/particles.hpp"
#include "game/candles.hpp"
#include "game/eat_module.hpp"
#include "game/fireworks.hpp"

namespace game {

/// The last step: candles, fireworks and confetti, and then the eating.
class Celebration {
public:
    Celebration(shell::Shell& shell, Room& room, const Cake& cake, engine::Object& blow_button);

    /// Particles move only after this, until the next stop.
    void start_particle_update() { particles_.start_auto_update(); }
    void start();
    /// Ends all of it at once and in silence, and makes the cake whole again.
    void stop();

    void launch_rocket() { fireworks_.launch_rocket(); }
    /// Blows the candles out, or lights them again when none burns.
    void press_blow();

private:
    void setup_eat_particles();
    void start_confetti();
    void light_candles();
    void start_eating();
    bool eat_touch(const engine::TouchEvent& event);

    shell::Shell& shell_;
    Room& room_;
    const Cake& cake_;
    engine::Object& blow_button_;
    engine::Particles particles_;
    Fireworks fireworks_;
    Candles candles_;
    EatModule eating_;
    engine::Ref<engine::Emitter> crumbs_;
    bool blow_busy_ = false;  ///< from the last flame going out until the cake invites a bite
};

}  // namespace game
