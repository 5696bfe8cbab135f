/*
 * Turns the typed value of a neck option into the fields of a NeckWords. TakeNeckOption picks the
 * case; the fret options share TakeFret, which differs per call only in name, target field,
 * wording and range. How a value is read and worded comes from neck.Reading, which must be set
 * before the first option is taken.
 */
#include "print/neck_options.h"

#include <span>

namespace korvu {

namespace {

struct FretOption {
  std::string_view Name;
  std::optional<int> NeckWords::*Fret;
  std::string_view What;
  int Low;
  int High;
};

bool TakeFret(NeckWords& neck, const FretOption& option, std::string_view value,
              std::string& error) {
  // The range is inclusive at both ends; a refused value leaves the field as it was and only fills
  // the error line.
  const std::optional<int> n = ParseCount(value, option.Low, option.High, neck.Reading->Digits);
  if (!n) {
    error = std::string(option.Name) + " takes " + std::string(option.What) + " from " +
            std::to_string(option.Low) + " to " + std::to_string(option.High) + ", not " +
            QuotedWord(value);
    return false;
  }
  neck.*option.Fret = n;
  return true;
}

}  // namespace

std::vector<int> PitchesOf(const NamedTuning& tuning) {
  constexpr int Octave = 12;
  std::vector<int> pitches;
  const std::span<const std::string_view> names = StringsOf(tuning);
  for (std::size_t s = 0; s < names.size(); ++s) {
    // Names and Octaves run in parallel, and each name must parse, since the result is
    // dereferenced unchecked. With C4 = 60, an E in octave 2 is 12 * 3 + 4 = 40.
    pitches.push_back(Octave * (tuning.Octaves[s] + 1) + PitchOf(*ParseTypedNote(names[s])));
  }
  return pitches;
}

bool TakeNeckOption(NeckWords& neck, NeckOption option, std::string_view value,
                    std::string& error) {
  const NeckReading& reading = *neck.Reading;
  switch (option) {
    case NeckOption::Tuning:
      neck.Tuning = reading.Tuning(value, error);
      // A named tuning carries its octaves, which note names alone do not give.
      if (const NamedTuning* named = FindTuning(value)) neck.Pitches = PitchesOf(*named);
      return neck.Tuning.has_value();
    case NeckOption::Frets:
      return TakeFret(neck, {"--frets", &NeckWords::Frets, reading.LastFret, 1, MaxFret}, value,
                      error);
    case NeckOption::From:
      return TakeFret(neck, {"--from", &NeckWords::From, "a fret", reading.LowestFrom, MaxFret},
                      value, error);
    case NeckOption::To:
      return TakeFret(neck, {"--to", &NeckWords::To, "a fret", 1, MaxFret}, value, error);
    case NeckOption::Capo:
      return TakeFret(neck, {"--capo", &NeckWords::Capo, "a fret", 1, MaxCapo}, value, error);
  }
  return false;
}

}  // namespace korvu
