/*
 * Builds chart states by hand, writes them through the disk and printer report writers into a
 * MemorySink, and compares the text. Standard gives the shared base; CMajor and Chromatic fill in
 * the marked notes, fret rows, title and notes that a menu would leave in the State. Whole reports
 * are held against the golden texts once WithCrLf or ForPrinter has added the framing, while
 * ValueLines cuts out the few lines that vary with the view.
 */
#include "fretboard/report_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "app/main_menu.h"
#include "fretboard/neck.h"
#include "fretboard/notes.h"
#include "fretboard/report_golden.h"
#include "support/rig.h"

namespace korvu::test {
namespace {

State Standard() {
  State s;
  SetDefaults(s);
  SetStandardTuning(s);
  BuildChromaticRow(s);
  return s;
}

// The chart the Key menu shows for its default, C major in flats.
State CMajor() {
  State s = Standard();
  const std::string_view notes = "C D E F G A B ";
  MarkNotes(s, notes);
  BuildFretRows(s);
  BuildOpenRow(s, notes);
  s.ViewTitle = "Key:       C  Major";
  s.ViewNotes = notes;
  // The major scale lies 0, 2, 4, 5, 7, 9 and 11 semitones above its root; the mask counts from 1,
  // so each is one higher here. The report prints it as o.o.oo.o.o.o.
  for (const int k : {1, 3, 5, 6, 8, 10, 12}) s.IntervalMask[k] = MaskMarker;
  return s;
}

// The chart the main menu shows.
State Chromatic(bool flats) {
  State s = Standard();
  if (!flats) ToggleSpelling(s);
  // The row is built from the table in force, so this has to follow the toggle. MarkedRow then
  // takes the whole row, which marks all twelve notes.
  BuildChromaticRow(s);
  s.MarkedRow = s.ChromaticRow;
  BuildFretRows(s);
  BuildOpenRow(s, s.CurrentTable);
  s.ViewTitle = flats ? "Chromatic Scale (Flats)" : "Chromatic Scale (Sharps)";
  s.ViewNotes = s.CurrentTable;
  return s;
}

std::string DiskReport(const State& s) {
  MemorySink sink;
  WriteDiskReport(s, sink);
  return sink.pending;
}

std::string PrinterReport(const State& s) {
  MemorySink sink;
  WritePrinterReport(s, sink);
  return sink.pending;
}

// The lines of a disk report between the tuning line and the rule under the title.
std::string ValueLines(const State& s) {
  const std::string report = DiskReport(s);
  const std::size_t from = report.find("Tuning:");
  // Searching from "Tuning:" onwards passes over any such rule higher up in the report.
  const std::size_t to = report.find("------", from);
  return report.substr(from, to - from);
}

TEST(ReportLayout, CMajorOnDisk) {
  EXPECT_EQ(DiskReport(CMajor()), WithCrLf(CMajorDiskReport));
}

TEST(ReportLayout, ChromaticOnDisk) {
  EXPECT_EQ(DiskReport(Chromatic(true)), WithCrLf(ChromaticDiskReport));
}

TEST(ReportLayout, WritingDoesNotFlush) {
  // Ending the report is the save menu's business: one flush per report there.
  MemorySink sink;
  WriteDiskReport(CMajor(), sink);
  WritePrinterReport(CMajor(), sink);
  EXPECT_EQ(sink.jobs, 0);
  EXPECT_EQ(sink.printed, "");
}

TEST(ReportLayout, PrinterFramingForEachIndent) {
  for (const std::string_view indent : {"", "        ", "                        "}) {
    State s = CMajor();
    s.IndentText = indent;
    const std::string printed = PrinterReport(s);
    EXPECT_EQ(printed, ForPrinter(CMajorDiskReport, indent)) << indent.size();
    EXPECT_EQ(printed.substr(0, 2), "\r\n");
    // The last five characters are the end of the closing rule, its line end, and the eject with a
    // bare carriage return.
    EXPECT_EQ(printed.substr(printed.size() - 5), "-\r\n\f\r") << "no line end after the eject";
  }
  State chromatic = Chromatic(true);
  chromatic.IndentText = "  ";
  EXPECT_EQ(PrinterReport(chromatic), ForPrinter(ChromaticDiskReport, "  "));
}

TEST(ReportLayout, ChromaticTitleLinesUpWithTheValues) {
  State s = Chromatic(false);
  const std::string lines = ValueLines(s);
  EXPECT_EQ(lines,
            "Tuning:    E A D G B E \r\n"
            "Notes:     A A#B C C#D D#E F F#G G#\r\n"
            "           Chromatic Scale (Sharps)\r\n");
  // The view title is left as it was, so a second report is the same.
  EXPECT_EQ(s.ViewTitle.View(), "Chromatic Scale (Sharps)");
  EXPECT_EQ(ValueLines(s), lines);
}

TEST(ReportLayout, ValueLinesDependOnTheView) {
  struct Case {
    const char* what;
    ChartView view;
    std::string_view title;
    std::string_view notes;
    std::string_view marks;  // "o" where the mask holds its marker
    std::string_view expected;
  };
  // The free-notes title already carries the "Notes:" label, so that view gets no separate line
  // for its notes. The blues row has six names in seven cells, and the blank seventh is still
  // printed. One marked cell is enough to bring out the "Intervals:" line.
  const Case cases[] = {
      {"free notes: the title lists them", ChartView::Notes, "Notes:     C E G ", "C E G ",
       "............",
       "Tuning:    E A D G B E \r\n"
       "Notes:     C E G \r\n"},
      {"a chord", ChartView::Chord, "Chord:     C  Major", "C E G ", "o...o..o....",
       "Tuning:    E A D G B E \r\n"
       "Notes:     C E G \r\n"
       "Intervals: o...o..o....\r\n"
       "Chord:     C  Major\r\n"},
      {"a blues scale keeps its empty last cell", ChartView::Key, "Key:       C  Blues",
       "C EbF GbG Bb  ", "o..oooo..o..",
       "Tuning:    E A D G B E \r\n"
       "Notes:     C EbF GbG Bb  \r\n"
       "Intervals: o..oooo..o..\r\n"
       "Key:       C  Blues\r\n"},
      {"only the root marked", ChartView::Chord, "Chord:     D  Power", "D ", "o...........",
       "Tuning:    E A D G B E \r\n"
       "Notes:     D \r\n"
       "Intervals: o...........\r\n"
       "Chord:     D  Power\r\n"},
  };
  for (const Case& c : cases) {
    State s = Standard();
    s.ViewKind = c.view;
    s.ViewTitle = c.title;
    s.ViewNotes = c.notes;
    for (int k = 1; k <= 12; ++k) {
      // The mask counts its cells from 1, the text in marks from 0.
      s.IntervalMask[k] = c.marks[static_cast<std::size_t>(k - 1)] == 'o' ? MaskMarker : MaskEmpty;
    }
    EXPECT_EQ(ValueLines(s), c.expected) << c.what;
  }
}

// Labels from a settings file the program did not write: the view's kind, not
// its title, decides the "Notes:" line; the title's text decides its indent.
TEST(ReportLayout, ALabelOfAnotherViewsWordsChangesOnlyItsOwnLine) {
  State s = CMajor();
  s.ViewKind = ChartView::Key;
  // The title is 30 characters long. "Chromatic" in it brings the 11-blank indent, which makes 41,
  // so the last "c" is lost. "Notes:" in it does not suppress the notes line, because ViewKind is
  // Key.
  s.ViewTitle = "Key:       C  Notes: Chromatic";
  EXPECT_EQ(ValueLines(s),
            "Tuning:    E A D G B E \r\n"
            "Notes:     C D E F G A B \r\n"
            "Intervals: o.o.oo.o.o.o\r\n"
            "           Key:       C  Notes: Chromati\r\n");  // cut at 40
}

TEST(ReportLayout, IndentedChromaticTitleIsCutAtForty) {
  State s = Chromatic(true);
  s.ViewTitle = "Chromatic 0123456789012345678901234567890";  // 40 characters
  const std::string report = DiskReport(s);
  // The indent of 11 leaves 29 of the 40 columns: 10 for "Chromatic " and 19 for digits. The
  // stored title keeps its full length, so the cut touches the printed line alone.
  EXPECT_NE(report.find("\r\n           Chromatic 0123456789012345678\r\n"), std::string::npos);
  EXPECT_EQ(s.ViewTitle.Length(), 40);
}

TEST(ReportLayout, TuningLineRunsFromStringSix) {
  State s = Chromatic(true);
  s.Tuning[6] = "D ";
  s.Tuning[1] = "Eb";
  // The label takes 11 characters, the six names 12 and the line end 2, which makes 25.
  EXPECT_EQ(ValueLines(s).substr(0, 25), "Tuning:    D A D G B Eb\r\n");
}

}  // namespace
}  // namespace korvu::test
