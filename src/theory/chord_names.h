// Naming a set of notes: every chord of the vocabulary the notes make, the
// most likely reading first.
#pragma once

#include <span>
#include <vector>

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
// shape may leave out (OmittableTones), the root among them. Ranked: the root
// in the bass first, then fewer tones left out, then fewer tones in the type,
// then the types' own order, then the earlier note as the root. Notes without
// a bass (a shape on a Reentrant neck) make no slash chords.
enum class Bass { First, None };
std::vector<ChordReading> NameChord(std::span<const int> notes,
                                    std::span<const std::vector<ChordTone>> types,
                                    Bass bass = Bass::First);

}  // namespace korvu
