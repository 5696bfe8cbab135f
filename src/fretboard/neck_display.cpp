/*
 * Paints the fretboard chart on the console: the neck's frame, its note rows and the status rows.
 * ShowNoteList handles a new note list, having BuildNeck prepare it before DrawNeck and
 * DrawStatusPanel print it. DrawNeckFrame stays outside that path, so a new list does not repaint
 * the frame. Each of these drawing functions ends with the main region and normal colours
 * selected.
 */
#include "fretboard/neck_display.h"

#include "fretboard/neck.h"
#include "fretboard/notes.h"
#include "fretboard/report_layout.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {
constexpr char PositionMarker = 4;
constexpr char TopLeftCorner = static_cast<char>(213);
constexpr char TopRightCorner = static_cast<char>(184);
constexpr char LeftTee = static_cast<char>(195);
constexpr char RightTee = static_cast<char>(180);
constexpr char SideBar = static_cast<char>(179);
constexpr int RightBarColumn = 24;  // of the neck region: screen column 28

// The status panel's rows, between the title header's rules.
constexpr int TuningRow = 3;
constexpr int NotesRow = 4;
constexpr int IntervalsRow = 5;

bool HasMarker(int fret) {
  return fret == 5 || fret == 7 || fret == 12;
}

// Frets lie on the odd rows from 3 to 25, so integer division finds the fret: row 3 gives 1, row
// 11 gives 5, row 25 gives 12.
void DrawFretNumber(Program& p, int row) {
  SelectFretNumberRegion(p);
  UseBoardColours(p);
  p.Con.GotoXY(1, row);
  const int fret = row / 2;
  p.Con.WriteNumber(fret, 3);
  if (HasMarker(fret)) p.Con.Write(PositionMarker);
}

}  // namespace

void DrawNeckFrame(Program& p) {
  SelectNeckRegion(p);
  UseFrameColours(p);
  p.Con.GotoXY(1, 2);
  p.Con.Write(TopLeftCorner);
  p.Con.Write(p.NeckTopLine);
  p.Con.Write(TopRightCorner);
  for (int row = 3; row <= 25; ++row) {
    // DrawFretNumber leaves its own region and colours selected, so both are set again on each
    // pass.
    SelectNeckRegion(p);
    UseFrameColours(p);
    if (row % 2 == 0) {
      p.Con.GotoXY(1, row);
      p.Con.Write(LeftTee);
      p.Con.Write(p.FretLine);
      p.Con.Write(RightTee);
    } else {
      p.Con.GotoXY(1, row);
      p.Con.Write(SideBar);
      p.Con.GotoXY(RightBarColumn, row);
      p.Con.Write(SideBar);
      DrawFretNumber(p, row);
    }
  }
  SelectMainRegion(p);
  UseNormalColours(p);
}

void DrawNeck(Program& p, std::string_view list) {
  SelectNeckRegion(p);
  // Only the open row is computed here; FretRow must already hold the rows for this list.
  BuildOpenRow(p, list);
  UseAccentColours(p);
  p.Con.GotoXY(2, 1);
  p.Con.Write(p.OpenRow);
  UseFretRowColours(p);
  for (int row = 3; row <= 25; row += 2) {
    p.Con.GotoXY(2, row);
    p.Con.Write(p.FretRow[row / 2]);
  }
  UseNormalColours(p);
  SelectMainRegion(p);
}

void DrawStatusPanel(Program& p, std::string_view list) {
  SelectMainRegion(p);
  p.Con.GotoXY(MenuColumn, TuningRow);
  UseNormalColours(p);
  p.Con.Write(TuningLabel);
  UseHighlightColours(p);
  p.Con.Write(TuningText(p));
  // Wipes what a longer text from the previous chart left behind.
  p.Con.ClrEol();

  p.Con.GotoXY(MenuColumn, NotesRow);
  UseNormalColours(p);
  p.Con.Write(NotesLabel);
  UseHighlightColours(p);
  p.Con.Write(list);
  p.Con.ClrEol();

  p.Con.GotoXY(MenuColumn, IntervalsRow);
  // The mask has a fixed twelve characters, so a new one covers the old. With nothing marked the
  // row is cleared, label included.
  if (MarksAnInterval(p)) {
    UseNormalColours(p);
    p.Con.Write(IntervalsLabel);
    UseHighlightColours(p);
    p.Con.Write(p.IntervalMask);
  } else {
    UseNormalColours(p);
    p.Con.ClrEol();
  }
  UseNormalColours(p);
  p.Con.GotoXY(1, 1);
}

void ShowNoteList(Program& p, std::string_view list) {
  BuildNeck(p, list);
  DrawNeck(p, list);
  DrawStatusPanel(p, list);
}

}  // namespace korvu
