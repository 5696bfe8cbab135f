#include "fretboard/tuning_menu.h"

#include <array>
#include <span>
#include <string_view>

#include "fretboard/neck.h"
#include "fretboard/neck_display.h"
#include "fretboard/note_entry.h"
#include "fretboard/save_menu.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

constexpr int LabelWidth = 18;

// The entry prompts of the strings, in their order. The menu lines are
// aligned; the prompts are not, so the entry cells move one column right after
// the two longer prompts.
constexpr std::array<std::string_view, 6> StringPrompts = {
    "First String = ",  "Second String = ", "Third String = ",
    "Fourth String = ", "Fifth String = ",  "Sixth String = ",
};

constexpr int StringOf(char key) {
  return key - '0';
}

bool RetuneString(Program& p, char key);

// A row for each string, its digit the key, then the actions; the rows of the
// two that leave the tuning on show end in NormalColours.
constexpr std::array<MenuItem, 10> TuningItems = {{
    {"1", "1", "First String  = ", RetuneString},
    {"2", "2", "Second String = ", RetuneString},
    {"3", "3", "Third String  = ", RetuneString},
    {"4", "4", "Fourth String = ", RetuneString},
    {"5", "5", "Fifth String  = ", RetuneString},
    {"6", "6", "Sixth String  = ", RetuneString},
    {"7", "7  ", "SET Standard Tuning", StayAfter<SetStandardTuning>},
    {"8", "8  ", "SET Left-Hand Tuning", StayAfter<SetLeftHandTuning>},
    {"S", "S  ", "SAVE Current Fretboard", StayAfter<SaveMenu>, UseNormalColours},
    {"R", "R  ", "RETURN to Main Menu", GoBack, UseNormalColours},
}};
constexpr auto StringItems = std::span(TuningItems).first<StringPrompts.size()>();
constexpr auto ActionItems = std::span(TuningItems).subspan<StringPrompts.size()>();

constexpr MenuKeys TuningMenuKeys = KeysOf(TuningItems);
constexpr int ChoiceRow = FirstMenuRow + static_cast<int>(TuningItems.size()) + 1;
static_assert(ChoiceRow == 20);

// The label, then the string's name after its text.
void DrawStringLine(Program& p, int row, const MenuItem& item) {
  p.Con.GotoXY(MenuColumn, row);
  UseHighlightColours(p);
  p.Con.Write(item.Label);
  UseNormalColours(p);
  p.Con.Write(item.Text, LabelWidth);
  p.Con.Write(p.Tuning[StringOf(item.Keys[0])]);
  item.Tail(p);
  p.Con.ClrEol();
}

void DrawTuningMenu(Program& p) {
  DrawMenuHeading(p, "TUNING MENU", {}, UseNormalColours);
  int row = FirstMenuRow;
  for (const MenuItem& item : StringItems) DrawStringLine(p, row++, item);
  DrawMenuEnd(p, DrawMenuItems(p, row, ActionItems));
}

bool RetuneString(Program& p, char key) {
  const int string = StringOf(key);
  TakeChoiceRow(p, ChoiceRow);
  UseHighlightColours(p);
  p.Con.Write(StringPrompts[static_cast<std::size_t>(string - 1)]);
  UseAccentColours(p);
  p.Con.Write("  ");
  p.Con.Write(platform::Backspace);
  p.Con.Write(platform::Backspace);
  ReadNoteName(p, p.Tuning[string]);
  UseHighlightColours(p);
  return false;
}

}  // namespace

void TuningMenu(Program& p) {
  for (;;) {
    DrawTuningMenu(p);
    if (ActOnMenuKey(p, TuningItems, ReadMenuKey(p, TuningMenuKeys))) return;
    BuildFretRows(p);
    DrawNeck(p, p.CurrentTable);
    DrawStatusPanel(p, p.CurrentTable);
  }
}

}  // namespace korvu
