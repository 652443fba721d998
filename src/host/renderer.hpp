#pragma once

#include <string_view>

namespace host {

/// What draws the screen: the graphics device through SDL's accelerated renderer, or the processor.
enum class Renderer { gpu, cpu };

/// "gpu" or "cpu", as the command line and the log name them.
[[nodiscard]] constexpr std::string_view name_of(Renderer renderer) {
    return renderer == Renderer::cpu ? "cpu" : "gpu";
}

}  // namespace host
