// What the chord commands (shapes, name, chords, sheet) share: a chord typed
// as a root and a type or as one symbol, its tones spelled from the root as
// typed, the strings of a tuning, and the reading of options.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/chord_shapes.h"
#include "print/print_request.h"
#include "print/vocabulary.h"
#include "state/state.h"

namespace korvu {

using CommandWords = std::vector<std::string_view>;

// A chord as typed: its root keeps the letter and accidental it was typed with.
struct TypedChord {
  TypedNote Root;
  int Type = 0;  // in ChordVocabulary
};

// "C", "Cmaj7", "F#m7b5" as one word, or a root and a type ("c 7", "a minor",
// "g Dominant 7th"); the error line when the words are no chord.
std::optional<TypedChord> ParseTypedChord(std::span<const std::string_view> words,
                                          std::string& error);

// The type's tones for the finder and the namer.
const std::vector<ChordTone>& TonesOf(int type);
// Root + the type's symbol: "C", "Am7", "F#m7b5".
std::string SymbolOf(TypedNote root, int type);
// A tone spelled from the root by its degree; by the pitch in flats where that
// spelling would take more than two accidentals.
std::string SpelledTone(TypedNote root, std::string_view degree);
// The bass of a slash chord, a tone of the chord: as the chord spells it where
// that takes at most one accidental (Eaug/B#), else by its plainer
// enharmonic (Ebdim7/C, not Ebdim7/Dbb).
std::string SlashBass(TypedNote root, std::string_view degree);
// A pitch class (C = 0) with sharps or with flats.
TypedNote PlainNote(int pitch, bool flats);

// The open strings, the lowest first, as typed notes.
using TuningNotes = std::vector<TypedNote>;

// The tuning of the settings (Tuning, string 6 first).
TuningNotes TuningOfState(const State& s);
// --tuning's value: a named tuning or 4 to 8 note names, the lowest string first.
std::optional<TuningNotes> ParseTuningWords(std::string_view value, std::string& error);
// "E A D G B E".
std::string TuningText(const TuningNotes& tuning);
// The pitches the open strings sound (C4 = 60), the lowest string first: a
// named tuning's own, and for names alone (typed, or the settings file's)
// each string above the one before it, within an octave.
std::vector<int> PitchesOf(const NamedTuning& tuning);
std::vector<int> StackedPitches(const TuningNotes& tuning);

// What was typed, for a message: a byte a terminal could act on as \xNN.
std::string QuotedWord(std::string_view text);
// The words of a text apart at blanks.
CommandWords SplitWords(std::string_view text);
// Joined by one blank.
std::string JoinedWords(std::span<const std::string_view> words);

// Rows of cells as lines: each column padded to its widest cell, two blanks
// apart, no blank at a line's end.
std::string ColumnTable(const std::vector<std::vector<std::string>>& rows);

// A whole number from `low` to `high`, digits only.
std::optional<int> ParseCount(std::string_view value, int low, int high);

// One option of a command: its name, whether a value follows it, and what it
// does to the request; false with the error line set when the value is wrong.
template <typename Request>
struct CommandOption {
  std::string_view Name;
  bool TakesValue;
  bool (*Apply)(Request&, std::string_view value, std::string& error);
};

// Options anywhere among the words, each at most once, a value as the next
// word or after "="; the other words in `rest`. The error line names the
// command.
template <typename Request>
bool TakeCommandOptions(std::span<const CommandOption<Request>> options,
                        std::span<const std::string_view> args, Request& request,
                        CommandWords& rest, std::string& error);

}  // namespace korvu

#include "print/chord_words_options.h"

namespace korvu {

// The neck the chord commands look at: --tuning, --frets, --from, --to and
// --capo. Every fret number counts from the capo up, as the tab does.
struct NeckChoice {
  std::optional<TuningNotes> Tuning;  // none: the settings file's
  std::vector<int> Pitches;           // a named tuning's; empty: StackedPitches
  int Frets = 15;                     // the last fret
  int From = 0;
  int To = -1;  // -1: the last fret
  int Capo = 0;
};

bool TakeTuning(NeckChoice& neck, std::string_view value, std::string& error);
bool TakeFrets(NeckChoice& neck, std::string_view value, std::string& error);
bool TakeFrom(NeckChoice& neck, std::string_view value, std::string& error);
bool TakeTo(NeckChoice& neck, std::string_view value, std::string& error);
bool TakeCapo(NeckChoice& neck, std::string_view value, std::string& error);
// The window and the capo together; the error line when they do not fit.
bool CheckNeck(const NeckChoice& neck, std::string& error);

// The neck for the finder: the open pitches with the capo in them.
struct ChosenNeck {
  TuningNotes Tuning;
  std::vector<int> OpenPitches;
  int From = 0;
  int To = 0;
  int Capo = 0;
  ShapeNeck Finder() const { return {.OpenPitches = OpenPitches, .From = From, .To = To}; }
};
ChosenNeck ChooseNeck(const NeckChoice& choice, const State& settings);

}  // namespace korvu
