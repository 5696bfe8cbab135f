// The cost of one complete pass of each menu, drawn into the video memory with
// no terminal behind it, and the heap allocations the passes make.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "bench/medians.h"
#include "bench/table.h"
#include "support/alloc_count.h"
#include "support/rig.h"
#include "support/session_keys.h"

namespace {

using korvu::bench::PrintRow;
using korvu::test::MenuLoop;
using korvu::test::MenuLoops;
using korvu::test::Rig;

constexpr double PassTargetNs = 10'000;
constexpr std::size_t CountedPasses = 1'000;
constexpr int Repetitions = 5;
constexpr double SecondsPerRepetition = 0.2;

void MenuPass(benchmark::State& state, const MenuLoop* loop) {
  const std::size_t entry = loop->Entry.size();
  Rig rig;
  rig.terminal.repeat = loop->Repeat;
  rig.terminal.observer = [&state, entry](const platform::Frame&, std::size_t read) {
    return read < entry || state.KeepRunning();
  };
  rig.Run(loop->Entry);
}

// -1 when the program ended before the passes were over.
long AllocationsOver(const MenuLoop& loop, std::size_t passes) {
  Rig rig;
  return korvu::test::AllocationsOver(rig, loop, passes).value_or(-1);
}

std::string Rounded(double value, std::string_view unit) {
  return std::to_string(std::llround(value)) + " " + std::string(unit);
}

void PrintTable(const std::string& self) {
  for (const korvu::bench::Median& result : korvu::bench::RunForMedians()) {
    PrintRow("one pass, " + result.Name.substr(result.Name.find('/') + 1) + " menu (CPU, median)",
             Rounded(result.CpuNs, "ns"), "< 10000 ns",
             korvu::bench::Verdict(result.CpuNs < PassTargetNs),
             self + " --benchmark_filter=" + result.Name);
  }
  for (const MenuLoop& loop : MenuLoops) {
    const long allocations = AllocationsOver(loop, CountedPasses);
    PrintRow("operator new, 1000 " + std::string(loop.Name) + " menu passes",
             std::to_string(allocations), "0", korvu::bench::Verdict(allocations == 0),
             self + " --allocations");
  }
}

void PrintAllocations() {
  for (const MenuLoop& loop : MenuLoops) {
    std::printf("%-8s %ld allocations in %zu passes\n", std::string(loop.Name).c_str(),
                AllocationsOver(loop, CountedPasses), CountedPasses);
  }
}

}  // namespace

// --table: the rows of `make bench`; --allocations: the counts alone; anything
// else goes to Google Benchmark.
int main(int argc, char** argv) {
  for (const MenuLoop& loop : MenuLoops) {
    benchmark::RegisterBenchmark(("pass/" + std::string(loop.Name)).c_str(), MenuPass, &loop)
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly(true)
        ->MinTime(SecondsPerRepetition);
  }
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "--allocations") {
    PrintAllocations();
    return 0;
  }
  return korvu::bench::RunBenchmarks(argc, argv, PrintTable);
}
