// The three regions of the screen, the title header and the one way every menu
// is drawn and answered.
#pragma once

#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/letter_case.h"
#include "platform/pc_console.h"
#include "screen/colours.h"
#include "screen/program.h"

namespace korvu {

// The three text regions, each as high as the screen; the fret-number strip
// and the neck share a column.
struct ScreenRegion {
  int Left;
  int Right;
};
inline constexpr ScreenRegion FretNumberRegion = {1, 5};
inline constexpr ScreenRegion NeckRegion = {5, 29};
inline constexpr ScreenRegion MainRegion = {1, 76};

// Where every menu, prompt and status panel row of the main region starts.
inline constexpr int MenuColumn = 32;
inline constexpr int MenuEndRow = 24;        // the menu area ends on the row above
inline constexpr char UpDownMarker = 18;     // the row the Up and Down keys change
inline constexpr char LeftRightMarker = 29;  // the rows the Left and Right keys step through

// The rows every menu shares: its heading, the separator under it, and the
// first of its items. The items follow one a row; a separator closes them, and
// the CHOICE prompt stands on the row after it.
inline constexpr int MenuHeadingRow = 7;
inline constexpr int MenuSeparatorRow = 8;
inline constexpr int FirstMenuRow = 9;

// What a menu's key does; true when the menu is to go back to the one it was
// called from, false when it passes again.
using MenuAction = bool (*)(Program& p, char key);

// A menu row and the keys it answers to: one key, or a range such as the
// note letters, whose label shows them all.
struct MenuItem {
  std::string_view Keys;
  std::string_view Label;  // in HighlightColours
  std::string_view Text;   // in NormalColours
  MenuAction Action;
  // The rest of the row is cleared in these.
  void (*Tail)(Program& p) = UseHighlightColours;
};

// The action of a key after which the menu passes again.
template <auto Run>
bool StayAfter(Program& p, char /*key*/) {
  Run(p);
  return false;
}
// The action of a key that goes back to the calling menu.
bool GoBack(Program& p, char key);

// Runs the action of the item the key belongs to; true when the menu is to go
// back. A key of none of them does nothing.
bool ActOnMenuKey(Program& p, std::span<const MenuItem> items, char key);

void SelectFretNumberRegion(Program& p);
void SelectNeckRegion(Program& p);
void SelectMainRegion(Program& p);

void DrawTitleHeader(Program& p);

// Clears rows first to end-1 from the column on, leaving the cursor at (column, first).
void ClearMenuLines(Program& p, int column, int firstRow, int endRow);
// "CHOICE?  " and its entry block.
void ShowChoicePrompt(Program& p);

// The pieces of a menu, every row from column 32.
// The heading row and the separator under it: the heading in NormalColours,
// then what the menu is showing, if anything, in HighlightColours and cut
// before the region's last column, where the cursor would wrap; the rest of
// the row is cleared in `tail`.
void DrawMenuHeading(Program& p, std::string_view heading, std::string_view subject,
                     void (*tail)(Program& p));
void DrawMenuSeparator(Program& p, int row);
void DrawMenuItem(Program& p, int row, const MenuItem& item);
// The items one a row from `row`; returns the row after the last.
int DrawMenuItems(Program& p, int row, std::span<const MenuItem> items);
// An arrow marker, then a six-character key label.
void DrawMarkedMenuItem(Program& p, int row, char marker, std::string_view label,
                        std::string_view text);
// Clears the rows from `row` down to 23 and leaves the cursor on the CHOICE
// prompt's block, with the Notice to its right if there is one.
void DrawChoiceRow(Program& p, int row);
// The closing separator on `row` and the CHOICE prompt on the row after it.
void DrawMenuEnd(Program& p, int row);
// For a prompt that takes the CHOICE row over: the row cleared, a notice beside
// the prompt with it, and the cursor at the row's first column.
void TakeChoiceRow(Program& p, int row);

// Reads keys, each upper-cased (only "a" to "z" change), until one is in the set.
char ReadMenuKey(Program& p, std::string_view accepted);
using platform::UpperCase;

// The keys of a menu's items, in their order: the keys the menu reads.
using MenuKeys = PString<32>;
constexpr MenuKeys KeysOf(std::span<const MenuItem> items) {
  MenuKeys keys;
  for (const MenuItem& item : items) {
    if (keys.Length() + static_cast<int>(item.Keys.size()) > MenuKeys::Max()) std::abort();
    keys.Append(item.Keys);
  }
  return keys;
}

}  // namespace korvu
