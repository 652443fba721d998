#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/core/time.hpp"

namespace engine {

/// A value that each particle draws for itself.
struct Varied {
    double value = 0;
    double variation = 0;
};

enum class EmissionShape {
    disc,  ///< within the radius, the faster the further out
    line   ///< across the emitter's direction, the radius to each side
};

/// How one kind of particle looks and moves. Rates are per second; angles are degrees, clockwise from straight up.
///
/// A particle is thrown: it leaves at several times its speed and settles to that within a moment. It ends with its
/// life or when it has faded out.
struct ParticleType {
    std::string name;
    std::vector<std::string> pictures;  ///< of the resources; each particle takes one at random
    Size size;

    Varied speed;                 ///< in units; varies both ways
    double speed_change = 0;      ///< as a share of the present speed
    double direction_spread = 0;  ///< the whole width of the fan around the emitter's aim, which is filled evenly

    Varied alpha{1};  ///< varies upwards
    double fade_in_speed = 0;
    double fade_out_speed = 0;  ///< below 0; per two seconds
    Duration fade_out_delay{};

    Varied scale{1};  ///< of its area; varies upwards
    double scale_in_speed = 0;
    double weight = 0;  ///< 0.01 sinks like a scrap of paper

    double rotation_spread = 0;
    double rotation_change = 0;  ///< a particle that spins, either way round, also tumbles
    bool turns_with_motion = false;

    EmissionShape emission_shape = EmissionShape::disc;
    double emission_radius = 0;

    Duration life{};
    bool removed_off_screen = false;
    bool follows_emitter_rotation = false;

    /// Shines. Light added to a pale picture cannot be seen, so it is added to the middle of a body of its own hue.
    bool additive = false;
    Color color = white;
    double color_change = 0;  ///< of each channel; a shining particle keeps its hue, and its light cools instead
};

/// Blows along a lane that starts at `position` and is `radius` wide to each side, weakening with distance.
struct WindField {
    Point position{0, 0};
    double rotation = 0;
    double strength = 0;
    double radius = 0;
};

}  // namespace engine
