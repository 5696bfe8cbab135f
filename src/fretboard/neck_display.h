// The neck on the left of the screen and the status panel beside it.
#pragma once

#include <string_view>

#include "screen/program.h"

namespace korvu {

// The frame, fret numbers and position markers: drawn once, at start-up.
void DrawNeckFrame(Program& p);
// The open-string row (computed here from the list) and the twelve fret rows.
void DrawNeck(Program& p, std::string_view list);
// Tuning, notes and, when the mask marks an interval, the intervals.
void DrawStatusPanel(Program& p, std::string_view list);
// The whole chart of a list: marks, rows, neck and panel.
void ShowNoteList(Program& p, std::string_view list);

}  // namespace korvu
