#pragma once

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

#include "../measure.hpp"

namespace bench {

/// The most memory that this process has had resident, in millions of bytes.
inline double peak_mb() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

/// The milliseconds since this process was started, to the system's tick (10 ms as a rule).
inline double ms_since_started() {
    // The 22nd field of the process's status is when it started, in ticks since the system booted.
    std::ifstream stat("/proc/self/stat");
    const std::string line{std::istreambuf_iterator<char>(stat), {}};
    std::istringstream fields(line.substr(line.rfind(')') + 2));  // the name, in brackets, may hold spaces
    std::string field;
    for (int i = 3; i <= 22; ++i) {
        fields >> field;
    }
    timespec since_boot{};
    clock_gettime(CLOCK_BOOTTIME, &since_boot);
    const double started_s = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return 1000 * (static_cast<double>(since_boot.tv_sec) + static_cast<double>(since_boot.tv_nsec) / 1e9 - started_s);
}

/// How much of one core all the threads of this process have used since it was made.
class CpuMeter {
public:
    [[nodiscard]] double percent() const { return 100 * ms() / watch_.ms(); }
    /// The milliseconds of processor time.
    [[nodiscard]] double ms() const { return 1000.0 * static_cast<double>(std::clock() - start_) / CLOCKS_PER_SEC; }

private:
    std::clock_t start_ = std::clock();
    Stopwatch watch_;
};

}  // namespace bench
