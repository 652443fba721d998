#include "engine/kits/particle.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>

namespace engine {
namespace {

constexpr double throw_reach = 0.75;  // the throw gains this many seconds of flight,
constexpr double longest_throw = 55;  // but no more than this many units
constexpr double throw_time = 0.08;   // seconds in which it dies down by 1/e
constexpr double fade_out_time = 2;   // seconds in which a particle fades by its fade-out speed
constexpr double gravity = 350;       // units a second squared, at weight 1
constexpr double wind_speed = 26;     // units a second, at strength 1
constexpr double wind_range = 300;    // units in which a wind dies down by 1/e
constexpr double tumbles_per_turn = 5;
constexpr double edge_on_width = 0.25;

// Shining particles.
constexpr double swell_time = 0.14;  // seconds in which they come to within 1/e of their size
constexpr double glare_power = 4;
constexpr double hue_per_pace = 4.4;    // in steps of the table below
constexpr double twinkle_speed = 16;    // radians a second
constexpr double twinkle_depth = 0.45;  // at an age of one second
// Round the colour wheel from red. Each is bright enough for a dark ground and strong enough for a pale one.
constexpr std::array<Color, 6> candy_hues{Color::from_bytes(255, 84, 124),  Color::from_bytes(255, 184, 36),
                                          Color::from_bytes(64, 224, 144),  Color::from_bytes(36, 204, 244),
                                          Color::from_bytes(204, 104, 255), Color::from_bytes(255, 96, 196)};

double seconds(Duration time) {
    return std::chrono::duration<double>(time).count();
}

Point heading(double degrees) {
    return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
}

double within(double spread, Random& random) {
    return random.between(-spread / 2, spread / 2);
}

double upwards(Varied varied, Random& random) {
    return varied.value + varied.variation * random.fraction();
}

Point emission_offset(const ParticleType& type, const Particle::Launch& launch, Random& random) {
    if (type.emission_shape == EmissionShape::line) {
        return heading(launch.aim + 90) * within(2 * type.emission_radius, random);
    }
    return heading(launch.direction) * type.emission_radius * (1 + launch.pace) / 2.0;
}

Point wind_at(Point position, const WindField& wind) {
    const Point offset = position - wind.position;
    const double along = glm::dot(offset, heading(wind.rotation));
    const double across = glm::dot(offset, heading(wind.rotation + 90)) / wind.radius;
    if (!(std::abs(across) < 1)) {
        return {0, 0};
    }
    const double share = (1 - across * across) * std::exp(-std::abs(along) / wind_range);
    return heading(wind.rotation) * wind.strength * wind_speed * share;
}

/// From 0 towards 1, quickly at first.
double settled(double age, double time) {
    return 1 - std::exp(-age / time);
}

/// The candy colour nearest in hue, `shift` steps further round the wheel.
Color candy(Color color, double shift) {
    const auto [r, g, b, alpha] = color;
    const double turns = std::atan2(std::numbers::sqrt3 * (g - b), 2 * r - g - b) / (2 * std::numbers::pi);
    const long step = std::lround((turns + 2) * candy_hues.size() + shift);
    return candy_hues[static_cast<std::size_t>(step) % candy_hues.size()];
}

}  // namespace

Particle::Particle(const ParticleType& type, const Launch& launch, Random& random)
    : type_(&type),
      birth_(launch.birth),
      start_(launch.source + emission_offset(type, launch, random)),
      heading_(heading(launch.direction)),
      position_(start_),
      speed_(type.speed.value + type.speed.variation * launch.pace),
      alpha_(upwards(type.alpha, random)),
      scale_(upwards(type.scale, random)),
      rotation_(within(type.rotation_spread, random)),
      spin_(type.rotation_change * random.between(0.5, 1.5)),
      twinkle_phase_(glm::radians(within(360, random))),
      color_(type.additive ? candy(type.color, hue_per_pace * launch.pace) : type.color) {
    if (type.turns_with_motion) {
        rotation_ = launch.direction;
    } else if (type.follows_emitter_rotation) {
        rotation_ += launch.direction;
    }
    spin_ *= random.integer(0, 1) == 0 ? -1 : 1;
}

void Particle::move_to(Duration now, std::span<const WindField> winds) {
    const double age = seconds(std::clamp(now - birth_, Duration{}, type_->life));
    if (type_->weight > 0) {
        for (const WindField& wind : winds) {
            drift_ += wind_at(position_, wind) * (age - age_);
        }
    }
    age_ = age;
    position_ = start_ + heading_ * travel() + drift_ + Point{0, gravity * type_->weight * age_ * age_ / 2};
}

double Particle::travel() const {
    const double change = type_->speed_change;
    const double flight = speed_ * (change == 0 ? age_ : std::expm1(change * age_) / change);
    return flight + std::min(speed_ * throw_reach, longest_throw) * settled(age_, throw_time);
}

bool Particle::spent() const {
    return age_ >= seconds(type_->life) || (age_ > seconds(type_->fade_out_delay) && alpha() <= 0);
}

Transform Particle::placement() const {
    const double bloom = type_->additive ? settled(age_, swell_time) : 1;
    const double scale = std::sqrt(std::max(scale_ + type_->scale_in_speed * age_, 0.0)) * bloom;
    const double facing = std::abs(std::cos(glm::radians(spin_ * age_ * tumbles_per_turn)));
    return engine::placement(position_, {scale * std::lerp(edge_on_width, 1, facing), scale}, rotation_ + spin_ * age_);
}

double Particle::alpha() const {
    const double rising = std::min(age_, seconds(type_->fade_out_delay));
    const double peak = std::min(alpha_ + type_->fade_in_speed * rising, 1.0);
    return std::max(peak + type_->fade_out_speed * (age_ - rising) / fade_out_time, 0.0);
}

Color Particle::color() const {
    const double change = type_->color_change * age_;
    return {color_.r + change, color_.g + change, color_.b + change, alpha()};
}

double Particle::glare() const {
    return 1 - std::pow(1 - alpha(), glare_power);
}

Color Particle::body_color() const {
    return {color_.r, color_.g, color_.b, glare()};
}

Color Particle::light() const {
    const double heat = 1 + type_->color_change * age_ / fade_out_time;
    const double twinkle = twinkle_depth * age_ * (1 + std::sin(twinkle_speed * age_ + twinkle_phase_)) / 2;
    return {1, 1, 1, glare() * heat * std::max(1 - twinkle, 0.0)};
}

}  // namespace engine
