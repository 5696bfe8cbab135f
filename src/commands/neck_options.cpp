#include "commands/neck_options.h"

#include <span>

namespace korvu {

namespace {

bool TakeFret(NeckWords& neck, std::optional<int> NeckWords::*fret, CountOption option,
              std::string_view value, std::string& error) {
  option.Digits = neck.Reading->Digits;
  const std::optional<int> n = TakeCount(option, value, error);
  if (n) neck.*fret = n;
  return n.has_value();
}

}  // namespace

bool TakeNeckOption(NeckWords& neck, NeckOption option, std::string_view value,
                    std::string& error) {
  const NeckReading& reading = *neck.Reading;
  switch (option) {
    case NeckOption::Tuning: {
      const std::optional<Tuning> tuning = ParseTuning(value, "--tuning", error);
      if (!tuning) return false;
      neck.Tuning = tuning->Notes;
      neck.Pitches = tuning->Pitches;
      return true;
    }
    case NeckOption::Frets:
      return TakeFret(neck, &NeckWords::Frets, {"--frets", reading.LastFret, 1, MaxFret}, value,
                      error);
    case NeckOption::From:
      return TakeFret(neck, &NeckWords::From, {"--from", "a fret", reading.LowestFrom, MaxFret},
                      value, error);
    case NeckOption::To:
      return TakeFret(neck, &NeckWords::To, {"--to", "a fret", 1, MaxFret}, value, error);
    case NeckOption::Capo:
      return TakeFret(neck, &NeckWords::Capo, {"--capo", "a fret", 1, MaxCapo}, value, error);
  }
  return false;
}

bool CheckCapo(int capo, int frets, std::string_view what, std::string& error) {
  if (capo + frets <= MaxFret) return true;
  error = "--capo " + std::to_string(capo) + " leaves " + std::to_string(MaxFret - capo) +
          " frets above it, not " + std::to_string(frets) + " (" + std::string(what) + ")";
  return false;
}

}  // namespace korvu
