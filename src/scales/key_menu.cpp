#include "scales/key_menu.h"

#include <array>
#include <string_view>

#include "fretboard/neck.h"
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
constexpr char Backspace = 8;
constexpr char TonicMarker = 18;  // up and down: the tonic moves by semitones
constexpr char TypeMarker = 29;   // left and right: the scale type cycles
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

struct MenuLine {
  std::string_view Label;
  std::string_view Text;
};
constexpr std::array<MenuLine, 2> ClosingLines = {{
    {"   S   ", "SAVE Current Fretboard"},
    {"   R   ", "RETURN to Main Menu"},
}};

// The row after the closing separator.
constexpr int PromptRow = TonicRow + static_cast<int>(ScaleTypes.size() + ClosingLines.size()) + 2;
static_assert(PromptRow == 18);

void ShowScale(Program& p) {
  BuildScale(p);
  MarkNotes(p, p.ScaleNotes);
  BuildOpenRow(p, p.ScaleNotes);
  BuildFretRows(p);
  DrawNeck(p, p.ScaleNotes);
  DrawStatusPanel(p, p.ScaleNotes);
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

// An arrow marker and a six-character key label.
PString<7> MarkedLabel(char marker, std::string_view label) {
  PString<7> marked;
  marked.Append(marker);
  marked.Append(label);
  return marked;
}

void DrawMenu(Program& p) {
  DrawHeading(p);
  DrawMenuSeparator(p, 8);
  int row = TonicRow;
  DrawMenuItem(p, row, MarkedLabel(TonicMarker, " A-G  "), "CHANGE Tonic");
  for (const ScaleType& type : ScaleTypes) {
    PString<6> key("  ?   ");
    key[3] = type.Key;
    DrawMenuItem(p, ++row, MarkedLabel(TypeMarker, key), type.MenuText);
  }
  for (const MenuLine& line : ClosingLines) DrawMenuItem(p, ++row, line.Label, line.Text);
  DrawMenuSeparator(p, ++row);
  DrawChoiceRow(p, PromptRow);
}

void EnterTonic(Program& p, char letter) {
  p.KeyTonic = std::string_view(&letter, 1);
  p.Con.GotoXY(MenuColumn, PromptRow);
  UseHighlightColours(p);
  p.Con.Write("Tonic = ");
  p.Con.ClrEol();
  UseAccentColours(p);
  p.Con.Write(letter);
  p.Con.Write(' ');
  p.Con.Write(Backspace);
  ReadAccidental(p, p.KeyTonic);
  UseNormalColours(p);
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

// A tonic that is no name of the current spelling counts as lying just below
// "A ": Up reaches "A " and Down the twelfth name, both of the row's first copy.
void StepTonic(Program& p, int step) {
  constexpr int TwelfthName = 24;
  const int at = RowPosition(p, p.KeyTonic.View());
  const int to = step > 0 ? at + 2 : (at <= 2 ? TwelfthName : at - 2);
  p.KeyTonic = p.ChromaticRow.Copy(to, 2);
}

struct ArrowKey {
  char ScanCode;
  void (*Step)(Program&, int);
  int Direction;
};
constexpr std::array<ArrowKey, 4> ArrowKeys = {{
    {72, StepTonic, 1},   // Up
    {80, StepTonic, -1},  // Down
    {77, StepType, 1},    // Right
    {75, StepType, -1},   // Left
}};

void ActOnScanCode(Program& p) {
  p.ScanCode = static_cast<char>(p.Con.ReadKey());
  for (const ArrowKey& arrow : ArrowKeys) {
    if (arrow.ScanCode == p.ScanCode) arrow.Step(p, arrow.Direction);
  }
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
