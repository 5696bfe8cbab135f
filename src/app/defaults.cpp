#include "app/defaults.h"

#include <string_view>

#include "fretboard/notes.h"
#include "fretboard/report_layout.h"

namespace korvu {

namespace {

constexpr char SingleLine = static_cast<char>(196);
constexpr char DoubleLine = static_cast<char>(205);
constexpr char FullBlock = static_cast<char>(219);

// Each line is held as plain "-" or "=" and then turned into the box
// character: the same as filling it with the box character at once, but the
// line keeps the plain form it has in the report, where the neck's rules are
// printed as "-" and "=".
template <int N>
void MakeBoxLine(PString<N>& line, char held, char box) {
  line.SetLength(0);
  for (int i = 0; i < N; ++i) line.Append(held);
  for (int i = 1; i <= line.Length(); ++i) {
    if (line[i] == held) line[i] = box;
  }
}

}  // namespace

void SetDefaults(State& s) {
  s.SharpTable = SharpTableText;
  s.FlatTable = FlatTableText;
  s.IntervalMask.SetLength(0);
  for (int k = 0; k < 12; ++k) s.IntervalMask.Append(MaskMarker);
  s.IndentText = "        ";
  s.CursorChar = FullBlock;
  s.SettingsFileName = "KORVU.DAT";
  s.ReportFileName = DefaultReportName;
  s.KeyTonic = "C ";
  s.ScaleName = "Major";
  s.ScaleNotes = "";
  s.FreeNotes = "";
  s.ChordName = "Major";
  s.ChordRoot = "C ";
  s.CurrentTable = s.FlatTable;
  s.UseFlats = true;
  s.ReportFileOpen = false;
  s.ViewTitle = "";
  s.ViewNotes = "";
  MakeBoxLine(s.FretLine, '-', SingleLine);
  MakeBoxLine(s.NeckTopLine, '=', DoubleLine);
  MakeBoxLine(s.MenuSeparator, '-', SingleLine);
  MakeBoxLine(s.TitleRule, '=', DoubleLine);
}

}  // namespace korvu
