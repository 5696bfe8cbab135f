/*
 * Turns the words of a chord command into chords, tunings and a stretch of neck, spells chord
 * tones, and sets rows of cells into columns. A tuning is a list of note names from the lowest
 * string up; StackedPitches gives them pitches and ChooseNeck adds the capo. CheckNeck has to pass
 * before ChooseNeck, which fills gaps with the same defaults but tests nothing. Parsers that fail
 * return no value and leave the reason in the error string.
 */
#include "commands/chord_words.h"

#include <algorithm>
#include <array>

#include "theory/chord_symbols.h"
#include "theory/chord_tones.h"

namespace korvu {

std::optional<TypedChord> ParseTypedChord(std::span<const std::string_view> words,
                                          std::string& error) {
  const std::optional<ChordSymbol> chord = ParseChord(words, error);
  if (!chord) return std::nullopt;
  return TypedChord{chord->Root, chord->Type};
}

// The type numbers both this table and ChordVocabulary and is not range-checked, so a caller that
// holds -1 for no type must not get here.
const std::vector<ChordTone>& TonesOf(int type) {
  return ShapeTypeTable()[static_cast<std::size_t>(type)];
}

std::string SymbolOf(TypedNote root, int type) {
  return NameOf(root) + std::string(ChordVocabulary[static_cast<std::size_t>(type)].Symbol);
}

TypedNote PlainNote(int pitch, bool flats) {
  struct Plain {
    char Letter;
    int Alter;
  };
  constexpr std::array<Plain, 12> Sharps = {{{'C', 0},
                                             {'C', 1},
                                             {'D', 0},
                                             {'D', 1},
                                             {'E', 0},
                                             {'F', 0},
                                             {'F', 1},
                                             {'G', 0},
                                             {'G', 1},
                                             {'A', 0},
                                             {'A', 1},
                                             {'B', 0}}};
  constexpr std::array<Plain, 12> Flats = {{{'C', 0},
                                            {'D', -1},
                                            {'D', 0},
                                            {'E', -1},
                                            {'E', 0},
                                            {'F', 0},
                                            {'G', -1},
                                            {'G', 0},
                                            {'A', -1},
                                            {'A', 0},
                                            {'B', -1},
                                            {'B', 0}}};
  // A root's pitch plus a degree can pass 11, so it is folded first: A (9) and four semitones give
  // 13, then 1, which is Db or C#.
  const Plain& p = (flats ? Flats : Sharps)[static_cast<std::size_t>(PitchClass(pitch))];
  return {p.Letter, p.Alter};
}

// The letter comes from the degree, and only where SpellDegree gives nothing is the pitch named
// instead. The bb7 of Fb would be E with three flats, so 4 + 9 = 13 is folded to 1 and reads Db. A
// degree that cannot be read gives a question mark.
std::string SpelledTone(TypedNote root, std::string_view degree) {
  const std::optional<Degree> d = ParseDegree(degree);
  if (!d) return "?";
  if (const std::optional<TypedNote> note = SpellDegree(root, *d)) return NameOf(*note);
  return NameOf(PlainNote(PitchOf(root) + d->Semitones, true));
}

std::string SlashBass(TypedNote root, std::string_view degree) {
  const std::optional<Degree> d = ParseDegree(degree);
  if (!d) return "?";
  const std::optional<TypedNote> note = SpellDegree(root, *d);
  // A double accidental gives way to a plain name from its own side, sharps for a raised note and
  // flats for a lowered one: the #5 of E# is B with two sharps, so 5 + 8 = 13 becomes C#, not Db.
  if (note && note->Alter >= -1 && note->Alter <= 1) return NameOf(*note);
  return NameOf(PlainNote(PitchOf(root) + d->Semitones, !note || note->Alter < 0));
}

TuningNotes TuningOfState(const State& s) {
  TuningNotes tuning;
  for (int string = 6; string >= 1; --string) {
    std::string_view name = s.Tuning[string].View();
    name = name.substr(0, name.find(' '));
    tuning.push_back(ParseTypedNote(name).value_or(TypedNote{}));
  }
  return tuning;
}

std::string TuningText(const TuningNotes& tuning) {
  std::string text;
  for (const TypedNote& note : tuning) text += (text.empty() ? "" : " ") + NameOf(note);
  return text;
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
      // A remainder in C++ can be negative, hence the second one. After a low E at 40, A gives 9 -
      // 40 = -31, remainder -7, step 5, so 45. A repeated note has step 0 and goes up a whole
      // octave, since each string must lie above the last.
      const int step = ((pitch - pitches.back()) % Octave + Octave) % Octave;
      pitches.push_back(pitches.back() + (step == 0 ? Octave : step));
    }
  }
  return pitches;
}

namespace {

constexpr int DefaultFrets = 15;

}  // namespace

std::optional<TuningNotes> ParseChordTuning(std::string_view value, std::string& error) {
  const NamedTuning* named = FindTuning(value);
  SplitText split;
  if (named == nullptr) {
    std::optional<SplitText> typed = SplitWords(value, error);
    if (!typed) {
      error = "--tuning " + QuotedWord(value) + ": " + error;
      return std::nullopt;
    }
    split = std::move(*typed);
  }
  // The words are views, into the named tuning or into split, so split is declared outside the
  // branch to outlive them.
  const CommandWords words = named != nullptr
                                 ? CommandWords(StringsOf(*named).begin(), StringsOf(*named).end())
                                 : WordViews(split);
  if (words.size() < static_cast<std::size_t>(MinStrings) ||
      words.size() > static_cast<std::size_t>(MaxStrings)) {
    std::string names;
    for (const NamedTuning& t : NamedTunings)
      names += (names.empty() ? "" : ", ") + std::string(t.Name);
    error = "--tuning takes a tuning's name (" + names +
            ") or 4 to 8 note names, the lowest string first, not " + QuotedWord(value);
    return std::nullopt;
  }
  TuningNotes tuning;
  for (const std::string_view word : words) {
    const std::optional<TypedNote> note = ParseTypedNote(word);
    if (!note) {
      error = "--tuning: " + QuotedWord(word) +
              " is not a note name (a letter A to G, then b, bb, # or x)";
      return std::nullopt;
    }
    tuning.push_back(*note);
  }
  return tuning;
}

// The result hangs on error, which therefore has to be empty on entry. Defaults are tested as if
// typed: --frets 9 with --from 10 leaves the upper end at 9, and the window is refused.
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
  neck.OpenPitches =
      words.Tuning && !words.Pitches.empty() ? words.Pitches : StackedPitches(neck.Tuning);
  // With the capo in the open pitches, fret 0 is the capo: capo 2 turns a low E of 40 into 42.
  for (int& pitch : neck.OpenPitches) pitch += neck.Capo;
  neck.From = words.From.value_or(0);
  neck.To = words.To.value_or(words.Frets.value_or(DefaultFrets));
  return neck;
}

namespace {

// Characters, not bytes: the numerals' ° and ø take two bytes of UTF-8 each.
std::size_t Width(std::string_view text) {
  // Bytes after the first of a UTF-8 character have 10 as their top bits and are left out: "vii°"
  // is five bytes but four wide.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
  }));
}

}  // namespace

void WriteColumnTable(std::size_t rows, const RowFiller& fill, platform::TextSink& out) {
  RowCells cells;
  std::vector<std::size_t> widths;
  for (std::size_t r = 0; r < rows; ++r) {
    fill(r, cells);
    widths.resize(std::max(widths.size(), cells.size()), 0);
    for (std::size_t c = 0; c < cells.size(); ++c) widths[c] = std::max(widths[c], Width(cells[c]));
  }
  std::string line;
  for (std::size_t r = 0; r < rows; ++r) {
    // Both passes must get the same cells from fill: a cell wider the second time would make the
    // padding below wrap round to a huge count.
    fill(r, cells);
    line.clear();
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) line += "  ";
      line += cells[c];
      line.append(widths[c] - Width(cells[c]), ' ');
    }
    // On a line of blanks alone find_last_not_of gives npos, and adding 1 wraps to 0, so the whole
    // line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    line += '\n';
    out.Write(line);
  }
}

CommandOutput ColumnTable(std::vector<std::vector<std::string>> rows) {
  return [rows = std::move(rows)](platform::TextSink& out) {
    WriteColumnTable(
        rows.size(), [&rows](std::size_t r, RowCells& cells) { cells = rows[r]; }, out);
  };
}

}  // namespace korvu
