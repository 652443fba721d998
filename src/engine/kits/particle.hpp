#pragma once

#include <span>

#include "engine/core/random.hpp"
#include "engine/display/transform.hpp"
#include "engine/kits/particle_type.hpp"

namespace engine {

/// One particle's flight. All but the wind's share follows from its age, so the frame rate does not show in it.
class Particle {
public:
    struct Launch {
        Point source;
        double aim;        ///< the emitter's
        double direction;  ///< its own
        double pace;       ///< from -1, the slowest of its type, to 1, the fastest
        Duration birth;
    };

    /// The type must outlive it.
    Particle(const ParticleType& type, const Launch& launch, Random& random);

    void move_to(Duration now, std::span<const WindField> winds);

    [[nodiscard]] bool spent() const;
    [[nodiscard]] Point position() const { return position_; }
    /// Takes a box of the type's size, centred on the origin, to where the particle is.
    [[nodiscard]] Transform placement() const;
    [[nodiscard]] double alpha() const;
    [[nodiscard]] Color color() const;
    /// Of a shining particle: the hue that it was born with, as a candy colour that shows on any ground.
    [[nodiscard]] Color body_color() const;
    /// The white that is added at a shining particle's heart, which twinkles as it cools.
    [[nodiscard]] Color light() const;

private:
    [[nodiscard]] double travel() const;
    /// The opacity of a shining particle: even a faint light looks bright.
    [[nodiscard]] double glare() const;

    const ParticleType* type_;
    Duration birth_;
    double age_ = 0;  ///< seconds
    Point start_;
    Point heading_;
    Point drift_{0, 0};
    Point position_;
    double speed_;
    double alpha_;
    double scale_;
    double rotation_;
    double spin_;
    double twinkle_phase_;
    Color color_;
};

}  // namespace engine
