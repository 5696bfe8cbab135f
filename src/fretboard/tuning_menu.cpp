#include "fretboard/tuning_menu.h"

#include <array>
#include <string_view>

#include "fretboard/neck.h"
#include "fretboard/neck_display.h"
#include "fretboard/note_entry.h"
#include "fretboard/report.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

constexpr char Backspace = 8;
constexpr int FirstStringRow = 9;
constexpr int ClosingSeparatorRow = 19;
constexpr int ChoiceRow = 20;
constexpr int LabelWidth = 18;
constexpr std::string_view TuningMenuKeys = "12345678RS";  // "R" returns at once

// The menu lines are aligned; the entry prompts are not, so the entry cells
// move one column right after the two longer prompts.
struct StringLine {
  std::string_view Label;
  std::string_view Prompt;
};
constexpr std::array<StringLine, 6> StringLines = {{
    {"First String  = ", "First String = "},
    {"Second String = ", "Second String = "},
    {"Third String  = ", "Third String = "},
    {"Fourth String = ", "Fourth String = "},
    {"Fifth String  = ", "Fifth String = "},
    {"Sixth String  = ", "Sixth String = "},
}};

struct ActionLine {
  int Row;
  std::string_view Key;
  std::string_view Text;
  bool ClearAfter;
};
constexpr std::array<ActionLine, 4> ActionLines = {{
    {15, "7  ", "SET Standard Tuning", false},
    {16, "8  ", "SET Left-Hand Tuning", false},
    {17, "S  ", "SAVE Current Fretboard", true},
    {18, "R  ", "RETURN to Main Menu", true},
}};

void DrawStringLine(Program& p, int string) {
  p.Con.GotoXY(MenuColumn, FirstStringRow + string - 1);
  p.Con.Write(static_cast<char>('0' + string));
  UseNormalColours(p);
  p.Con.Write(StringLines[static_cast<std::size_t>(string - 1)].Label, LabelWidth);
  p.Con.Write(p.Tuning[string]);
  UseHighlightColours(p);
  p.Con.ClrEol();
}

void DrawActionLine(Program& p, const ActionLine& line) {
  p.Con.GotoXY(MenuColumn, line.Row);
  UseHighlightColours(p);
  p.Con.ClrEol();
  p.Con.Write(line.Key);
  UseNormalColours(p);
  p.Con.Write(line.Text);
  if (line.ClearAfter) p.Con.ClrEol();
}

void DrawTuningMenu(Program& p) {
  p.Con.GotoXY(MenuColumn, 7);
  p.Con.Write("TUNING MENU");
  p.Con.ClrEol();
  DrawMenuSeparator(p, 8);
  for (int string = 1; string <= 6; ++string) DrawStringLine(p, string);
  for (const ActionLine& line : ActionLines) DrawActionLine(p, line);
  p.Con.GotoXY(MenuColumn, ClosingSeparatorRow);
  UseHighlightColours(p);
  p.Con.ClrEol();
  DrawMenuSeparator(p, ClosingSeparatorRow);
  DrawChoiceRow(p, ChoiceRow);
}

void RetuneString(Program& p, int string) {
  p.Con.GotoXY(MenuColumn, ChoiceRow);
  UseHighlightColours(p);
  p.Con.Write(StringLines[static_cast<std::size_t>(string - 1)].Prompt);
  UseAccentColours(p);
  p.Con.Write("  ");
  p.Con.Write(Backspace);
  p.Con.Write(Backspace);
  ReadNoteName(p, p.Tuning[string]);
  UseHighlightColours(p);
}

template <int String>
void RetuneAction(Program& p) {
  RetuneString(p, String);
}
void StandardTuningAction(Program& p) {
  SetStandardTuning(p);
}
void LeftHandTuningAction(Program& p) {
  SetLeftHandTuning(p);
}

struct MenuAction {
  char Key;
  void (*Action)(Program&);
};
constexpr std::array<MenuAction, 9> MenuActions = {{
    {'1', RetuneAction<1>},
    {'2', RetuneAction<2>},
    {'3', RetuneAction<3>},
    {'4', RetuneAction<4>},
    {'5', RetuneAction<5>},
    {'6', RetuneAction<6>},
    {'7', StandardTuningAction},
    {'8', LeftHandTuningAction},
    {'S', SaveMenu},
}};

}  // namespace

void TuningMenu(Program& p) {
  for (;;) {
    DrawTuningMenu(p);
    const char key = ReadMenuKey(p, TuningMenuKeys);
    if (key == 'R') return;
    for (const MenuAction& action : MenuActions) {
      if (action.Key == key) action.Action(p);
    }
    BuildFretRows(p);
    DrawNeck(p, p.CurrentTable);
    DrawStatusPanel(p, p.CurrentTable);
  }
}

}  // namespace korvu
