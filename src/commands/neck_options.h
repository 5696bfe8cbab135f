// The neck options korvu print and the chord commands take alike: --tuning,
// --frets, --from, --to and --capo, each read as given into NeckWords; what
// a command makes of them, and of those not given, is its own.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/options.h"
#include "theory/tunings.h"
#include "theory/vocabulary.h"

namespace korvu {

inline constexpr int MaxFret = 24;
inline constexpr int MaxCapo = 12;

// How a command reads them: every command takes a tuning alike and fret 0,
// the open strings, where a stretch of the neck starts, as a tab writes them;
// korvu print writes its frets with two digits at most.
struct NeckReading {
  std::optional<TuningNotes> (*Tuning)(std::string_view value, std::string& error);
  std::string_view LastFret;  // what --frets's message says it takes
  int LowestFrom;
  std::size_t Digits;  // the most a fret number is written with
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

// The option's row of a command's table as the command reads the neck,
// `text` its line of --help.
template <typename Request, NeckWords Request::*Neck, NeckOption Option>
constexpr CommandOption<Request> NeckOptionRow(const NeckReading& reading,
                                               std::string_view text = {}) {
  const std::array<OptionText, 5> names = {{
      {"--tuning", "NAMES", {}, ListValues(ValueKind::Tunings)},
      {"--frets", "N", {}, CountValues(1, MaxFret)},
      {"--from", "F", {}, CountValues(reading.LowestFrom, MaxFret)},
      {"--to", "T", {}, CountValues(1, MaxFret)},
      {"--capo", "N", {}, CountValues(1, MaxCapo)},
  }};
  OptionText shown = names[static_cast<std::size_t>(Option)];
  shown.Text = text;
  return {shown, TakeNeck<Request, Neck, Option>};
}

}  // namespace korvu
