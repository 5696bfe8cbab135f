// The time to find every shape of every chord type on every root in the
// standard tuning, frets 0 to 15, a span of 4: all together and per chord.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/medians.h"
#include "bench/table.h"
#include "theory/chord_tones.h"
#include "theory/shape_search.h"

namespace {

using korvu::ChordTone;

// Times the shape search and prints the medians as table rows. main registers one benchmark over
// all chord types and one for each type; both kinds run ShapesOnEveryRoot on the shared list from
// Types(). RunBenchmarks receives PrintTable, which tells the results apart by name, so the names
// registered in main and the one compared there must agree.
constexpr std::array<int, 6> Standard = {40, 45, 50, 55, 59, 64};  // E A D G B E
constexpr int LastFret = 15;
constexpr int Roots = 12;
// The "< 5 ms" texts in PrintTable are separate literals and have to change together with this
// value.
constexpr double ChordTargetNs = 5'000'000;
constexpr int Repetitions = 5;
constexpr double SecondsPerRepetition = 0.2;

struct BenchType {
  std::string Name;
  std::vector<ChordTone> Tones;
};

// Built on the first call and constant afterwards, so pointers to its elements stay valid until
// the program ends; main hands such pointers to OneType.
const std::vector<BenchType>& Types() {
  static const std::vector<BenchType> types = [] {
    std::vector<BenchType> all;
    for (std::size_t t = 0; t < korvu::ShapeTypeCount(); ++t) {
      all.push_back({std::string(korvu::ShapeTypeName(t)), korvu::ShapeTypeTones(t)});
    }
    return all;
  }();
  return types;
}

std::size_t ShapesOnEveryRoot(const BenchType& type) {
  std::size_t found = 0;
  for (int root = 0; root < Roots; ++root) {
    found += korvu::FindShapes({.OpenPitches = Standard, .From = 0, .To = LastFret},
                               {root, type.Tones}, {})
                 .size();
  }
  return found;
}

void EveryChord(benchmark::State& state) {
  std::size_t found = 0;
  while (state.KeepRunning()) {
    // Reset on each pass, so the "shapes" counter holds the count of one pass, not a sum that
    // grows with the iterations.
    found = 0;
    for (const BenchType& type : Types()) found += ShapesOnEveryRoot(type);
    benchmark::DoNotOptimize(found);
  }
  state.counters["shapes"] = static_cast<double>(found);
  state.counters["chords"] = static_cast<double>(Types().size() * Roots);
}

// One iteration covers all 12 roots, which is why PrintTable divides its time by Roots to get a
// time per chord.
void OneType(benchmark::State& state, const BenchType* type) {
  while (state.KeepRunning()) benchmark::DoNotOptimize(ShapesOnEveryRoot(*type));
}

// Microseconds below a millisecond, else milliseconds to two places.
std::string Duration(double ns) {
  constexpr double NsPerUs = 1e3;
  constexpr double NsPerMs = 1e6;
  std::array<char, 32> text{};
  // The unit is chosen before rounding: 999,600 ns prints as "1000 us", 1,234,000 ns as "1.23 ms".
  if (ns < NsPerMs) {
    std::snprintf(text.data(), text.size(), "%.0f us", ns / NsPerUs);
  } else {
    std::snprintf(text.data(), text.size(), "%.2f ms", ns / NsPerMs);
  }
  return text.data();
}

void PrintTable(const std::string& self) {
  const double chords = static_cast<double>(Types().size() * Roots);
  double slowest = 0;
  std::string slowestName;
  for (const korvu::bench::Median& result : korvu::bench::RunForMedians()) {
    if (result.Name == "shapes/every-chord") {
      korvu::bench::PrintRow(
          "shapes, all " + std::to_string(static_cast<int>(chords)) + " chords (CPU, median)",
          Duration(result.CpuNs), "", "", self + " --benchmark_filter=shapes/every-chord");
      korvu::bench::PrintRow("shapes, mean per chord", Duration(result.CpuNs / chords), "< 5 ms",
                             korvu::bench::Verdict(result.CpuNs / chords < ChordTargetNs),
                             self + " --benchmark_filter=shapes/every-chord");
    } else if (result.CpuNs / Roots > slowest) {
      slowest = result.CpuNs / Roots;
      slowestName = result.Name;
    }
  }
  // The name is cut after its slash. With no per-type result it is empty: npos + 1 wraps to 0 and
  // substr gives an empty string.
  korvu::bench::PrintRow(
      "shapes, slowest type per chord (" + slowestName.substr(slowestName.find('/') + 1) + ")",
      Duration(slowest), "< 5 ms", korvu::bench::Verdict(slowest < ChordTargetNs),
      self + " --benchmark_filter=" + slowestName);
}

}  // namespace

// --table: the rows of `make bench`; anything else goes to Google Benchmark.
int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("shapes/every-chord", EveryChord)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true)
      ->MinTime(SecondsPerRepetition);
  for (const BenchType& type : Types()) {
    // A quarter of 0.2 s, so at least 0.05 s for each of the five repetitions.
    benchmark::RegisterBenchmark(("shapes/" + type.Name).c_str(), OneType, &type)
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly(true)
        ->MinTime(SecondsPerRepetition / 4);
  }
  return korvu::bench::RunBenchmarks(argc, argv, PrintTable);
}
