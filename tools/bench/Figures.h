/*
 * Measures time on a clock that never runs backwards and turns frame times into benchmark
 * counters.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace Korvane {

using Stopwatch = std::chrono::steady_clock;

inline double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// Sorts its own copy, so the caller's order survives. `percent` must be below 100, and an empty
// list makes `at` throw.
inline double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

inline void ReportFrames(benchmark::State& state, const std::vector<double>& milliseconds) {
    state.counters["median_ms"] = Percentile(milliseconds, 50);
    state.counters["p99_ms"] = Percentile(milliseconds, 99);
}

}  // namespace Korvane
