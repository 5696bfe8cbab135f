/*
 * Turns a note list and the tuning into the text rows of the neck. ChromaticRow is filtered into
 * MarkedRow, from which the fret rows are cut by string and fret, while the open row is made
 * straight from the tuning names. ChromaticRow must therefore match the current spelling before a
 * chart is built.
 */
#include "fretboard/neck.h"

#include <array>

#include "fretboard/notes.h"

namespace korvu {

namespace {

using Preset = std::array<std::string_view, 6>;  // strings 1 to 6
constexpr Preset StandardTuning = {"E ", "B ", "G ", "D ", "A ", "E "};
constexpr Preset LeftHandTuning = {"E ", "A ", "D ", "G ", "B ", "E "};

void ApplyPreset(State& s, const Preset& preset) {
  for (int string = 1; string <= 6; ++string) s.Tuning[string] = preset[string - 1];
}

// Six cells, string 6 first, a gap between them.
template <typename NoteOf>
void ComposeRow(NeckRow& row, NoteOf noteOf) {
  row.SetLength(0);
  for (int string = 6; string >= 1; --string) {
    row.Append(noteOf(string));
    if (string > 1) row.Append(CellGap);
  }
}

}  // namespace

void SetStandardTuning(State& s) {
  ApplyPreset(s, StandardTuning);
}
void SetLeftHandTuning(State& s) {
  ApplyPreset(s, LeftHandTuning);
}

PString<12> TuningText(const State& s) {
  PString<12> names;
  for (int string = 6; string >= 1; --string) names.Append(s.Tuning[string]);
  return names;
}

// The row is a blank and 36 two-character cells, at positions 2 to 72. The list is read in pairs,
// so an odd last character is ignored, and the search runs on after a match because a note recurs
// along the row.
void MarkNotes(State& s, std::string_view list) {
  s.MarkedRow.SetLength(73);
  s.MarkedRow[1] = ' ';
  for (int k = 2; k <= 72; k += 2) {
    s.MarkedRow[k] = NoNote[0];
    s.MarkedRow[k + 1] = NoNote[1];
  }
  for (size_t i = 0; i + 1 < list.size(); i += 2) {
    for (int k = 2; k <= 72; k += 2) {
      if (s.ChromaticRow[k] == list[i] && s.ChromaticRow[k + 1] == list[i + 1]) {
        s.MarkedRow[k] = list[i];
        s.MarkedRow[k + 1] = list[i + 1];
      }
    }
  }
}

void BuildFretRows(State& s) {
  for (int fret = 1; fret <= 12; ++fret) {
    ComposeRow(s.FretRow[fret], [&](int string) {
      // A name that is not one of the current spelling has no place on the row.
      const int p = RowPosition(s, s.Tuning[string].View());
      // One cell is one semitone: a string whose name stands at 2 reads fret 3 at 2 + 2 * 3 = 8.
      return p == 0 ? NoNote : s.MarkedRow.Copy(p + 2 * fret, 2);
    });
  }
}

void BuildOpenRow(State& s, std::string_view list) {
  ComposeRow(s.OpenRow, [&](int string) {
    const std::string_view name = s.Tuning[string].View();
    // The size test keeps out an empty name, which find would report as present in any list.
    return name.size() == 2 && list.find(name) != std::string_view::npos ? name : NoNote;
  });
}

// MarkNotes must run before BuildFretRows, which copies its cells from MarkedRow.
void BuildNeck(State& s, std::string_view list) {
  MarkNotes(s, list);
  BuildOpenRow(s, list);
  BuildFretRows(s);
}

void SetChromaticView(State& s) {
  BuildChromaticRow(s);
  // All notes are on show, so the row is taken whole instead of going through MarkNotes.
  s.MarkedRow = s.ChromaticRow;
  BuildFretRows(s);
  BuildOpenRow(s, s.CurrentTable);
  s.ViewKind = ChartView::Chromatic;
  s.ViewTitle = "Chromatic Scale";
  s.ViewTitle.Append(s.UseFlats ? " (Flats)" : " (Sharps)");
  s.ViewNotes = s.CurrentTable;
}

}  // namespace korvu
