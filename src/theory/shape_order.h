// The order a guitar teacher shows a chord's shapes in: first those a chord
// book gives, the best of each region of the neck from the nut up, then
// every other shape.
#pragma once

#include <vector>

#include "theory/shape_search.h"

namespace korvu {

// A shape with an open string is one the hand holds at the nut: its fretted
// notes lie on the first three frets (x32010, 320003). So does any shape
// within those frets (133211).
inline constexpr int NutFrets = 3;
// The regions of the neck above the nut hold the shapes that reach past it,
// by their lowest fretted fret: the first frets 1 to 3, each next one two
// frets, beginning two frets above the lowest fret of the book's shape
// before it.
inline constexpr int RegionFrets = 2;

// The shapes in the teacher's order. First the book's: the best shape at the
// nut, then the best of each region up the neck (a stretch of the neck
// without shapes passed over), where best means the most strings sounding,
// then the root in the bass, no string muted between sounding ones, fewer
// tones left out, fewer fingers, no stretch past four frets, and the third
// sounding once. A shape with an open string and a fretted note above the nut
// is none of the book's, nor is one that another of the book's kind sounds
// with strings muted (x3201x of x32010). Then every other shape, from the
// lowest fretted fret up (open strings alone last), more strings sounding
// first: so a shape comes after every shape it is with strings muted.
void PutInBookOrder(std::vector<FoundShape>& shapes, const ShapeNeck& neck,
                    const ShapeChord& chord);

}  // namespace korvu
