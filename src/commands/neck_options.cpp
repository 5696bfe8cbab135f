/*
 * Reads the neck options into NeckWords, checks them against each other, and settles the neck that
 * is searched. Options are stored one by one as they come, unset ones staying empty, so limits
 * that involve two of them wait for CheckNeck. Defaults are filled in twice, in CheckNeck and in
 * ChooseNeck, and the two must agree.
 */
#include "commands/neck_options.h"

#include <span>

namespace korvu {

namespace {

// `option` is a copy, so its digit limit can be replaced by the command's own. A refused value
// leaves the member as it was.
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
      return TakeFret(neck, &NeckWords::From, {"--from", "a fret", OpenFret, MaxFret}, value,
                      error);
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

// Like its return value, the outcome of CheckCapo is read from `error`, which must come in empty.
// Defaults take part: --from 16 alone fails, because the end of the window falls back to fret 15.
bool CheckNeck(const NeckWords& neck, std::string& error) {
  const int frets = neck.Frets.value_or(DefaultFrets);
  const int from = neck.From.value_or(0);
  const int to = neck.To.value_or(frets);
  const int capo = neck.Capo.value_or(0);
  if (from > to) {
    error = "--from " + std::to_string(from) + " lies above --to " + std::to_string(to);
  } else if (to > frets) {
    error = "--to " + std::to_string(to) + " lies beyond the last fret, " + std::to_string(frets) +
            " (--frets)";
  } else {
    CheckCapo(capo, frets, "--frets", error);
  }
  return error.empty();
}

ChosenNeck ChooseNeck(const NeckWords& words, const State& settings) {
  ChosenNeck neck;
  neck.Tuning = words.Tuning ? *words.Tuning : TuningOfState(settings);
  neck.Capo = words.Capo.value_or(0);
  // A tuning given by note names has no pitches of its own, nor has the settings' one, so theirs
  // are derived from the notes.
  neck.OpenPitches =
      words.Tuning && !words.Pitches.empty() ? words.Pitches : StackedPitches(neck.Tuning);
  // The capo is added here once, so callers add bare fret numbers: an open string at 40 under a
  // capo at 2 becomes 42, and fret 3 sounds 45.
  for (int& pitch : neck.OpenPitches) pitch += neck.Capo;
  neck.From = words.From.value_or(0);
  neck.To = words.To.value_or(words.Frets.value_or(DefaultFrets));
  return neck;
}

TuningNotes TuningOfState(const State& s) {
  TuningNotes tuning;
  for (int string = 6; string >= 1; --string) {
    std::string_view name = s.Tuning[string].View();
    // Keeps the text before the first blank, or all of it when there is none. A name that does not
    // parse becomes a default note, so the tuning still has six entries.
    name = name.substr(0, name.find(' '));
    tuning.push_back(ParseNote(name).value_or(TypedNote{}));
  }
  return tuning;
}

}  // namespace korvu
