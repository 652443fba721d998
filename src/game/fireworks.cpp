/*
 * Sends rockets up from one emitter and bursts each where its particle ends, using the burst
 * emitters in turn. The launcher's end-of-particle callback joins the two halves: launch_rocket
 * counts a rocket in and burst counts it out. setup_fireworks has to run first, since without a
 * launcher a launch does nothing.
 */
#include "game/fireworks.hpp"

#include "game/particle_types.hpp"

namespace game {
namespace {

using engine::Color;
using engine::Point;

constexpr int most_in_flight = 3;
constexpr Point launch_point{160, 480};
constexpr double most_tilt = 15;
constexpr Point burst_offset{0, -30};  // from a rocket's middle towards its head
constexpr double downwards = 180;
constexpr int clouds_per_burst = 3;
constexpr int sparks_per_burst = 25;
constexpr int launch_channel = 10;
constexpr int first_burst_channel = 11;

Color any_color(engine::Random& random) {
    const auto channel = [&] { return random.integer(0, 255) / 255.0; };
    return {channel(), channel(), channel()};
}

Color light_color(engine::Random& random) {
    const auto channel = [&] { return random.between(128, 256) / 255; };
    return {channel(), channel(), channel()};
}

}  // namespace

Fireworks::Fireworks(engine::Random& random, const shell::Sounds& sounds, engine::Particles& particles,
                     engine::Group& group)
    : random_(random),
      particles_(particles),
      group_(group),
      launch_sound_(sounds.load("fireworks_launch")),
      burst_sound_(sounds.load("fireworks_explode")) {}

void Fireworks::setup_fireworks() {
    // The count starts again with the new launcher, so rockets left from an earlier set-up take up
    // no places.
    in_flight_ = 0;
    next_explosion_ = 0;
    launcher_ = particles_.create_emitter(group_, launch_point);
    launcher_->attach(particle_types::rocket(), {.rate = 1});
    launcher_->set_sound(launch_sound_, launch_channel);
    launcher_->on_particle_end = [this](Point position) { burst(position); };
    // The explosions get channels 11, 12 and 13, apart from the launcher's 10, so the sound of one
    // burst need not cut off another.
    for (int channel = first_burst_channel; auto& explosion : explosions_) {
        explosion = particles_.create_emitter(group_, group_.stage().screen().centre(), downwards);
        explosion->attach(particle_types::stars_and_smoke(), {.rate = clouds_per_burst});
        explosion->attach(particle_types::explosion(), {.rate = sparks_per_burst});
        explosion->set_sound(burst_sound_, channel++);
    }
}

void Fireworks::launch_rocket() {
    if (!launcher_ || in_flight_ >= most_in_flight) {
        return;
    }
    ++in_flight_;
    launcher_->set_start_color("Rocket", light_color(random_));
    launcher_->set_aim(random_.between(-most_tilt, most_tilt));
    launcher_->start();
    launcher_->to_front();
}

void Fireworks::burst(Point position) {
    engine::Emitter& explosion = *explosions_[next_explosion_];
    // Goes round the array as 0, 1, 2, 0, so a burst reuses the emitter that has waited longest.
    next_explosion_ = (next_explosion_ + 1) % explosions_.size();
    explosion.set_start_color("StarsAndSmoke", any_color(random_));
    explosion.set_start_color("Explosion", any_color(random_));
    explosion.set_source(position + burst_offset);
    explosion.start();
    explosion.to_front();
    --in_flight_;
}

}  // namespace game
