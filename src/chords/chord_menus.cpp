#include "chords/chord_menus.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "chords/chord.h"
#include "fretboard/neck.h"
#include "fretboard/neck_display.h"
#include "fretboard/note_entry.h"
#include "fretboard/notes.h"
#include "fretboard/report.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

using namespace std::literals;

constexpr char ExtendedKey = 0;
constexpr char Backspace = 8;
constexpr char RootMarker = 18;  // up and down: the root moves by semitones
constexpr char TypeMarker = 29;  // left and right: the chord type cycles
constexpr int RootRow = 9;

struct MenuLine {
  std::string_view Label;
  std::string_view Text;
};

struct ChordMenuPage {
  int Number;
  std::string_view Heading;
  std::span<const MenuLine> Closing;  // the rows after the chord types
  std::string_view Keys;
};

constexpr std::array<MenuLine, 3> Menu1Closing = {{
    {"   M   ", "MORE Chords"},
    {"   S   ", "SAVE Current Fretboard"},
    {"   R   ", "RETURN to Main Menu"},
}};
constexpr std::array<MenuLine, 2> Menu2Closing = {{
    {"   S   ", "SAVE Current Fretboard"},
    {"   R   ", "RETURN to Chord Menu 1"},
}};

constexpr ChordMenuPage Menu1 = {1, "CHORD MENU 1   Chord: ", Menu1Closing,
                                 "\0"
                                 "123456789ABCDEFGMRS"sv};
constexpr ChordMenuPage Menu2 = {2, "CHORD MENU 2   Chord: ", Menu2Closing,
                                 "\0"
                                 "123ABCDEFGRS"sv};

constexpr int TypeCount(const ChordMenuPage& page) {
  int count = 0;
  for (const ChordType& type : ChordTypes) count += type.Menu == page.Number ? 1 : 0;
  return count;
}

// The row after the closing separator.
constexpr int PromptRow(const ChordMenuPage& page) {
  return RootRow + TypeCount(page) + static_cast<int>(page.Closing.size()) + 2;
}
static_assert(PromptRow(Menu1) == 23 && PromptRow(Menu2) == 16);

void ShowChord(Program& p) {
  BuildChord(p);
  MarkNotes(p, p.ChordNotes);
  BuildOpenRow(p, p.ChordNotes);
  BuildFretRows(p);
  DrawNeck(p, p.ChordNotes);
  DrawStatusPanel(p, p.ChordNotes);
}

// A label read from a settings file the program did not write may run to the
// region's edge, where the cursor would wrap and the clearing after it wipe
// the neck frame on the next row; it is shown cut before the last column.
void WriteLabelWithinRow(Program& p, std::string_view label) {
  constexpr int LastColumn = 76;
  p.Con.Write(label.substr(0, static_cast<size_t>(std::max(0, LastColumn - p.Con.WhereX()))));
}

void DrawHeading(Program& p, const ChordMenuPage& page) {
  p.Con.GotoXY(MenuColumn, 7);
  UseNormalColours(p);
  p.Con.Write(page.Heading);
  UseHighlightColours(p);
  p.Con.Write(p.ChordRoot);
  p.Con.Write(' ');
  WriteLabelWithinRow(p, p.ChordName);
  UseNormalColours(p);
  p.Con.ClrEol();
}

// An arrow marker and a six-character key label.
PString<7> MarkedLabel(char marker, std::string_view label) {
  PString<7> marked;
  marked.Append(marker);
  marked.Append(label);
  return marked;
}

void DrawMenu(Program& p, const ChordMenuPage& page) {
  DrawHeading(p, page);
  DrawMenuSeparator(p, 8);
  DrawMenuItem(p, RootRow, MarkedLabel(RootMarker, " A-G  "), "CHANGE Root");
  int row = RootRow;
  for (const ChordType& type : ChordTypes) {
    if (type.Menu != page.Number) continue;
    PString<6> key("  ?   ");
    key[3] = type.Key;
    DrawMenuItem(p, ++row, MarkedLabel(TypeMarker, key), type.MenuText);
  }
  for (const MenuLine& line : page.Closing) DrawMenuItem(p, ++row, line.Label, line.Text);
  DrawMenuSeparator(p, ++row);
  DrawChoiceRow(p, PromptRow(page));
}

void EnterRoot(Program& p, const ChordMenuPage& page, char letter) {
  p.ChordRoot = std::string_view(&letter, 1);
  p.Con.GotoXY(MenuColumn, PromptRow(page));
  UseHighlightColours(p);
  p.Con.Write("Root = ");
  p.Con.ClrEol();
  UseAccentColours(p);
  p.Con.Write(letter);
  p.Con.Write(' ');
  p.Con.Write(Backspace);
  ReadAccidental(p, p.ChordRoot);
  UseNormalColours(p);
}

void ChooseType(Program& p, const ChordMenuPage& page, char key) {
  for (const ChordType& type : ChordTypes) {
    if (type.Menu == page.Number && type.Key == key) p.ChordName = type.Label;
  }
}

void StepType(Program& p, int step) {
  const int at = ChordTypeIndex(p.ChordName.View());
  if (at < 0) return;
  const int count = static_cast<int>(ChordTypes.size());
  p.ChordName = ChordTypes[(at + step + count) % count].Label;
}

// A root that is no name of the current spelling counts as lying just below
// "A ": Up reaches "A " and Down the twelfth name, both of the row's first copy.
void StepRoot(Program& p, int step) {
  constexpr int TwelfthName = 24;
  const int at = RowPosition(p, p.ChordRoot.View());
  const int to = step > 0 ? at + 2 : (at <= 2 ? TwelfthName : at - 2);
  p.ChordRoot = p.ChromaticRow.Copy(to, 2);
}

struct ArrowKey {
  char ScanCode;
  void (*Step)(Program&, int);
  int Direction;
};
constexpr std::array<ArrowKey, 4> ArrowKeys = {{
    {72, StepRoot, 1},   // Up
    {80, StepRoot, -1},  // Down
    {77, StepType, 1},   // Right
    {75, StepType, -1},  // Left
}};

void ActOnScanCode(Program& p) {
  for (const ArrowKey& arrow : ArrowKeys) {
    if (arrow.ScanCode == p.ScanCode) arrow.Step(p, arrow.Direction);
  }
}

// Draws the chart and the menu, reads one key and does what both menus do with
// it; "M" and "R" are left to the menu.
void RunPass(Program& p, const ChordMenuPage& page) {
  ShowChord(p);
  DrawMenu(p, page);
  p.MenuKey = ReadMenuKey(p, page.Keys);
  const char key = p.MenuKey;
  if (key >= 'A' && key <= 'G') {
    EnterRoot(p, page, key);
  } else if (key >= '1' && key <= '9') {
    ChooseType(p, page, key);
  } else if (key == 'S') {
    SaveMenu(p);
  } else if (key == ExtendedKey) {
    p.ScanCode = static_cast<char>(p.Con.ReadKey());
    ActOnScanCode(p);
  }
}

}  // namespace

void ChordMenu1(Program& p) {
  for (;;) {
    RunPass(p, Menu1);
    if (p.MenuKey == 'R') return;
    if (p.MenuKey == 'M') {
      while (!ChordMenu2(p)) {
      }
    }
  }
}

bool ChordMenu2(Program& p) {
  RunPass(p, Menu2);
  return p.MenuKey == 'R';
}

}  // namespace korvu
