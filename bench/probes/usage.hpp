#pragma once

#include <ctime>
#include <fstream>
#include <string>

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

/// How much of one core all the threads of this process have used since it was made.
class CpuMeter {
public:
    [[nodiscard]] double percent() const {
        const double used_ms = 1000.0 * static_cast<double>(std::clock() - start_) / CLOCKS_PER_SEC;
        return 100 * used_ms / watch_.ms();
    }

private:
    std::clock_t start_ = std::clock();
    Stopwatch watch_;
};

}  // namespace bench
