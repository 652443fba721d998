#include "report.hpp"

#include <fmt/core.h>
#include <utility>

namespace bench {

void Report::add(benchmark::State& state, const std::string& counter, Row row) {
    state.counters[counter] = row.figure;
    rows_.push_back(std::move(row));
}

void Report::print() const {
    constexpr auto line = "{:<54}{:>12}{:>12}{:>12}  {:<9}{}\n";
    fmt::print("\n");
    fmt::print(line, "what", "figure", "floor", "target", "", "the floor is");
    for (const Row& row : rows_) {
        const auto amount = [&](double value) {
            const int decimals = row.unit.empty() ? 0 : value < 1 ? 3 : value < 10 ? 2 : 1;
            return fmt::format("{:.{}f} {:<2}", value, decimals, row.unit);
        };
        const char* verdict = row.figure <= row.target ? "met" : "NOT MET";
        fmt::print(line, row.what, amount(row.figure), amount(row.floor), row.target ? amount(*row.target) : "",
                   row.target ? verdict : "", row.floor_is);
    }
}

}  // namespace bench
