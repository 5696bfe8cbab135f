/*
 * Turns typed text into a tuning's notes, and notes into semitone pitches. ParseTuning looks for a
 * named tuning first and only then reads the text as note names, through NamesInOneWord when it is
 * a single word. A named tuning leaves with its pitches filled in from its octaves; typed notes
 * leave with none, and StackedPitches can work them out from the notes alone.
 */
#include "theory/tunings.h"

#include <algorithm>
#include <span>

#include "theory/words.h"

namespace korvu {

namespace {

constexpr bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}

constexpr bool IsSmall(char c) {
  return c >= 'a' && c <= 'z';
}

constexpr bool IsNoteLetter(char c) {
  return std::string_view("ABCDEFGabcdefg").find(c) != std::string_view::npos;
}

// The names of a word without blanks, or none when it is no such word.
std::optional<TuningNotes> NamesInOneWord(std::string_view word) {
  // The case of the whole word decides where names start, so it is settled before the first cut:
  // the b is a flat in EbAbDbGbBbEb but a string of its own in eadgbe.
  const bool bothCases = std::any_of(word.begin(), word.end(), IsCapital) &&
                         std::any_of(word.begin(), word.end(), IsSmall);
  const auto startsName = [bothCases](char c) {
    return bothCases ? IsCapital(c) : IsNoteLetter(c);
  };
  TuningNotes notes;
  for (std::size_t at = 0; at < word.size();) {
    // The first character opens a name untested; ParseNote has to accept each piece or the whole
    // word fails.
    std::size_t end = at + 1;
    while (end < word.size() && !startsName(word[end])) ++end;
    const std::optional<TypedNote> note = ParseNote(word.substr(at, end - at));
    if (!note) return std::nullopt;
    notes.push_back(*note);
    at = end;
  }
  return notes;
}

std::string TuningForms() {
  std::vector<std::string_view> names;
  names.reserve(NamedTunings.size());
  for (const NamedTuning& tuning : NamedTunings) names.push_back(tuning.Name);
  return "a tuning's name (" + JoinedWords(names, ", ") + ") or " + std::to_string(MinStrings) +
         " to " + std::to_string(MaxStrings) +
         " note names, the lowest string first, apart or in one word (\"E A D G B E\" or EADGBE)";
}

}  // namespace

std::optional<Tuning> ParseTuning(std::string_view value, std::string_view option,
                                  std::string& error) {
  if (const NamedTuning* named = FindTuning(value)) {
    Tuning tuning{.Notes = {}, .Pitches = PitchesOfNamedTuning(*named)};
    for (const std::string_view name : StringsOf(*named)) tuning.Notes.push_back(*ParseNote(name));
    return tuning;
  }
  const std::optional<SplitText> split = SplitWords(value, error);
  if (!split) {
    // The message SplitWords left in error is wrapped here, so it must be read before it is
    // overwritten.
    error = std::string(option) + " " + QuotedWord(value) + ": " + error;
    return std::nullopt;
  }
  const CommandWords words = WordViews(*split);
  std::optional<TuningNotes> notes;
  if (words.size() == 1) {
    notes = NamesInOneWord(words[0]);
  } else {
    notes.emplace();
    for (const std::string_view word : words) {
      const std::optional<TypedNote> note = ParseNote(word);
      if (!note) {
        error = std::string(option) + ": " + NotANote(word);
        return std::nullopt;
      }
      notes->push_back(*note);
    }
  }
  // Notes are missing only when a single word failed to parse; with several words a bad one has
  // already returned its own error. An empty list fails the count.
  if (!notes || notes->size() < static_cast<std::size_t>(MinStrings) ||
      notes->size() > static_cast<std::size_t>(MaxStrings)) {
    error = std::string(option) + " takes " + TuningForms() + ", not " + QuotedWord(value);
    return std::nullopt;
  }
  return Tuning{*notes, {}};
}

std::string NamesOfTuning(const TuningNotes& tuning) {
  std::vector<std::string> names;
  for (const TypedNote& note : tuning) names.push_back(NameOf(note));
  return JoinedWords(names);
}

std::vector<int> PitchesOfNamedTuning(const NamedTuning& tuning) {
  constexpr int Octave = 12;
  std::vector<int> pitches;
  const std::span<const std::string_view> names = StringsOf(tuning);
  for (std::size_t s = 0; s < names.size(); ++s) {
    // The octave is raised by one because C4 is 60: E in octave 2 gives 12 * 3 + 4 = 40.
    pitches.push_back(Octave * (tuning.Octaves[s] + 1) + PitchOf(*ParseNote(names[s])));
  }
  return pitches;
}

std::vector<int> StackedPitches(const TuningNotes& tuning) {
  constexpr int Octave = 12;
  constexpr int SecondOctave = 36;  // where a guitar's lowest string lies
  std::vector<int> pitches;
  for (const TypedNote& note : tuning) {
    const int pitch = PitchOf(note);
    if (pitches.empty()) {
      pitches.push_back(SecondOctave + pitch);
    } else {
      // The step is the distance up to the next such note: from E at 40 to A, 9 - 40 = -31 becomes
      // 5, giving 45. A repeated note has step 0 and goes up a full octave, so pitches strictly
      // rise.
      const int step = PitchClass(pitch - pitches.back());
      pitches.push_back(pitches.back() + (step == 0 ? Octave : step));
    }
  }
  return pitches;
}

}  // namespace korvu
