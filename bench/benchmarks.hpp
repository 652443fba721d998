#pragma once

#include "report.hpp"

/// docs/performance.md says what each figure includes.
namespace bench {

// On the virtual host. An iteration is a frame, a step of the workshop, a game or a bite.
void busy_celebration(benchmark::State& state, Report& report, BackEnd back_end);
void pop_ups(benchmark::State& state, Report& report, BackEnd back_end);
void taps(benchmark::State& state, Report& report, BackEnd back_end);
void bites(benchmark::State& state, Report& report, BackEnd back_end);

// In a window, on a display of their own. An iteration is a start, a second or a game.
void start_routine(benchmark::State& state, Report& report, BackEnd back_end);
void menu_at_rest(benchmark::State& state, Report& report, BackEnd back_end);
void still_screen(benchmark::State& state, Report& report, BackEnd back_end);
void memory(benchmark::State& state, Report& report, BackEnd back_end);

}  // namespace bench
