#pragma once

#include <span>

#include "engine/core/random.hpp"
#include "engine/display/transform.hpp"
#include "engine/kits/particle_type.hpp"

namespace engine {

/// One particle's flight. All but the wind's share follows from its age, so the frame rate does not show in it.
class Particle {
public:
    /// Leaves `source` at `direction`, one of those around `aim`. The type must outlive it.
    Particle(const ParticleType& type, Point source, double aim, double direction, Duration birth, Random& random);

    void move_to(Duration now, std::span<const WindField> winds);

    [[nodiscard]] bool spent() const;
    [[nodiscard]] Point position() const { return position_; }
    /// Takes a box of the type's size, centred on the origin, to where the particle is.
    [[nodiscard]] Transform placement() const;
    [[nodiscard]] double alpha() const;
    [[nodiscard]] Color color() const;
    /// The hue that it was born with, strong enough to stand out on a pale ground.
    [[nodiscard]] Color body_color() const;
    /// What it shines with: white at first, cooling to its colour.
    [[nodiscard]] Color light() const;

private:
    [[nodiscard]] double travel() const;
    /// The opacity of a shining particle: even a faint light looks bright.
    [[nodiscard]] double glare() const;

    const ParticleType* type_;
    Duration birth_;
    double age_ = 0;  ///< seconds
    Point start_;
    Point velocity_;
    Point drift_{0, 0};
    Point position_;
    double alpha_;
    double scale_;
    double rotation_;
    double spin_;
    Color color_;
};

}  // namespace engine
