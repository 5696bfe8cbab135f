// The chart as an SVG 1.1 picture of the neck: the strings in the screen's
// order, the nut, frets 1 to 12 with the screen's markers, and every marked
// note as a filled circle holding its name or its degree.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/state.h"

namespace korvu {

struct NeckMarks {
  std::string_view Tonic;                     // drawn in the second colour; empty for none
  std::string_view Cells;                     // the notes in cell order: ScaleNotes or ChordNotes
  std::span<const std::string_view> Degrees;  // the cells' labels instead of the names
};

// From what the last computation of the chart left: Tuning, ViewTitle, OpenRow
// and the twelve FretRows.
std::string NeckSvg(const State& s, const NeckMarks& marks);

}  // namespace korvu
