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

// An empty first line, IndentText before every other non-empty line, a page
// eject at the end.
void WritePrinterReport(const State& s, platform::TextSink& out);
// No indentation, five empty lines at the end so that reports appended to one
// file stay apart.
void WriteDiskReport(const State& s, platform::TextSink& out);

}  // namespace korvu
