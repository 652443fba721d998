#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace test {

/// What the X server shows of the window, row by row, as 0xRRGGBB. Empty where it cannot be read.
std::vector<std::uint32_t> shown_pixels(SDL_Window& window);

}  // namespace test
