#include "chords/chord_menus.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "chords/chord.h"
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
constexpr int RootRow = 9;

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
  ShowNoteList(p, p.ChordNotes);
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

void DrawMenu(Program& p, const ChordMenuPage& page) {
  DrawHeading(p, page);
  DrawMenuSeparator(p, 8);
  DrawMarkedMenuItem(p, RootRow, UpDownMarker, " A-G  ", "CHANGE Root");
  int row = RootRow;
  for (const ChordType& type : ChordTypes) {
    if (type.Menu != page.Number) continue;
    PString<6> key("  ?   ");
    key[3] = type.Key;
    DrawMarkedMenuItem(p, ++row, LeftRightMarker, key, type.MenuText);
  }
  for (const MenuLine& line : page.Closing) DrawMenuItem(p, ++row, line.Label, line.Text);
  DrawMenuSeparator(p, ++row);
  DrawChoiceRow(p, PromptRow(page));
}

void EnterRoot(Program& p, const ChordMenuPage& page, char letter) {
  p.Con.GotoXY(MenuColumn, PromptRow(page));
  UseHighlightColours(p);
  p.Con.Write("Root = ");
  p.Con.ClrEol();
  ReadNoteFromLetter(p, p.ChordRoot, letter);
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

void StepRoot(Program& p, int step) {
  StepSemitone(p, p.ChordRoot, step);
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
    ActOnArrowKey(p, p.ScanCode, {StepRoot, StepType});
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
