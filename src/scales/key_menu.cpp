#include "scales/key_menu.h"

#include <array>
#include <string_view>

#include "fretboard/neck_display.h"
#include "fretboard/note_entry.h"
#include "fretboard/notes.h"
#include "fretboard/report.h"
#include "scales/scale.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

constexpr char ExtendedKey = 0;
constexpr char TabKey = 9;
constexpr int TonicRow = 9;

constexpr std::string_view Letters = "ABCDEFG";
constexpr std::string_view ClosingKeys = "RS";

// Code 0 and Tab, a digit for each scale type, the tonic letters, "R" and "S".
constexpr auto AcceptedKeys = [] {
  std::array<char, 2 + ScaleTypes.size() + Letters.size() + ClosingKeys.size()> keys{};
  size_t at = 0;
  keys[at++] = ExtendedKey;
  keys[at++] = TabKey;
  for (const ScaleType& type : ScaleTypes) keys[at++] = type.Key;
  for (const char c : Letters) keys[at++] = c;
  for (const char c : ClosingKeys) keys[at++] = c;
  return keys;
}();

constexpr std::array<MenuLine, 2> ClosingLines = {{
    {"   S   ", "SAVE Current Fretboard"},
    {"   R   ", "RETURN to Main Menu"},
}};

// The row after the closing separator.
constexpr int PromptRow = TonicRow + static_cast<int>(ScaleTypes.size() + ClosingLines.size()) + 2;
static_assert(PromptRow == 18);

void ShowScale(Program& p) {
  BuildScale(p);
  ShowNoteList(p, p.ScaleNotes);
}

void DrawHeading(Program& p) {
  p.Con.GotoXY(MenuColumn, 7);
  UseNormalColours(p);
  p.Con.Write("KEY MENU    Key: ");
  UseHighlightColours(p);
  p.Con.Write(p.KeyTonic);
  p.Con.Write(' ');
  p.Con.Write(p.ScaleName);
  p.Con.ClrEol();
}

void DrawMenu(Program& p) {
  DrawHeading(p);
  DrawMenuSeparator(p, 8);
  int row = TonicRow;
  DrawMarkedMenuItem(p, row, UpDownMarker, " A-G  ", "CHANGE Tonic");
  for (const ScaleType& type : ScaleTypes) {
    PString<6> key("  ?   ");
    key[3] = type.Key;
    DrawMarkedMenuItem(p, ++row, LeftRightMarker, key, type.MenuText);
  }
  for (const MenuLine& line : ClosingLines) DrawMenuItem(p, ++row, line.Label, line.Text);
  DrawMenuSeparator(p, ++row);
  DrawChoiceRow(p, PromptRow);
}

void EnterTonic(Program& p, char letter) {
  p.Con.GotoXY(MenuColumn, PromptRow);
  UseHighlightColours(p);
  p.Con.Write("Tonic = ");
  p.Con.ClrEol();
  ReadNoteFromLetter(p, p.KeyTonic, letter);
}

void ChooseType(Program& p, char key) {
  for (const ScaleType& type : ScaleTypes) {
    if (type.Key == key) p.ScaleName = type.Label;
  }
}

void StepType(Program& p, int step) {
  const int at = ScaleTypeIndex(p.ScaleName.View());
  if (at < 0) return;
  const int count = static_cast<int>(ScaleTypes.size());
  p.ScaleName = ScaleTypes[(at + step + count) % count].Label;
}

void StepTonic(Program& p, int step) {
  StepSemitone(p, p.KeyTonic, step);
}

void ActOnScanCode(Program& p) {
  p.ScanCode = static_cast<char>(p.Con.ReadKey());
  ActOnArrowKey(p, p.ScanCode, {StepTonic, StepType});
  p.MenuKey = ' ';
}

void ActOnKey(Program& p) {
  const char key = p.MenuKey;
  if (Letters.find(key) != std::string_view::npos) {
    EnterTonic(p, key);
  } else if (key == 'S') {
    SaveMenu(p);
  } else if (key == ExtendedKey) {
    ActOnScanCode(p);
  } else if (key != TabKey) {
    ChooseType(p, key);
  }
}

}  // namespace

void KeyMenu(Program& p) {
  for (;;) {
    ShowScale(p);
    DrawMenu(p);
    p.MenuKey = ReadMenuKey(p, std::string_view(AcceptedKeys.data(), AcceptedKeys.size()));
    if (p.MenuKey == 'R') return;
    ActOnKey(p);
  }
}

}  // namespace korvu
