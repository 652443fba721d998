#pragma once

#include "app/build.hpp"

namespace app {

/// The one thing in which the game's executables differ. Each links its own, made from this_build.cpp.in.
Build this_build();

}  // namespace app
