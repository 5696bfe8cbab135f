// The three regions of the screen, the title header and the one way every menu
// is drawn and answered.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/pc_console.h"
#include "screen/program.h"

namespace korvu {

using platform::MenuColumn;
inline constexpr int MenuEndRow = 24;        // the menu area ends on the row above
inline constexpr char UpDownMarker = 18;     // the row the Up and Down keys change
inline constexpr char LeftRightMarker = 29;  // the rows the Left and Right keys step through

// A menu row: key label and item text.
struct MenuLine {
  std::string_view Label;
  std::string_view Text;
};

void SelectFretNumberRegion(Program& p);
void SelectNeckRegion(Program& p);
void SelectMainRegion(Program& p);

void DrawTitleHeader(Program& p);

// Clears rows first to end-1 from the column on, leaving the cursor at (column, first).
void ClearMenuLines(Program& p, int column, int firstRow, int endRow);
// "CHOICE?  " and its entry block.
void ShowChoicePrompt(Program& p);

// The pieces of a menu, every row from column 32.
void DrawMenuSeparator(Program& p, int row);
// Key label in the colours left by the row before (highlight), text in normal.
void DrawMenuItem(Program& p, int row, std::string_view label, std::string_view text);
// An arrow marker, then a six-character key label.
void DrawMarkedMenuItem(Program& p, int row, char marker, std::string_view label,
                        std::string_view text);
// Clears the rows from `row` down to 23 and leaves the cursor on the CHOICE
// prompt's block, with the Notice to its right if there is one.
void DrawChoiceRow(Program& p, int row);

// Reads keys, each upper-cased (only "a" to "z" change), until one is in the set.
char ReadMenuKey(Program& p, std::string_view accepted);
char UpperCase(char c);

// The keys of a menu's table, in its order: the keys the menu reads.
template <typename Entry, std::size_t N>
constexpr PString<static_cast<int>(N)> KeysOf(const std::array<Entry, N>& entries) {
  PString<static_cast<int>(N)> keys;
  for (const Entry& entry : entries) keys.Append(entry.Key);
  return keys;
}

}  // namespace korvu
