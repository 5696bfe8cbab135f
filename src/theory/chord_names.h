// Naming a set of notes: every chord of the vocabulary the notes make, the
// most likely reading first.
#pragma once

#include <span>
#include <vector>

#include "theory/pitches.h"
#include "theory/shape_search.h"

namespace korvu {

// The pitch classes of a chord type's tones above its root, a bit each.
unsigned ClassesOf(std::span<const ChordTone> tones);

// The first type whose tones are exactly these pitch classes above the root
// (bit 0 the root), or -1.
int TypeOfClasses(unsigned classes, std::span<const std::vector<ChordTone>> types);

struct ChordReading {
  int Type = 0;          // its index in the types
  int Root = 0;          // a pitch class
  int RootNote = 0;      // which of the notes given is the root
  bool Slash = false;    // the bass is another note than the root
  unsigned LeftOut = 0;  // a bit per tone of the type the notes do not sound
};

// The readings of the notes (pitch classes, the bass first, repeats allowed)
// as chords of the types: the notes are exactly the chord's tones but those a
// shape may leave out (OmittableTones), the root among them. Ranked: the
// complete readings first, the root in the bass before another bass, then
// those that leave tones out, the root in the bass first; within each, fewer
// tones left out, then fewer tones in the type, then the types' own order,
// then the earlier note as the root. Notes without
// a bass (a shape on a Reentrant neck) make no slash chords.
enum class Bass { First, None };
std::vector<ChordReading> NameChord(std::span<const int> notes,
                                    std::span<const std::vector<ChordTone>> types,
                                    Bass bass = Bass::First);

// The root a player writes for a chord of these tones on a pitch class: of
// its sharp and its flat name, the one whose chord takes fewer accidentals,
// a double accidental counting three and Cb, Fb, E# and B# two (244222 is
// F#m, F# A C#, not Gbm, Gb Bbb Db; C#m7, not Dbm7 with its Fb and Cb); at
// a tie the one of the spelling asked for (Gb or F#, Db7 or C#7).
TypedNote RootSpelling(int pitch, std::span<const ChordTone> tones, bool flats);

}  // namespace korvu
