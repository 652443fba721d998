#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// Milliseconds of wall-clock time since it was made.
class Stopwatch {
public:
    [[nodiscard]] double ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

/// Measurements of one thing. Asking anything of none throws.
class Samples {
public:
    void add(double value) { sorted_.insert(std::ranges::upper_bound(sorted_, value), value); }

    /// The value that this share of them does not exceed.
    [[nodiscard]] double quantile(double share) const {
        return sorted_.at(std::min(sorted_.size() - 1, static_cast<std::size_t>(share * sorted_.size())));
    }
    [[nodiscard]] double median() const { return quantile(0.5); }
    [[nodiscard]] double most() const { return quantile(1); }

private:
    std::vector<double> sorted_;
};

}  // namespace bench
