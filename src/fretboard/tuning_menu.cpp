#include "fretboard/tuning_menu.h"

#include <array>
#include <string_view>

#include "fretboard/neck.h"
#include "fretboard/neck_display.h"
#include "fretboard/note_entry.h"
#include "fretboard/save_menu.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

constexpr int FirstStringRow = 9;
constexpr int ClosingSeparatorRow = 19;
constexpr int ChoiceRow = 20;
constexpr int LabelWidth = 18;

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

void StandardTuningAction(Program& p) {
  SetStandardTuning(p);
}
void LeftHandTuningAction(Program& p) {
  SetLeftHandTuning(p);
}

struct ActionLine {
  int Row;
  char Key;
  std::string_view Text;
  bool ClearAfter;
  void (*Action)(Program&);  // none: back to the main menu at once
};
constexpr std::array<ActionLine, 4> ActionLines = {{
    {15, '7', "SET Standard Tuning", false, StandardTuningAction},
    {16, '8', "SET Left-Hand Tuning", false, LeftHandTuningAction},
    {17, 'S', "SAVE Current Fretboard", true, SaveMenu},
    {18, 'R', "RETURN to Main Menu", true, nullptr},
}};

// A digit for each string, then the keys of the action lines.
constexpr auto TuningMenuKeys = [] {
  PString<static_cast<int>(StringLines.size() + ActionLines.size())> keys;
  for (std::size_t i = 0; i < StringLines.size(); ++i) keys.Append(static_cast<char>('1' + i));
  for (const ActionLine& line : ActionLines) keys.Append(line.Key);
  return keys;
}();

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
  p.Con.Write("  ");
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
  p.Con.Write(platform::Backspace);
  p.Con.Write(platform::Backspace);
  ReadNoteName(p, p.Tuning[string]);
  UseHighlightColours(p);
}

// False for the key that returns to the main menu.
bool ActOnKey(Program& p, char key) {
  const int string = key - '0';
  if (string >= 1 && string <= static_cast<int>(StringLines.size())) {
    RetuneString(p, string);
    return true;
  }
  for (const ActionLine& line : ActionLines) {
    if (line.Key != key) continue;
    if (line.Action == nullptr) return false;
    line.Action(p);
  }
  return true;
}

}  // namespace

void TuningMenu(Program& p) {
  for (;;) {
    DrawTuningMenu(p);
    if (!ActOnKey(p, ReadMenuKey(p, TuningMenuKeys))) return;
    BuildFretRows(p);
    DrawNeck(p, p.CurrentTable);
    DrawStatusPanel(p, p.CurrentTable);
  }
}

}  // namespace korvu
