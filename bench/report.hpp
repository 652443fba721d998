#pragma once

#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Row {
    std::string what;
    std::string unit;
    double figure = 0;
    double floor = 0;
    std::string floor_is;
    std::optional<double> target;  ///< the most that the figure may be; none where it is only there to be known
};

/// What the benchmarks have found.
class Report {
public:
    /// The row also becomes a counter of the running benchmark, so Google Benchmark's own files and tools see it.
    void add(benchmark::State& state, const std::string& counter, Row row);
    void print() const;

private:
    std::vector<Row> rows_;
};

}  // namespace bench
