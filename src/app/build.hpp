#pragma once

#include <string>
#include <vector>

#include "shell/edition.hpp"

namespace app {

/// Replaces one build setting once they are computed.
struct Override {
    std::string key;
    std::string json;  ///< the value as JSON text; null makes the setting absent
};

/// What is fixed when an executable is built.
struct Build {
    shell::Edition edition = shell::Edition::velmaranto;
    bool debug = false;
    std::vector<Override> overrides;
};

}  // namespace app
