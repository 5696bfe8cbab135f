/*
 * Prompts for the cursor mark and the report indentation on the main menu's CHOICE row, storing
 * the answers in the Program. The mark takes one key whatever it is, while the indentation asks
 * again until the number is in range.
 */
#include "app/preferences.h"

#include <cstdint>
#include <optional>

#include "app/main_menu.h"
#include "fretboard/report_layout.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

constexpr int PromptRow = MainMenuChoiceRow;

bool IsPrintable(std::uint8_t code) {
  return code >= 32 && code <= 126;
}

void ShowIndentPrompt(Program& p) {
  SelectMainRegion(p);
  p.Con.GotoXY(MenuColumn, PromptRow);
  p.Con.Write("Spaces to Indent (0-24) = ");
  p.Con.Write(p.CursorChar);
  p.Con.ClrEol();
  // Steps back onto the mark, so that typed digits overwrite it.
  p.Con.Write(platform::Backspace);
}

}  // namespace

void EditCursorChar(Program& p) {
  p.Con.GotoXY(MenuColumn, PromptRow);
  UseHighlightColours(p);
  p.Con.Write("Cursor = ");
  p.Con.Write(p.CursorChar);
  p.Con.ClrEol();
  UseAccentColours(p);
  p.Con.Write(' ');
  p.Con.Write(platform::Backspace);
  UseNormalColours(p);
  // Only the 0 of an extended key is taken here: its scan code is the main
  // menu's next key.
  const std::uint8_t key = p.Con.ReadKey();
  // Code 65 gives 'A'; Enter (13) or the 0 of an extended key gives a blank.
  p.CursorChar = IsPrintable(key) ? static_cast<char>(key) : ' ';
}

void EditIndent(Program& p) {
  std::optional<int> spaces;
  do {
    ShowIndentPrompt(p);
    // No number at all also repeats the prompt, and is tested before the value is read.
    spaces = p.Con.ReadNumber();
  } while (!spaces || *spaces < 0 || *spaces > MaxIndent);
  p.IndentText = "";
  for (int i = 0; i < *spaces; ++i) p.IndentText.Append(' ');
}

}  // namespace korvu
