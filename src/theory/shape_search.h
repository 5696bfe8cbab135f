// Chord shapes: every way of fingering a chord on a fretted neck of any
// tuning, what each shape sounds, which fingers hold it, and its tab.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "theory/pitches.h"

namespace korvu {

inline constexpr int MaxShapeStrings = 8;
inline constexpr int MaxChordTones = 12;
inline constexpr int MutedString = -1;
inline constexpr int MinShapeSpan = 3;
inline constexpr int MaxShapeSpan = 6;
inline constexpr int MaxFingers = 4;

// One tone of a chord: its distance above the root and its degree name.
struct ChordTone {
  int Semitones = 0;  // 0 for the root; above 11 for the 9th, 11th and 13th
  std::string_view Degree;
};

// A chord to finger: a root as a pitch class and its tones, the root first.
struct ShapeChord {
  int Root = 0;
  std::span<const ChordTone> Tones;
};

// The neck the shapes lie on. Pitches count semitones (C4 = 60), the lowest
// string first, any capo already in them; the lowest pitch a shape sounds is
// its bass, whichever string sounds it (on a neck that is not Reentrant). Frets count from the open
// string (or the capo); open strings sound only when the range starts at the nut.
struct ShapeNeck {
  std::span<const int> OpenPitches;
  int From = 0;
  int To = 15;
};

struct ShapeRules {
  int Span = 4;             // the fretted notes lie within this many frets
  bool InnerMutes = false;  // a muted string may lie between two sounding ones
  bool Inversions = false;  // another chord tone than the root may be in the bass
};

using StringFrets = std::array<int, MaxShapeStrings>;

struct ChordShape {
  int Strings = 0;
  StringFrets Frets{};    // MutedString, 0 for open, or a fret; the lowest string first
  StringFrets Fingers{};  // 0 where no finger stops the string, else 1 to 4
  StringFrets Tones{};    // the chord tone each sounding string plays (its index), else -1
  int Position = 0;       // the lowest fretted fret; 0 when every sounding string is open
  int FingerCount = 0;    // a barre counts once
  int Sounding = 0;
  int BassTone = 0;      // the tone of the lowest pitch sounding
  unsigned LeftOut = 0;  // a bit per chord tone it does not sound
};

// A shape as a search keeps it: a fret a string and what it is ranked by, a
// few bytes, so that the hundreds of thousands of shapes a wide search finds
// can all be held and put in order. ShapeOf gives back the whole shape.
struct FoundShape {
  // Each string's fret plus one, 0 for a muted string (so that they rank as
  // ChordShape's frets do); strings past the neck's muted.
  std::array<std::uint8_t, MaxShapeStrings> Frets{};
  std::uint16_t LeftOut = 0;
  std::uint8_t Position = 0;
  std::uint8_t FingerCount = 0;
  std::uint8_t Sounding = 0;
  std::uint8_t BassTone = 0;
};
static_assert(sizeof(FoundShape) <= 16);

// The tones a shape of the chord may leave out: for five tones or more, the
// perfect fifth, and for a chord whose top tone is an 11th or a 13th, the
// plain 9th and 11th below it.
unsigned OmittableTones(std::span<const ChordTone> tones);

// Which fingers hold the fretted strings: as few barres as keep the count
// within four, a barre on the lowest fret first, and one finger a fret where
// the fingers allow it, counted from the lowest fret (from the first when a
// shape at the nut holds one note a fret: x32000). The index also lies across
// the lowest fret when its notes are neighbouring strings up to the highest
// sounding one (xx0211). False when four fingers cannot hold the shape.
bool AssignFingers(ChordShape& shape);

// Whether a string is tuned below the one before it, as the ukulele's high G.
// Such a neck has no bass string: players name its shapes by their root alone
// (0003 is C, 2000 Am), so every shape counts as one with the root in the bass.
bool Reentrant(std::span<const int> openPitches);

// Every playable shape that sounds the chord, from the lowest position up,
// within a position by fewer fingers, then more strings sounding, then the
// root in the bass, then fewer tones left out.
std::vector<FoundShape> FindShapes(const ShapeNeck& neck, const ShapeChord& chord,
                                   const ShapeRules& rules);

// A found shape whole, on the neck and for the chord it was found for: the
// tone each sounding string plays and the fingers that hold it.
ChordShape ShapeOf(const FoundShape& found, const ShapeNeck& neck, const ShapeChord& chord);

// The frets from the lowest string up, "x" for a muted one ("x32010"), each
// followed by a hyphen when any fret is above 9 ("x-10-12-12-12-10").
std::string TabText(std::span<const int> frets);
void AppendTab(std::string& text, std::span<const int> frets);

// The fingers in the same form: "x" muted, "0" open, else the finger.
std::string FingerText(const ChordShape& shape);
void AppendFingers(std::string& text, const ChordShape& shape);

// A shape typed in tab form for a neck of `strings` strings; false when the
// text is no such shape.
bool ParseTab(std::string_view text, int strings, std::vector<int>& frets);

}  // namespace korvu
