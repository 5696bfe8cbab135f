// What the benchmarks of Google Benchmark share: the median of each one's
// repetitions, and the command line that either prints the table of
// `make bench` or hands everything to Google Benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace korvu::bench {

struct Median {
  std::string Name;
  double CpuNs;
};

// Runs the registered benchmarks; the median of the repetitions, since the
// machine is shared and the median shrugs off a busy moment.
inline std::vector<Median> RunForMedians() {
  class Collected final : public benchmark::BenchmarkReporter {
   public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& run : runs) {
        if (run.aggregate_name == "median") {
          medians.push_back({run.run_name.function_name, run.GetAdjustedCPUTime()});
        }
      }
    }
    std::vector<Median> medians;
  };
  Collected collected;
  benchmark::RunSpecifiedBenchmarks(&collected);
  return collected.medians;
}

// --table first: the rows of `make bench`, written by `table` with the
// program's own name; anything else goes to Google Benchmark.
inline int RunBenchmarks(int argc, char** argv, void (*table)(const std::string& self)) {
  const bool wantTable = argc > 1 && std::string_view(argv[1]) == "--table";
  if (wantTable) {
    argv[1] = argv[0];
    --argc;
    ++argv;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (wantTable) {
    table(argv[0]);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace korvu::bench
