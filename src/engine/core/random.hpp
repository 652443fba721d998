#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The run's one source of chance. A seed gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}

    /// From 0 (included) to 1 (excluded).
    double fraction() { return static_cast<double>(generator_() >> 11U) * 0x1p-53; }
    /// From `low` (included) to `high` (excluded).
    double between(double low, double high) { return low + fraction() * (high - low); }
    /// From `low` to `high`, both included; `low` when the range is empty.
    int integer(int low, int high) {
        if (high <= low) {
            return low;
        }
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(generator_() % count));
    }
    /// Stirs `value` into the sequence. Unlike a plain reseed, it leaves the run's seed in charge.
    void reseed(std::uint64_t value) { generator_.seed(generator_() ^ value); }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
