// The neck options every command takes alike: --tuning, --frets, --from, --to
// and --capo, each read as given into NeckWords; what a command makes of
// them, and of those not given, is its own: korvu print's chart, or the neck
// the chord commands search and name shapes on (ChooseNeck).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_outcome.h"
#include "commands/options.h"
#include "state/state.h"
#include "theory/frets.h"
#include "theory/shape_search.h"
#include "theory/tunings.h"
#include "theory/vocabulary.h"

namespace korvu {

// How a command reads the frets. Every command takes a tuning alike, and fret
// 0, the open strings, as a tab writes them, where a stretch of the neck
// starts; korvu print writes its frets with two digits at most.
struct NeckReading {
  std::string_view LastFret;  // what --frets's message says it takes
  std::size_t Digits;         // the most a fret number is written with
};

struct NeckWords {
  explicit NeckWords(const NeckReading& reading) : Reading(&reading) {}
  const NeckReading* Reading;
  std::optional<TuningNotes> Tuning;
  std::vector<int> Pitches;  // a named tuning's (PitchesOfNamedTuning); empty for note names
  std::optional<int> Frets;
  std::optional<int> From;
  std::optional<int> To;
  std::optional<int> Capo;
  bool Given() const { return Frets || From || To || Capo; }  // the tuning aside
};

enum class NeckOption { Tuning, Frets, From, To, Capo };

bool TakeNeckOption(NeckWords& neck, NeckOption option, std::string_view value, std::string& error);

// A neck has MaxFret frets, and a capo leaves those above it: false, with
// the error "--capo 12 leaves 12 frets above it, not 15 (--frets)", when the
// frets asked for above the capo, as `what` names them, do not fit.
bool CheckCapo(int capo, int frets, std::string_view what, std::string& error);

template <typename Request, NeckWords Request::*Neck, NeckOption Option>
bool TakeNeck(Request& request, std::string_view value, std::string& error) {
  return TakeNeckOption(request.*Neck, Option, value, error);
}

// The option's row of a command's table, `text` its line of --help.
template <typename Request, NeckWords Request::*Neck, NeckOption Option>
constexpr CommandOption<Request> NeckOptionRow(std::string_view text = {}) {
  const std::array<OptionText, 5> names = {{
      {"--tuning", "NAMES", {}, ListValues(ValueKind::Tunings)},
      {"--frets", "N", {}, CountValues(1, MaxFret)},
      {"--from", "F", {}, CountValues(OpenFret, MaxFret)},
      {"--to", "T", {}, CountValues(1, MaxFret)},
      {"--capo", "N", {}, CountValues(1, MaxCapo)},
  }};
  OptionText shown = names[static_cast<std::size_t>(Option)];
  shown.Text = text;
  return {shown, TakeNeck<Request, Neck, Option>};
}

// The neck the chord commands look at; every fret number counts from the
// capo up, as the tab does. Not given: the settings file's tuning, frets 0 to
// DefaultFrets, no capo.
inline constexpr int DefaultFrets = 15;
inline constexpr NeckReading ChordNeck = {.LastFret = "a fret", .Digits = CountDigits};

// The window and the capo together; the error line when they do not fit.
bool CheckNeck(const NeckWords& neck, std::string& error);

// The tuning of the settings (Tuning, string 6 first).
TuningNotes TuningOfState(const State& s);

// The neck for the finder: the open pitches with the capo in them.
struct ChosenNeck {
  TuningNotes Tuning;
  std::vector<int> OpenPitches;
  int From = 0;
  int To = 0;
  int Capo = 0;
  ShapeNeck Finder() const { return {.OpenPitches = OpenPitches, .From = From, .To = To}; }
};
ChosenNeck ChooseNeck(const NeckWords& words, const State& settings);

}  // namespace korvu
