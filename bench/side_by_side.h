// Timing a few whole runs of each of several pieces of work in one benchmark
// run, so that their ratios are printed together.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace korvel::bench {

inline double ProcessorMs(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Wall time of a number of runs, each after an untimed prepare: the median and
// the fastest; and the medians of the processor time of the whole process (all
// threads together) and of the calling thread alone. On a busy machine the wall
// times grow with the other work; the busier of the two threads of a pass on
// two cores, caller or worker, is what its wall time would be with both cores
// to itself.
struct Timing {
  double median = 0, fastest = 0, processor = 0, caller = 0;
  double BusiestOfTwoThreads() const { return std::max(caller, processor - caller); }
};

inline double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

template <typename Prepare, typename Run>
Timing TimeRuns(int runs, Prepare prepare, Run run) {
  std::vector<double> wall, processor, caller;
  for (int i = 0; i < runs; ++i) {
    prepare();
    const double processStart = ProcessorMs(CLOCK_PROCESS_CPUTIME_ID);
    const double callerStart = ProcessorMs(CLOCK_THREAD_CPUTIME_ID);
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto end = std::chrono::steady_clock::now();
    caller.push_back(ProcessorMs(CLOCK_THREAD_CPUTIME_ID) - callerStart);
    processor.push_back(ProcessorMs(CLOCK_PROCESS_CPUTIME_ID) - processStart);
    wall.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  return {Median(wall), *std::min_element(wall.begin(), wall.end()), Median(processor),
          Median(caller)};
}

inline void Report(benchmark::State& state, const char* name, const Timing& t) {
  state.counters[std::string(name) + "_ms"] = t.median;
  state.counters[std::string(name) + "_fastest_ms"] = t.fastest;
  state.counters[std::string(name) + "_cpu_ms"] = t.processor;
  state.counters[std::string(name) + "_caller_cpu_ms"] = t.caller;
}

}  // namespace korvel::bench
