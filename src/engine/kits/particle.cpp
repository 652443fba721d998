#include "engine/kits/particle.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

constexpr double throw_reach = 0.65;  // the throw gains this many seconds of flight
constexpr double throw_time = 0.13;   // seconds in which it dies down by 1/e
constexpr double gravity = 350;       // units a second squared, at weight 1
constexpr double wind_speed = 26;     // units a second, at strength 1
constexpr double wind_range = 300;    // units in which a wind dies down by 1/e
constexpr double tumbles_per_turn = 5;
constexpr double edge_on_width = 0.25;

// Shining particles.
constexpr double cooling_time = 1.5;  // seconds
constexpr double shimmer = 0.3;       // by how much they differ in each channel
constexpr double glare_power = 4;
constexpr double least_green = 0.22;
constexpr double most_green = 0.7;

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

double both_ways(Varied varied, Random& random) {
    const double first = random.fraction();
    return varied.value + varied.variation * (first - random.fraction());
}

Point emission_offset(const ParticleType& type, double aim, double direction, Random& random) {
    if (type.emission_shape == EmissionShape::line) {
        return heading(aim + 90) * within(2 * type.emission_radius, random);
    }
    return heading(direction) * type.emission_radius * random.fraction();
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

/// From 0 towards 1 as the throw dies down.
double thrown(double age) {
    return 1 - std::exp(-age / throw_time);
}

}  // namespace

Particle::Particle(const ParticleType& type, Point source, double aim, double direction, Duration birth, Random& random)
    : type_(&type), birth_(birth), color_(type.color) {
    start_ = position_ = source + emission_offset(type, aim, direction, random);
    velocity_ = heading(direction) * both_ways(type.speed, random);
    alpha_ = upwards(type.alpha, random);
    scale_ = upwards(type.scale, random);
    rotation_ = within(type.rotation_spread, random);
    if (type.turns_with_motion) {
        rotation_ = direction;
    } else if (type.follows_emitter_rotation) {
        rotation_ += direction;
    }
    if (type.additive) {
        for (double* channel : {&color_.r, &color_.g, &color_.b}) {
            *channel += within(shimmer, random);
        }
    }
    spin_ = type.rotation_change * random.between(0.5, 1.5);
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
    position_ = start_ + velocity_ * travel() + drift_ + Point{0, gravity * type_->weight * age_ * age_ / 2};
}

double Particle::travel() const {
    const double change = type_->speed_change;
    return (change == 0 ? age_ : std::expm1(change * age_) / change) + throw_reach * thrown(age_);
}

bool Particle::spent() const {
    return age_ >= seconds(type_->life) || (age_ > seconds(type_->fade_out_delay) && alpha() <= 0);
}

Transform Particle::placement() const {
    // A light swells as it flares up and dwindles as it dies.
    const double bloom = type_->additive ? thrown(age_) * std::sqrt(glare()) : 1;
    const double scale = std::sqrt(std::max(scale_ + type_->scale_in_speed * age_, 0.0)) * bloom;
    const double facing = std::abs(std::cos(glm::radians(spin_ * age_ * tumbles_per_turn)));
    return engine::placement(position_, {scale * std::lerp(edge_on_width, 1, facing), scale}, rotation_ + spin_ * age_);
}

double Particle::alpha() const {
    const double rising = std::min(age_, seconds(type_->fade_out_delay));
    const double peak = std::min(alpha_ + type_->fade_in_speed * rising, 1.0);
    return std::max(peak + type_->fade_out_speed * (age_ - rising), 0.0);
}

Color Particle::color() const {
    const double change = type_->color_change * age_;
    return {color_.r + change, color_.g + change, color_.b + change, alpha()};
}

double Particle::glare() const {
    return 1 - std::pow(1 - alpha(), glare_power);
}

Color Particle::light() const {
    const Color own = color();
    const double heat = std::exp(-age_ / cooling_time);
    return {own.r + heat, own.g + heat, own.b + heat, glare()};
}

Color Particle::body_color() const {
    const auto [low, high] = std::minmax({color_.r, color_.g, color_.b});
    if (high == low) {
        return {1, 1, 1, glare()};
    }
    const glm::dvec3 hue = (glm::dvec3{color_.r, color_.g, color_.b} - low) / (high - low);
    // Green is what makes a hue pale or dark: holding it within limits keeps yellow off white, and blue off black.
    return {hue.r, std::lerp(least_green, most_green, hue.g), hue.b, glare()};
}

}  // namespace engine
