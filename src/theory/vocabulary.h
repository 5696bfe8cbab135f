// The words of korvu print and the theory under them.
//
// Scales and chords: one entry a type, in the order --help and the man page
// list them. Each has
//   Name        spelled out, taken in any case, with '-', '_' and ' ' alike
//               ("Minor Pentatonic", "minor-pentatonic"); for a type the menus
//               have, the menus' label itself;
//   Symbol      chords only: what follows the root in a chord symbol ("" for
//               major, "m", "7", "maj7", "m7b5", "dim", "aug", "sus4", "add9",
//               "13" ...); the chart's symbol is root + Symbol;
//   ShortForms  further words for the type. Case counts where it is meaning: a
//               word of one letter (the m of m7, the M of M7, the b of 7b5,
//               the m and the M of mM7) keeps its case, so m is minor and M
//               major; a word of two or more letters (maj, min, sus, dim, add,
//               the Maj of mMaj7) is taken in any case. In a short form a
//               capital after a small letter starts a word: mM7 is m and M, so
//               MM7 or mm7 is not it. The first one, or the name in lower case with '-'
//               for the blanks when there is none, is the type's command-line
//               word (TypeWord), the one --help and the completion offer;
//   Degrees     the degree names the type is built of, from "1", as a musician
//               writes the formula: accidentals b, bb, # or x before a number 1
//               to 13 ("b3", "#5", "bb7", "9", "#11", "13"). Semitones and
//               letter steps are computed from them (ParseDegree);
//   MenuType    the index of the same type in ScaleTypes or ChordTypes, or
//               NoMenuType: the menus keep their five scale and twelve chord
//               types, and a chart of a menu type is the one the menus compute.
// A spelled-out name also matches the menus' text of a menu type ("Natural
// Minor", "Major Chord").
//
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "theory/degrees.h"
#include "theory/pitches.h"

namespace korvu {

inline constexpr int NoMenuType = -1;
inline constexpr int MaxDegrees = 8;  // the bebop and diminished scales

struct VocabularyType {
  std::string_view Name;
  std::string_view Symbol;
  std::array<std::string_view, 5> ShortForms;  // unused ones empty
  std::array<std::string_view, MaxDegrees> Degrees;
  int MenuType = NoMenuType;
};

// clang-format off
inline constexpr std::array<VocabularyType, 21> ScaleVocabulary = {{
    {"Major", "", {"major", "maj", "M", "ionian"}, {"1", "2", "3", "4", "5", "6", "7"}, 0},
    {"Minor (Natural)", "", {"minor", "min", "m", "natural", "aeolian"}, {"1", "2", "b3", "4", "5", "b6", "b7"}, 1},
    {"Minor (Harmonic)", "", {"harmonic"}, {"1", "2", "b3", "4", "5", "b6", "7"}, 2},
    {"Minor (Melodic)", "", {"melodic"}, {"1", "2", "b3", "4", "5", "6", "7"}, 3},
    {"Blues", "", {"blues", "minor-blues"}, {"1", "b3", "4", "b5", "5", "b7"}, 4},
    {"Major Pentatonic", "", {}, {"1", "2", "3", "5", "6"}},
    {"Minor Pentatonic", "", {}, {"1", "b3", "4", "5", "b7"}},
    {"Major Blues", "", {}, {"1", "2", "b3", "3", "5", "6"}},
    {"Dorian", "", {}, {"1", "2", "b3", "4", "5", "6", "b7"}},
    {"Phrygian", "", {}, {"1", "b2", "b3", "4", "5", "b6", "b7"}},
    {"Lydian", "", {}, {"1", "2", "3", "#4", "5", "6", "7"}},
    {"Mixolydian", "", {}, {"1", "2", "3", "4", "5", "6", "b7"}},
    {"Locrian", "", {}, {"1", "b2", "b3", "4", "b5", "b6", "b7"}},
    {"Whole Tone", "", {}, {"1", "2", "3", "#4", "#5", "b7"}},
    {"Diminished Whole-Half", "", {"diminished", "whole-half"}, {"1", "2", "b3", "4", "b5", "b6", "bb7", "7"}},
    {"Diminished Half-Whole", "", {"half-whole"}, {"1", "b2", "b3", "3", "#4", "5", "6", "b7"}},
    {"Phrygian Dominant", "", {}, {"1", "b2", "3", "4", "5", "b6", "b7"}},
    {"Lydian Dominant", "", {}, {"1", "2", "3", "#4", "5", "6", "b7"}},
    {"Altered", "", {"altered", "super-locrian"}, {"1", "b2", "b3", "b4", "b5", "b6", "b7"}},
    {"Harmonic Major", "", {}, {"1", "2", "3", "4", "5", "b6", "7"}},
    {"Bebop Dominant", "", {"bebop"}, {"1", "2", "3", "4", "5", "6", "b7", "7"}},
}};

inline constexpr std::array<VocabularyType, 36> ChordVocabulary = {{
    {"Major", "", {"major", "maj", "M"}, {"1", "3", "5"}, 0},
    {"Minor", "m", {"minor", "min", "m"}, {"1", "b3", "5"}, 1},
    {"Dominant 7th", "7", {"7", "dom7"}, {"1", "3", "5", "b7"}, 2},
    {"Minor 7th", "m7", {"m7", "min7"}, {"1", "b3", "5", "b7"}, 3},
    {"Added 6th", "6", {"6", "add6", "M6", "maj6"}, {"1", "3", "5", "6"}, 4},
    {"Major 7th", "maj7", {"maj7", "M7"}, {"1", "3", "5", "7"}, 5},
    {"Minor 6th", "m6", {"m6", "min6"}, {"1", "b3", "5", "6"}, 6},
    {"Diminished 7th", "dim7", {"dim7", "o7", "\xc2\xb0" "7"}, {"1", "b3", "b5", "bb7"}, 7},
    {"Augmented", "aug", {"aug", "+"}, {"1", "3", "#5"}, 8},
    {"Augmented 7th", "aug7", {"aug7", "7#5", "+7"}, {"1", "3", "#5", "b7"}, 9},
    {"Dominant 9th", "9", {"9", "dom9"}, {"1", "3", "5", "b7", "9"}, 10},
    {"Dom 7th Flat 5th", "7b5", {"7b5"}, {"1", "3", "b5", "b7"}, 11},
    {"Diminished", "dim", {"dim", "o", "\xc2\xb0"}, {"1", "b3", "b5"}},
    {"Half-Diminished 7th", "m7b5", {"m7b5", "min7b5", "\xc3\xb8", "\xc3\xb8" "7"}, {"1", "b3", "b5", "b7"}},
    {"Suspended 2nd", "sus2", {"sus2"}, {"1", "2", "5"}},
    {"Suspended 4th", "sus4", {"sus4", "sus"}, {"1", "4", "5"}},
    {"Dominant 7th Suspended 4th", "7sus4", {"7sus4", "7sus"}, {"1", "4", "5", "b7"}},
    {"Added 9th", "add9", {"add9", "add2"}, {"1", "3", "5", "9"}},
    {"Minor Added 9th", "m(add9)", {"m(add9)", "madd9"}, {"1", "b3", "5", "9"}},
    {"Power Chord", "5", {"5", "power"}, {"1", "5"}},
    {"Sixth Added 9th", "6/9", {"6/9", "69", "6add9"}, {"1", "3", "5", "6", "9"}},
    {"Major 9th", "maj9", {"maj9", "M9"}, {"1", "3", "5", "7", "9"}},
    {"Minor 9th", "m9", {"m9", "min9"}, {"1", "b3", "5", "b7", "9"}},
    {"Dominant 11th", "11", {"11", "dom11"}, {"1", "3", "5", "b7", "9", "11"}},
    {"Minor 11th", "m11", {"m11", "min11"}, {"1", "b3", "5", "b7", "9", "11"}},
    {"Dominant 13th", "13", {"13", "dom13"}, {"1", "3", "5", "b7", "9", "13"}},
    {"Major 13th", "maj13", {"maj13", "M13"}, {"1", "3", "5", "7", "9", "13"}},
    {"Minor 13th", "m13", {"m13", "min13"}, {"1", "b3", "5", "b7", "9", "11", "13"}},
    {"Minor Major 7th", "mMaj7", {"mMaj7", "mM7", "m(maj7)"}, {"1", "b3", "5", "7"}},
    {"Dominant 7th Flat 9th", "7b9", {"7b9"}, {"1", "3", "5", "b7", "b9"}},
    {"Dominant 7th Sharp 9th", "7#9", {"7#9"}, {"1", "3", "5", "b7", "#9"}},
    {"Dominant 7th Sharp 11th", "7#11", {"7#11"}, {"1", "3", "5", "b7", "#11"}},
    {"Dominant 9th Suspended 4th", "9sus4", {"9sus4", "9sus"}, {"1", "4", "5", "b7", "9"}},
    {"Augmented Major 7th", "maj7#5", {"maj7#5", "+M7"}, {"1", "3", "#5", "7"}},
    {"Major 7th Sharp 11th", "maj7#11", {"maj7#11", "M7#11"}, {"1", "3", "5", "7", "#11"}},
    {"Diminished Major 7th", "dimMaj7", {"dimMaj7", "oM7"}, {"1", "b3", "b5", "7"}},
}};
// clang-format on

// A tuning by name: its strings' names, the lowest string first, and the
// octave each sounds in (C4 is middle C), so that a re-entrant string (the
// ukulele's G above its C) is not taken for the bass.
struct NamedTuning {
  std::string_view Name;
  std::array<std::string_view, 8> Strings;  // unused ones empty
  std::array<int, 8> Octaves;
};

// clang-format off
inline constexpr std::array<NamedTuning, 20> NamedTunings = {{
    {"standard", {"E", "A", "D", "G", "B", "E"}, {2, 2, 3, 3, 3, 4}},
    {"drop-d", {"D", "A", "D", "G", "B", "E"}, {2, 2, 3, 3, 3, 4}},
    {"double-drop-d", {"D", "A", "D", "G", "B", "D"}, {2, 2, 3, 3, 3, 4}},
    {"open-d", {"D", "A", "D", "F#", "A", "D"}, {2, 2, 3, 3, 3, 4}},
    {"open-e", {"E", "B", "E", "G#", "B", "E"}, {2, 2, 3, 3, 3, 4}},
    {"open-g", {"D", "G", "D", "G", "B", "D"}, {2, 2, 3, 3, 3, 4}},
    {"open-a", {"E", "A", "E", "A", "C#", "E"}, {2, 2, 3, 3, 4, 4}},
    {"open-c", {"C", "G", "C", "G", "C", "E"}, {2, 2, 3, 3, 4, 4}},
    {"dadgad", {"D", "A", "D", "G", "A", "D"}, {2, 2, 3, 3, 3, 4}},
    {"half-step-down", {"Eb", "Ab", "Db", "Gb", "Bb", "Eb"}, {2, 2, 3, 3, 3, 4}},
    {"full-step-down", {"D", "G", "C", "F", "A", "D"}, {2, 2, 3, 3, 3, 4}},
    {"bass", {"E", "A", "D", "G"}, {1, 1, 2, 2}},
    {"bass5", {"B", "E", "A", "D", "G"}, {0, 1, 1, 2, 2}},
    {"bass6", {"B", "E", "A", "D", "G", "C"}, {0, 1, 1, 2, 2, 3}},
    {"ukulele", {"G", "C", "E", "A"}, {4, 4, 4, 4}},
    {"baritone-ukulele", {"D", "G", "B", "E"}, {3, 3, 3, 4}},
    {"mandolin", {"G", "D", "A", "E"}, {3, 4, 4, 5}},
    {"tenor-banjo", {"C", "G", "D", "A"}, {3, 3, 4, 4}},
    {"7-string", {"B", "E", "A", "D", "G", "B", "E"}, {1, 2, 2, 3, 3, 3, 4}},
    {"8-string", {"F#", "B", "E", "A", "D", "G", "B", "E"}, {1, 1, 2, 2, 3, 3, 3, 4}},
}};
// clang-format on

inline constexpr int MinStrings = 4;
inline constexpr int MaxStrings = 8;

// The command-line word of a type (see ShortForms above).
std::string TypeWord(const VocabularyType& type);
// Its further words: its short forms but the first, which is its word.
std::vector<std::string_view> OtherForms(const VocabularyType& type);

// The index of the type the words name, by name, the menus' text or short
// form; -1 for none.
int FindScaleType(std::string_view words);
int FindChordType(std::string_view words);

// The named tuning, whatever the case; null for none.
const NamedTuning* FindTuning(std::string_view name);
// Its strings, the lowest first.
std::span<const std::string_view> StringsOf(const NamedTuning& tuning);
// Its degrees.
std::span<const std::string_view> DegreesOf(const VocabularyType& type);

}  // namespace korvu
