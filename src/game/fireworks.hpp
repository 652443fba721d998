#pragma once

#include <array>
#include <cstddef>

#include "engine/kits/particles.hpp"
#include "shell/sounds.hpp"

namespace game {

/// Rockets, each of which bursts where it ends.
class Fireworks {
public:
    Fireworks(engine::Random& random, const shell::Sounds& sounds, engine::Particles& particles, engine::Group& group);

    /// Makes the emitters, which last until the particles' clean-up.
    void setup_fireworks();
    /// Does nothing while three are in flight.
    void launch_rocket();

private:
    void burst(engine::Point position);

    engine::Random& random_;
    engine::Particles& particles_;
    engine::Group& group_;
    engine::Sound launch_sound_;
    engine::Sound burst_sound_;
    engine::Ref<engine::Emitter> launcher_;
    std::array<engine::Ref<engine::Emitter>, 3> explosions_;
    std::size_t next_explosion_ = 0;
    int in_flight_ = 0;
};

}  // namespace game
