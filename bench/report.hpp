#pragma once

#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/renderer.hpp"

namespace bench {

/// What draws: SDL's GL renderer, or the processor. Each figure that depends on it is measured on both.
using BackEnd = host::Renderer;

[[nodiscard]] constexpr std::string_view name(BackEnd back_end) {
    return back_end == BackEnd::gpu ? "gpu" : "cpu";
}

inline constexpr BackEnd both_back_ends[] = {BackEnd::gpu, BackEnd::cpu};

struct Row {
    std::string what;
    std::string unit;
    double figure = 0;
    double floor = 0;
    std::string floor_is;
    std::optional<double> target;  ///< the most that the figure may be; none where it is only there to be known
};

/// What the benchmarks have found. The rows of a benchmark run on both back ends are shown in pairs, one back end's
/// beside the other's.
class Report {
public:
    /// The rows added from now on are those of `benchmark`, measured on `back_end` where that is given.
    void start(std::string benchmark, std::optional<BackEnd> back_end);
    /// The row also becomes a counter of the running benchmark, so Google Benchmark's own files and tools see it.
    void add(benchmark::State& state, const std::string& counter, Row row);
    /// The figure of a counter of the running benchmark on another back end, if that has run.
    [[nodiscard]] std::optional<double> figure(const std::string& counter, BackEnd back_end) const;
    void print() const;

private:
    struct Block {
        std::string benchmark;
        std::optional<BackEnd> back_end;
        std::vector<std::pair<std::string, Row>> rows;  ///< by counter
    };

    std::vector<Block> blocks_;
};

}  // namespace bench
