// The chords of a key by their degrees: roman numerals and Nashville numbers
// read and written, and a chord symbol turned into its degree of a key and
// back, spelled by the key.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "theory/chord_symbols.h"
#include "theory/degrees.h"
#include "theory/pitches.h"

namespace korvu {

inline constexpr int ScaleSteps = 7;

// The semitones above the tonic of the seven degrees a numeral counts.
using StepSemitones = std::array<int, ScaleSteps>;
inline constexpr StepSemitones MajorSteps = {0, 2, 4, 5, 7, 9, 11};

// The degrees the roman numerals of a key count: the major and minor keys
// (major, minor, harmonic, melodic) their own, so that III is Eb in C minor;
// every other scale the major scale's, as modal harmony writes them (C
// phrygian's bII is Db). Nashville numbers count the major scale's in every key.
StepSemitones NumeralSteps(int scaleType);

// A key as its numerals read it: the tonic that spells its chords and the
// degrees its numerals count.
struct NumeralKey {
  TypedNote Tonic;
  StepSemitones Steps = MajorSteps;
};

// A chord as a degree of a key: its root, and a slash chord's bass, as the
// semitones (0 to 11) and letters (0 to 6) above the tonic.
struct KeyDegreeChord {
  Degree Root;
  int Type = 0;  // in ChordVocabulary
  std::optional<Degree> Bass;
};

// A roman numeral in a key: "ii7" -> the minor seventh on the second degree,
// "bVII" -> the major chord a semitone below the seventh degree, "viiø7",
// "vii°7", "V7/V" -> the dominant seventh a fifth above the fifth degree (D7
// in C), "I/3" -> the tonic chord over the third degree, "i(maj7)", "III+",
// "IIm7". Capitals give a major third, small letters a minor one; after them
// a mark: none, °, ø, +, or a chord symbol's type (7, maj7, 6, sus4, 9 ...;
// m7 and the rest take the m from the small letters). One or two accidentals
// (b, #) before it move its degree. After a "/", a numeral is the key the
// chord belongs to (counted on that root's major scale), a degree (3, b7) its
// bass, which must be a tone of it. None, with the error line, for anything else.
std::optional<KeyDegreeChord> ParseNumeral(std::string_view word, const NumeralKey& key,
                                           std::string& error);

// A Nashville number: a degree of the major scale, perhaps after b or #, in
// place of a chord symbol's root: "1", "2m7", "57", "b7", "4maj7", "7ø7", "2-"
// and "2-7" (minor, as charts write it), "5/7" (the fifth over the seventh
// degree, D/F# in G). None, with the error line, for anything else.
std::optional<KeyDegreeChord> ParseNashville(std::string_view word, const NumeralKey& key,
                                             std::string& error);

// What a word of a progression looks like, before it is read: "2m7" and "b7"
// a Nashville number, "bVII" and "ii7" a numeral, anything else a symbol.
enum class ChordWord { Nashville, Numeral, Symbol };
ChordWord KindOfChordWord(std::string_view word);
// Whether the word is a chord symbol too: "b7" and "bb5" read as B7 and Bb5.
bool ReadsAsSymbol(std::string_view word);

// The numeral of the chord in the key's count: "ii7", "bVII", "viiø7", "I/3".
std::string NumeralOf(const KeyDegreeChord& chord, const StepSemitones& steps);
// Its Nashville number: "2m7", "b7", "57", "7ø7", "1/3".
std::string NashvilleOf(const KeyDegreeChord& chord);

// A chord symbol as a degree of the key on `tonic`: Dm7 in C is the minor
// seventh two semitones and one letter above it.
KeyDegreeChord DegreeChordOf(TypedNote tonic, const ChordSymbol& symbol);
// The chord's symbol in the key on `tonic`, its root and bass spelled by
// their degrees (by their pitch in flats where that takes more than two
// accidentals): ii7 in Bb is Cm7.
ChordSymbol SymbolIn(TypedNote tonic, const KeyDegreeChord& chord);

// A numeral's accidentals: -2 "bb", -1 "b", 1 "#", 2 "##".
std::string AccidentalText(int alter);

}  // namespace korvu
