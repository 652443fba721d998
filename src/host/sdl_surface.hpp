#pragma once

#include <SDL.h>

#include "host/c_handle.hpp"

namespace host {

using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

}  // namespace host
