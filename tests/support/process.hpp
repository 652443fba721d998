#pragma once

#include <string>
#include <vector>

namespace test {

struct Outcome {
    int status = -1;
    std::vector<std::string> lines;  ///< of standard output
};

/// Runs a line of the shell to its end. The game's executables are on its PATH, and in the folder "$BIN".
Outcome run_shell(const std::string& command);

}  // namespace test
