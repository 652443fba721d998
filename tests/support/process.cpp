/*
 * Runs shell commands that can find the game's executables, collecting their exit status and
 * standard output, and lists the graphics libraries mapped into the test's own process.
 */
#include "support/process.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

#include "engine/core/text.hpp"
#include "host/directories.hpp"

namespace test {

std::string with_executables(const std::string& command) {
    const std::string bin = host::resource_directory().parent_path() / "bin";
    // A quote inside the single-quoted path is closed, escaped and reopened: a'b becomes 'a'\''b'.
    return "BIN='" + engine::replace_all(bin, "'", R"('\'')") + "'; PATH=$BIN:$PATH; " + command;
}

Outcome run_shell(const std::string& command) {
    std::FILE* pipe = popen(with_executables(command).c_str(), "r");
    if (!pipe) {
        throw std::runtime_error("cannot run " + command);
    }
    std::stringstream output;
    // The byte stays an int so that EOF differs from the byte 0xFF. Reading to the end before
    // pclose keeps the command from blocking on a full pipe.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) {
        output.put(static_cast<char>(byte));
    }
    const int status = pclose(pipe);

    // A shell that exits with 3 gives 3, and one ended by a signal gives -1.
    Outcome outcome{.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    for (std::string line; std::getline(output, line);) {
        outcome.lines.push_back(line);
    }
    return outcome;
}

std::string gl_libraries_mapped() {
    std::ifstream maps("/proc/self/maps");
    std::string found;
    for (std::string line; std::getline(maps, line);) {
        for (const char* library : {"libGL", "libEGL", "libgallium", "_dri.so", "libLLVM"}) {
            if (line.find(library) != std::string::npos) {
                found += line + '\n';
                // A line that matches several names is added once.
                break;
            }
        }
    }
    return found;
}

}  // namespace test
