/*
 * Describes five kinds of particle as data, each function returning a new value with no shared
 * state. The names are keys: Fireworks sets start colours by "Rocket", "StarsAndSmoke" and
 * "Explosion", so a renamed type must be renamed there too. The designated initialisers have to
 * follow the order in which the engine declares the fields.
 */
#include "game/particle_types.hpp"

#include <fmt/core.h>

namespace game::particle_types {
namespace {

using namespace std::chrono_literals;

// About -0.39 on a scale from 0 to 1. Being negative it darkens the particle, and with additive
// drawing a darker colour adds less light.
constexpr double burning_out = -100.0 / 255;
constexpr int confetti_pictures = 18;

std::vector<std::string> confetti_files() {
    std::vector<std::string> files;
    // The files are numbered from 1, so this gives confetti1.png to confetti18.png, and a picture
    // must exist for each number.
    for (int number = 1; number <= confetti_pictures; ++number) {
        files.push_back(fmt::format("confetti{}.png", number));
    }
    return files;
}

}  // namespace

engine::ParticleType crumbs() {
    return {.name = "Eat",
            .pictures = {"colored_dot_1.png", "colored_dot_2.png", "colored_dot_1.png"},
            .size = {10, 10},
            .speed = {45, 10},
            .direction_spread = 360,
            .fade_out_speed = -0.2,
            .fade_out_delay = 150ms,
            .scale = {0.3, 0.3},
            .scale_in_speed = 0.1,
            .rotation_spread = 360,
            .rotation_change = 45,
            .life = 250ms,
            .removed_off_screen = true,
            .follows_emitter_rotation = true};
}

// Fireworks bursts a rocket where its particle ends, so changing the life or the speed also moves
// the bursts. The spread comes on top of the tilt that launch_rocket picks.
engine::ParticleType rocket() {
    return {.name = "Rocket",
            .pictures = {"rocket.png"},
            .size = {16, 128},
            .speed = {175, 50},
            .direction_spread = 15,
            .alpha = {0, 0.25},
            .fade_in_speed = 2,
            .fade_out_speed = -3,
            .fade_out_delay = 1000ms,
            .scale = {0.01, 0.25},
            .scale_in_speed = 0.75,
            .life = 2000ms,
            .removed_off_screen = true,
            .follows_emitter_rotation = true,
            .additive = true,
            .color = engine::Color::from_bytes(255, 128, 0)};
}

// No colour is set here, because burst gives this type and the explosion a random one before every
// start.
engine::ParticleType stars_and_smoke() {
    return {.name = "StarsAndSmoke",
            .pictures = {"stars.png"},
            .size = {256, 256},
            .speed = {10, 10},
            .direction_spread = 360,
            .alpha = {0, 0.25},
            .fade_in_speed = 2,
            .fade_out_speed = -0.75,
            .fade_out_delay = 500ms,
            .scale = {0.45, 0.15},
            .scale_in_speed = 0.1,
            .weight = 0.01,
            .rotation_spread = 360,
            .life = 4000ms,
            .removed_off_screen = true,
            .additive = true,
            .color_change = burning_out};
}

engine::ParticleType explosion() {
    return {.name = "Explosion",
            .pictures = {"explosion.png"},
            .size = {128, 128},
            .speed = {65, 65},
            .speed_change = -1,
            .direction_spread = 330,
            .alpha = {0, 0.25},
            .fade_in_speed = 2,
            .fade_out_speed = -0.85,
            .fade_out_delay = 500ms,
            .scale = {0.01, 0.2},
            .scale_in_speed = 0.5,
            .rotation_spread = 360,
            .turns_with_motion = true,
            .emission_radius = 30,
            .life = 4000ms,
            .removed_off_screen = true,
            .additive = true,
            .color_change = burning_out};
}

// Fading starts at 10 of the 12 seconds, so the pieces stay solid for most of their fall. Unlike
// the other types, this one does not ask for removal off screen.
engine::ParticleType confetti() {
    return {.name = "Confettes",
            .pictures = confetti_files(),
            .size = {32, 32},
            .speed = {55, 5},
            .speed_change = 0.05,
            .direction_spread = 90,
            .fade_in_speed = 2,
            .fade_out_speed = -1,
            .fade_out_delay = 10000ms,
            .scale = {1, 0.5},
            .weight = 0.01,
            .rotation_spread = 45,
            .rotation_change = 40,
            .emission_shape = engine::EmissionShape::line,
            .emission_radius = 240,
            .life = 12000ms};
}

}  // namespace game::particle_types
