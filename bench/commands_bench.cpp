// What the commands of progressions and sound cost, in process, with the
// start-up values of a directory without a settings file: a progression of
// sixteen chords with its shapes chosen together, and a chart written as a
// MIDI file against the same chart printed.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/defaults.h"
#include "bench/medians.h"
#include "bench/table.h"
#include "commands/commands.h"
#include "commands/print_command.h"
#include "commands/progression_command.h"
#include "fretboard/neck.h"
#include "platform/text_sink.h"

namespace {

constexpr int Repetitions = 5;
constexpr double SecondsPerRepetition = 0.2;
constexpr double ProgressionTargetNs = 50'000'000;
constexpr double MidiTargetRatio = 1.0;

// Sixteen chords, no two alike, so that each is searched for.
const std::vector<std::string_view> Progression = {
    "c",    "major",  "Imaj7", "vi7",   "ii7",   "V7",    "iii7", "VI7",      "II7",
    "bII7", "IVmaj7", "iv7",   "bVII7", "iiiø7", "V7/ii", "VII7", "bIIImaj7", "bVImaj7"};
// A chart with the most notes print draws: seven strings, every fret, a capo.
const std::vector<std::string_view> Chart = {"key",    "ab",   "harmonic", "--tuning", "7-string",
                                             "--capo", "2",    "--frets",  "22",       "--from",
                                             "1",      "--to", "22"};

class Counted final : public platform::TextSink {
 public:
  void Write(std::string_view bytes) override { count += bytes.size(); }
  void EndReport() override {}
  std::size_t count = 0;
};

void StartUp(korvu::State& s) {
  korvu::SetDefaults(s);
  korvu::SetStandardTuning(s);
}

std::size_t Answered(korvu::CommandRunner run, std::span<const std::string_view> args) {
  const korvu::CommandOutcome outcome = run(args, StartUp);
  Counted out;
  if (outcome.Out) outcome.Out(out);
  return out.count;
}

void ProgressionOf16(benchmark::State& state) {
  while (state.KeepRunning()) {
    benchmark::DoNotOptimize(Answered(korvu::RunProgressionCommand, Progression));
  }
}

void ChartAs(benchmark::State& state, bool midi) {
  std::vector<std::string_view> args = Chart;
  if (midi) args.emplace_back("--midi");
  while (state.KeepRunning()) benchmark::DoNotOptimize(Answered(korvu::RunPrintCommand, args));
}

// Microseconds below a millisecond, else milliseconds to two places.
std::string Duration(double ns) {
  constexpr double NsPerUs = 1e3;
  constexpr double NsPerMs = 1e6;
  std::array<char, 32> text{};
  if (ns < NsPerMs) {
    std::snprintf(text.data(), text.size(), "%.1f us", ns / NsPerUs);
  } else {
    std::snprintf(text.data(), text.size(), "%.2f ms", ns / NsPerMs);
  }
  return text.data();
}

void PrintTable(const std::string& self) {
  double progression = 0;
  double text = 0;
  double midi = 0;
  for (const korvu::bench::Median& result : korvu::bench::RunForMedians()) {
    if (result.Name == "commands/progression-16") progression = result.CpuNs;
    if (result.Name == "commands/print-text") text = result.CpuNs;
    if (result.Name == "commands/print-midi") midi = result.CpuNs;
  }
  korvu::bench::PrintRow("progression, 16 chords together", Duration(progression), "< 50 ms",
                         korvu::bench::Verdict(progression < ProgressionTargetNs),
                         self + " --benchmark_filter=commands/progression-16");
  std::array<char, 96> ratio{};
  std::snprintf(ratio.data(), ratio.size(), "%.2f = %s / %s", midi / text, Duration(midi).c_str(),
                Duration(text).c_str());
  korvu::bench::PrintRow("print --midi / print, the same chart", ratio.data(), "< 1",
                         korvu::bench::Verdict(midi / text < MidiTargetRatio),
                         self + " --benchmark_filter=commands/print");
}

}  // namespace

// --table: the rows of `make bench`; anything else goes to Google Benchmark.
int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("commands/progression-16", ProgressionOf16)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true)
      ->MinTime(SecondsPerRepetition);
  benchmark::RegisterBenchmark("commands/print-text", ChartAs, false)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true)
      ->MinTime(SecondsPerRepetition);
  benchmark::RegisterBenchmark("commands/print-midi", ChartAs, true)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true)
      ->MinTime(SecondsPerRepetition);
  return korvu::bench::RunBenchmarks(argc, argv, PrintTable);
}
