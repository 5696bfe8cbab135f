// The CAGED forms: a shape of a major or minor chord or a dominant seventh,
// in standard tuning (under any capo, or a whole step down), that is an
// open C, A, G, E or D shape moved up the neck, whole or with strings muted.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "theory/shape_search.h"

namespace korvu {

enum class ShapeForm { None, C, A, G, E, D };

// The five in the order they follow each other up the neck from the open C.
inline constexpr std::array<ShapeForm, 5> CagedForms = {ShapeForm::C, ShapeForm::A, ShapeForm::G,
                                                        ShapeForm::E, ShapeForm::D};

// "C" for ShapeForm::C; empty for None.
std::string_view FormLetter(ShapeForm form);

// One of the letters C A G E D, in either case: "e" -> ShapeForm::E.
std::optional<ShapeForm> ParseForm(std::string_view word);

// Whether the chord's shapes on the neck have forms: a major or minor triad
// or a dominant seventh, on six strings tuned as the standard tuning is.
bool HasForms(const ShapeNeck& neck, const ShapeChord& chord);
bool ChordHasForms(const ShapeChord& chord);
bool NeckHasForms(const ShapeNeck& neck);

// The form a found shape is a moved open shape of: the first of C, A, G, E
// and D whose open shape, moved up by some number of frets (the open strings
// then under the barre), sounds on each of the shape's sounding strings the
// fret it does. None when there is no such form or the chord has none.
// 8-10-10-9-8-8 is C's E form: 022100 moved up eight frets.
ShapeForm FormOf(const FoundShape& shape, const ShapeNeck& neck, const ShapeChord& chord);

}  // namespace korvu
