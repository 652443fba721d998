#pragma once

namespace host {

/// What draws the screen: the graphics device through SDL's accelerated renderer, or the processor.
enum class Renderer { gpu, cpu };

}  // namespace host
