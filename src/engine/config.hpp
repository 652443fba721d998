#pragma once

#include <string>

#include "engine/core/geometry.hpp"

namespace engine {

/// What the platform reports about the app's package.
struct BuildInfo {
    std::string app_name;
    std::string version;
    std::string package;
    std::string mode;
    std::string build;
    std::string engine_build;
};

/// What the engine reads before any of the app runs.
struct Config {
    Size content{320, 480};
    int frames_per_second = 60;
    double hd_threshold = 1.75;  ///< "-hd" images are used from this many pixels per unit on
    BuildInfo build;
};

}  // namespace engine
