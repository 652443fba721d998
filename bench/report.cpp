/*
 * Gathers the rows of each run in a block and prints them as one table. The last block started is
 * the running one: it receives new rows, and its name decides where a figure is looked up.
 * Printing brings blocks of the same benchmark together, even when others ran between them.
 */
#include "report.hpp"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace bench {
namespace {

constexpr auto line = "{:<56}{:<5}{:>12}{:>12}{:>12}  {:<9}{}\n";

void print_row(const Row& row, std::string_view back_end) {
    const auto amount = [&](double value) {
        // Small values get more decimals: 0.4321 prints as 0.432, 4.321 as 4.32 and 43.21 as 43.2.
        // A row with no unit is a count and gets none.
        const int decimals = row.unit.empty() ? 0 : value < 1 ? 3 : value < 10 ? 2 : 1;
        return fmt::format("{:.{}f} {:<2}", value, decimals, row.unit);
    };
    // A figure equal to its target is met. Without a target the comparison is false, but the
    // verdict is then not printed.
    const char* verdict = row.figure <= row.target ? "met" : "NOT MET";
    fmt::print(line, row.what, back_end, amount(row.figure), amount(row.floor), row.target ? amount(*row.target) : "",
               row.target ? verdict : "", row.floor_is);
}

}  // namespace

void Report::start(std::string benchmark, std::optional<BackEnd> back_end) {
    blocks_.push_back({std::move(benchmark), back_end, {}});
}

void Report::add(benchmark::State& state, const std::string& counter, Row row) {
    // Must come before the row is moved from below.
    state.counters[counter] = row.figure;
    if (blocks_.empty()) {
        start("", std::nullopt);
    }
    blocks_.back().rows.emplace_back(counter, std::move(row));
}

std::optional<double> Report::figure(const std::string& counter, BackEnd back_end) const {
    const std::string running = blocks_.empty() ? "" : blocks_.back().benchmark;
    for (const Block& block : blocks_) {
        // A block started without a back end never matches.
        if (block.benchmark == running && block.back_end == back_end) {
            for (const auto& [name, row] : block.rows) {
                if (name == counter) {
                    return row.figure;
                }
            }
        }
    }
    return std::nullopt;
}

void Report::print() const {
    fmt::print("\n");
    fmt::print(line, "what", "on", "figure", "floor", "target", "", "the floor is");
    std::vector<bool> printed(blocks_.size());
    for (std::size_t first = 0; first < blocks_.size(); ++first) {
        if (printed[first]) {
            continue;
        }
        // The other back end's block of the same benchmark, row by row beside this one's.
        std::vector<const Block*> pair{&blocks_[first]};
        for (std::size_t other = first + 1; other < blocks_.size(); ++other) {
            if (!printed[other] && blocks_[other].benchmark == blocks_[first].benchmark) {
                printed[other] = true;
                pair.push_back(&blocks_[other]);
            }
        }
        std::size_t rows = 0;
        for (const Block* block : pair) {
            rows = std::max(rows, block->rows.size());
        }
        for (std::size_t i = 0; i < rows; ++i) {
            for (const Block* block : pair) {
                // Rows are paired by position, not by counter, so a benchmark has to add them in
                // the same order on both back ends. The longer block's extra rows print alone.
                if (i < block->rows.size()) {
                    print_row(block->rows[i].second, block->back_end ? name(*block->back_end) : "");
                }
            }
        }
    }
}

}  // namespace bench
