// The two layouts of the fretboard report: the same lines, framed for a page
// of the printer or for a text file.
#pragma once

#include <string_view>

#include "platform/text_sink.h"
#include "state/state.h"

namespace korvu {

// The report file when no other name is typed.
inline constexpr std::string_view DefaultReportName = "DEFAULT.NAM";
// The most blanks a printed report is indented by: as many as IndentText holds.
inline constexpr int MaxIndent = decltype(State::IndentText)::Max();

// The lines and labels every report of a chart shares, whether the menus or
// korvu print write it; the status panel's labels are the report's.
inline constexpr std::string_view ReportRule = "--------------------------------------";  // 38
inline constexpr std::string_view ReportHeading = "KORVU ";  // before the version
inline constexpr std::string_view ReportMargin = "     ";
inline constexpr std::string_view TuningLabel = "Tuning:    ";
inline constexpr std::string_view NotesLabel = "Notes:     ";
inline constexpr std::string_view IntervalsLabel = "Intervals: ";
inline constexpr std::string_view TitleIndent = "           ";  // as wide as the value labels
// Reports appended to one file stay apart by this many empty lines.
inline constexpr int DiskTrailingLines = 5;

// The row the report shows at a fret, 0 to 18: fret 12 sounds the open
// strings and frets 13 to 18 repeat frets 1 to 6.
const NeckRow& RowOfFret(const State& s, int fret);
// The Intervals line after its label: "o" for each marked interval, "." for
// the others.
PString<12> IntervalMarks(const State& s);

// An empty first line, IndentText before every other non-empty line, a page
// eject at the end.
void WritePrinterReport(const State& s, platform::TextSink& out);
// No indentation, five empty lines at the end so that reports appended to one
// file stay apart.
void WriteDiskReport(const State& s, platform::TextSink& out);

}  // namespace korvu
