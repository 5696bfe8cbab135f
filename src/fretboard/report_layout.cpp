#include "fretboard/report_layout.h"

#include <array>
#include <string_view>

#include "fretboard/neck.h"
#include "fretboard/notes.h"
#include "platform/version.h"

namespace korvu {

namespace {

using ReportLine = PString<80>;

constexpr std::string_view NeckRule = "     ----------------------";
constexpr std::string_view NeckTop = "     ======================";
constexpr std::string_view PageEject = "\f\r";

// Fret 12 sounds the open strings and frets 13 to 18 repeat frets 1 to 6, so
// the page shows more of the neck than the screen's twelve rows.
constexpr std::array<std::string_view, 18> FretLabels = {
    " 1   ", " 2   ", " 3   ", " 4   ", " 5*  ", " 6   ", " 7*  ", " 8   ", " 9   ",
    "10   ", "11   ", "12*  ", "13   ", "14   ", "15   ", "16   ", "17   ", "18   ",
};

struct Framing {
  platform::TextSink& Out;
  std::string_view Indent;
};

void PutLine(const Framing& f, std::string_view text) {
  if (!text.empty()) f.Out.Write(f.Indent);
  f.Out.Write(text);
  f.Out.WriteLineEnd();
}

void PutLine(const Framing& f, std::string_view label, std::string_view value) {
  ReportLine line(label);
  line.Append(value);
  PutLine(f, line);
}

// The indent follows the title's own text, not the kind of view: a label from a
// settings file the program did not write that names "Chromatic" is indented
// too, as every report written so far has it.
PString<40> TitleLine(const State& s) {
  if (s.ViewTitle.Pos("Chromatic") == 0) return s.ViewTitle;
  PString<40> title(TitleIndent);
  title.Append(s.ViewTitle);
  return title;
}

void WriteBody(const State& s, const Framing& f) {
  PutLine(f, ReportRule);
  PutLine(f, ReportHeading, platform::Version);
  PutLine(f, ReportRule);
  PutLine(f, TuningLabel, TuningText(s));
  // The title of free notes lists them already.
  if (s.ViewKind != ChartView::Notes) PutLine(f, NotesLabel, s.ViewNotes);
  if (MarksAnInterval(s)) PutLine(f, IntervalsLabel, IntervalMarks(s));
  PutLine(f, TitleLine(s));
  PutLine(f, ReportRule);
  PutLine(f, "");
  PutLine(f, ReportMargin, s.OpenRow);
  PutLine(f, NeckTop);
  for (int fret = 1; fret <= 18; ++fret) {
    PutLine(f, FretLabels[static_cast<std::size_t>(fret - 1)], RowOfFret(s, fret));
    PutLine(f, NeckRule);
  }
}

}  // namespace

const NeckRow& RowOfFret(const State& s, int fret) {
  if (fret == 0 || fret == 12) return s.OpenRow;
  return s.FretRow[fret > 12 ? fret - 12 : fret];
}

PString<12> IntervalMarks(const State& s) {
  PString<12> marks;
  for (int k = 1; k <= 12; ++k) marks.Append(s.IntervalMask[k] == MaskMarker ? 'o' : '.');
  return marks;
}

void WritePrinterReport(const State& s, platform::TextSink& out) {
  const Framing f{out, s.IndentText};
  PutLine(f, "");
  WriteBody(s, f);
  out.Write(PageEject);
}

void WriteDiskReport(const State& s, platform::TextSink& out) {
  const Framing f{out, ""};
  WriteBody(s, f);
  for (int i = 0; i < DiskTrailingLines; ++i) PutLine(f, "");
}

}  // namespace korvu
