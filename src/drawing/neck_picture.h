// A chart as an SVG 1.1 picture of the neck: the strings side by side, the
// lowest on the left, the nut (or the capo, or the first fret of a window),
// the frets shown with their numbers and markers, and every marked note as a
// filled circle holding its name or its degree.
#pragma once

#include <string>

#include "drawing/chart.h"

namespace korvu {

std::string NeckSvg(const Chart& chart);

}  // namespace korvu
