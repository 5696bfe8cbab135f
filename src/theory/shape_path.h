// The shapes of a progression chosen together, so that the hand moves least
// from chord to chord.
#pragma once

#include <span>
#include <vector>

#include "theory/shape_search.h"

namespace korvu {

// Where the hand stands for a shape: the first position for a shape that
// sounds open strings and frets none beyond the span from the nut, as open
// chords are played; else its lowest fretted fret.
int HandPosition(const FoundShape& shape, int span);

// The tones two shapes hold in common: the strings that sound the same fret
// in both.
int HeldStrings(const FoundShape& from, const FoundShape& to);

// The shapes a chord offers the choice, in the finder's order: those that
// sound at least three strings and at most two fewer than its fullest shape,
// and, where they sound an open string, fret none beyond the span from the
// nut (an open chord, not open strings under a hand high on the neck).
std::vector<FoundShape> OfferedShapes(std::vector<FoundShape> shapes, int span);

// One shape a chord, an index into its candidates (-1 for a chord with none),
// chosen over all the ways of taking one a chord: the least movement of the
// hand in all (the frets between the positions of neighbouring shapes), then
// the most tones held on the same string and fret from shape to shape, then
// the most strings sounding, then the shapes the candidates list first. A
// chord without a shape breaks the path: the shapes on each side of it are
// chosen as their own paths.
std::vector<int> ShapesTogether(std::span<const std::vector<FoundShape>> candidates, int span);

}  // namespace korvu
