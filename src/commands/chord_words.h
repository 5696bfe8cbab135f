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

#include "commands/neck_options.h"
#include "commands/options.h"
#include "state/state.h"
#include "theory/shape_search.h"
#include "theory/vocabulary.h"

namespace korvu {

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

// The tuning of the settings (Tuning, string 6 first).
TuningNotes TuningOfState(const State& s);
// "E A D G B E".
std::string TuningText(const TuningNotes& tuning);
// The pitches note names alone (typed, or the settings file's) sound, C4 = 60:
// each string above the one before it, within an octave.
std::vector<int> StackedPitches(const TuningNotes& tuning);

// Rows of cells as lines: each column padded to its widest cell, two blanks
// apart, no blank at a line's end. `fill` puts row i's cells into `cells`,
// twice a row: once to measure the columns, once to write the line; the
// cells' strings are kept from row to row, so that a filler that appends to
// them allocates nothing once the longest row has been seen.
using RowCells = std::vector<std::string>;
using RowFiller = std::function<void(std::size_t row, RowCells& cells)>;
void WriteColumnTable(std::size_t rows, const RowFiller& fill, platform::TextSink& out);

// Rows made already, written as a column table.
CommandOutput ColumnTable(std::vector<std::vector<std::string>> rows);

}  // namespace korvu

namespace korvu {

// The neck the chord commands look at; every fret number counts from the
// capo up, as the tab does. Not given: the settings file's tuning, frets 0 to
// 15, no capo.
// The tuning as they read it: a tuning's name, or 4 to 8 note names of any
// spelling in one word ("D A D G B E", "Eb Ab Db Gb Bb Eb").
std::optional<TuningNotes> ParseChordTuning(std::string_view value, std::string& error);
inline constexpr NeckReading ChordNeck = {
    .Tuning = ParseChordTuning, .LastFret = "a fret", .LowestFrom = 0, .Digits = CountDigits};

// The window and the capo together; the error line when they do not fit.
bool CheckNeck(const NeckWords& neck, std::string& error);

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
