// A chart as text: the lines of the disk report, with line feeds, for any
// tuning, stretch of the neck and names up to three characters.
#pragma once

#include <string>

#include "drawing/chart.h"

namespace korvu {

// Every non-empty line after `indent` blanks.
std::string ChartText(const Chart& chart, int indent);

}  // namespace korvu
