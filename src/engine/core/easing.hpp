#pragma once

#include <string_view>

namespace engine {

enum class Easing { linear, in_sine, out_sine, in_out_sine, in_quad, out_quad, in_out_quad };

/// How far a transition has come when the fraction `t` of its time has passed.
double ease(Easing easing, double t);

/// "inSine", "outQuad", ...; an unknown name is linear.
Easing easing_named(std::string_view name);

}  // namespace engine
