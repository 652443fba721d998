#pragma once

#include "engine/kits/particle_type.hpp"

/// What flies about at the celebration.
namespace game::particle_types {

engine::ParticleType crumbs();
engine::ParticleType rocket();
engine::ParticleType stars_and_smoke();
engine::ParticleType explosion();
engine::ParticleType confetti();

}  // namespace game::particle_types
