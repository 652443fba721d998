/*
 * Registers each benchmark of the table once for each of its back ends, runs them through Google
 * Benchmark, and prints the collected report at the end. The one report is shared by all the runs,
 * which add their rows to it in turn. An exception from a benchmark ends the program with a
 * failure, before the table is printed.
 */
#include <cstdlib>
#include <exception>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <span>
#include <string_view>

#include "benchmarks.hpp"

namespace {

using bench::BackEnd;

struct Benchmark {
    const char* name;
    void (*run)(benchmark::State&, bench::Report&, BackEnd);
    int iterations;
    int quick_iterations;
    std::span<const BackEnd> back_ends;
    bool by_back_end = true;  ///< whether its rows say which back end they were measured on
};

// For a benchmark that sets up both back ends itself and so must run only once.
constexpr BackEnd gpu_alone[] = {BackEnd::gpu};

constexpr Benchmark benchmarks[] = {
    {"busy_celebration", bench::busy_celebration, 480, 5, gpu_alone, false},
    {"pop_ups", bench::pop_ups, 6, 1, bench::both_back_ends},
    {"taps", bench::taps, 3, 1, bench::both_back_ends},
    {"bites", bench::bites, 1000, 4, bench::both_back_ends},
    {"start_routine", bench::start_routine, 7, 1, bench::both_back_ends},
    {"menu_at_rest", bench::menu_at_rest, 10, 1, bench::both_back_ends},
    {"still_screen", bench::still_screen, 10, 1, bench::both_back_ends},
    {"memory", bench::memory, 100, 1, bench::both_back_ends},
};

void print_help() {
    fmt::print(
        "Measures the game against its targets, on each back end. --quick only shows that it can; its figures "
        "mean little.\n\n");
    benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv, print_help);
    // Initialize has already taken out the flags it knows, so --quick may stand beside those, but
    // not beside anything else that is left over.
    const bool quick = argc == 2 && argv[1] == std::string_view("--quick");
    if (!quick && benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    // The player is the tests': a game that goes wrong must not be measured.
    GTEST_FLAG_SET(throw_on_failure, true);

    bench::Report report;
    for (const Benchmark& each : benchmarks) {
        for (const BackEnd back_end : each.back_ends) {
            const std::string name = fmt::format("{}/{}", each.name, bench::name(back_end));
            // The back end is captured by value because the loop variable is gone when the
            // benchmark runs; the report and the table outlive the runs.
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&, back_end](benchmark::State& state) {
                                             // Called when the benchmark runs, not when it is
                                             // registered, so one that is filtered out leaves no
                                             // empty block.
                                             report.start(each.name,
                                                          each.by_back_end ? std::optional(back_end) : std::nullopt);
                                             each.run(state, report, back_end);
                                         })
                ->Iterations(quick ? each.quick_iterations : each.iterations)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    report.print();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "quendalo-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
