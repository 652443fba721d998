/*
 * Turns a fraction of elapsed time into a fraction of progress, and a curve's name into its enum
 * value; every curve takes 0 to 0 and 1 to 1.
 */
#include "engine/core/easing.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

double ease(Easing easing, double t) {
    using std::numbers::pi;
    switch (easing) {
        case Easing::in_sine: return 1 - std::cos(t * pi / 2);
        case Easing::out_sine: return std::sin(t * pi / 2);
        case Easing::in_out_sine: return (1 - std::cos(t * pi)) / 2;
        case Easing::in_quad: return t * t;
        case Easing::out_quad: return t * (2 - t);
        // Two parabolas that meet at t = 0.5, where both give 0.5; at t = 0.75 the second gives 1
        // - 2 * 0.0625 = 0.875.
        case Easing::in_out_quad: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Easing::linear: break;
    }
    return t;
}

Easing easing_named(std::string_view name) {
    static constexpr std::pair<std::string_view, Easing> names[] = {
        {"inSine", Easing::in_sine}, {"outSine", Easing::out_sine}, {"inOutSine", Easing::in_out_sine},
        {"inQuad", Easing::in_quad}, {"outQuad", Easing::out_quad}, {"inOutQuad", Easing::in_out_quad},
    };
    for (const auto& [known, easing] : names) {
        if (known == name) {
            return easing;
        }
    }
    return Easing::linear;
}

}  // namespace engine
