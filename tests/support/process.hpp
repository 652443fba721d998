#pragma once

#include <string>
#include <vector>

namespace test {

struct Outcome {
    int status = -1;
    std::vector<std::string> lines;  ///< of standard output
};

/// A line of the shell, made to have the game's executables on its PATH, and in the folder "$BIN".
std::string with_executables(const std::string& command);

/// Runs such a line to its end.
Outcome run_shell(const std::string& command);

/// The lines of /proc/self/maps that are GL libraries or a GL driver: none while only the processor has drawn.
std::string gl_libraries_mapped();

}  // namespace test
