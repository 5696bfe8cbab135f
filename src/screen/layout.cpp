/*
 * Draws the parts the menus share and reads and runs their keys. A menu goes from the top down:
 * heading, items, separator and choice row, after which ReadMenuKey waits for a key and
 * ActOnMenuKey runs its item. The cursor and the colours carry over from one call to the next, so
 * the order of the writes matters.
 */
#include "screen/layout.h"

#include <algorithm>
#include <array>

#include "platform/version.h"
#include "screen/colours.h"

namespace korvu {

namespace {

constexpr char TitleGlyph = 14;  // a pair of musical notes
constexpr int TitleRow = 1;
// Above and below the status panel.
constexpr std::array<int, 2> TitleRuleRows = {2, 6};

void Select(Program& p, const ScreenRegion& region) {
  p.Con.Window(region.Left, 1, region.Right, platform::ScreenHeight);
}

// The tail runs between the text and ClrEol, so the colours it sets are those the rest of the row
// is cleared in.
void DrawRow(Program& p, int row, std::string_view label, std::string_view text,
             void (*tail)(Program& p)) {
  p.Con.GotoXY(MenuColumn, row);
  UseHighlightColours(p);
  p.Con.Write(label);
  UseNormalColours(p);
  p.Con.Write(text);
  tail(p);
  p.Con.ClrEol();
}

}  // namespace

void SelectFretNumberRegion(Program& p) {
  Select(p, FretNumberRegion);
}
void SelectNeckRegion(Program& p) {
  Select(p, NeckRegion);
}
void SelectMainRegion(Program& p) {
  Select(p, MainRegion);
}

void DrawTitleHeader(Program& p) {
  SelectMainRegion(p);
  p.Con.GotoXY(MenuColumn, TitleRow);
  UseNormalColours(p);
  p.Con.Write("KORVU ");
  p.Con.Write(platform::Version);
  p.Con.Write(' ');
  p.Con.Write(TitleGlyph);
  UseNormalColours(p);
  p.Con.ClrEol();
  for (const int row : TitleRuleRows) {
    p.Con.GotoXY(MenuColumn, row);
    p.Con.Write(p.TitleRule);
    p.Con.ClrEol();
  }
}

// The row endRow itself is not cleared. The cursor ends at the start of firstRow, where callers go
// on to write.
void ClearMenuLines(Program& p, int column, int firstRow, int endRow) {
  UseNormalColours(p);
  for (int row = firstRow; row < endRow; ++row) {
    p.Con.GotoXY(column, row);
    p.Con.ClrEol();
  }
  p.Con.GotoXY(column, firstRow);
}

void ShowChoicePrompt(Program& p) {
  UseNormalColours(p);
  p.Con.Write("CHOICE?  ");
  UseAccentColours(p);
  p.Con.Write(' ');
  UseNormalColours(p);
}

bool GoBack(Program& /*p*/, char /*key*/) {
  return true;
}

// The first item that lists the key wins. True tells the menu's loop to end; a key no item lists
// gives false and keeps the menu open.
bool ActOnMenuKey(Program& p, std::span<const MenuItem> items, char key) {
  for (const MenuItem& item : items) {
    if (item.Keys.find(key) != std::string_view::npos) return item.Action(p, key);
  }
  return false;
}

void DrawMenuHeading(Program& p, std::string_view heading, std::string_view subject,
                     void (*tail)(Program& p)) {
  p.Con.GotoXY(MenuColumn, MenuHeadingRow);
  UseNormalColours(p);
  p.Con.Write(heading);
  if (!subject.empty()) {
    UseHighlightColours(p);
    // Held at 0, as a negative room would turn into a huge length in the cast and let the whole
    // subject through.
    const int room = MainRegion.Right - p.Con.WhereX();
    p.Con.Write(subject.substr(0, static_cast<std::size_t>(std::max(0, room))));
  }
  tail(p);
  p.Con.ClrEol();
  DrawMenuSeparator(p, MenuSeparatorRow);
}

void DrawMenuSeparator(Program& p, int row) {
  p.Con.GotoXY(MenuColumn, row);
  UseNormalColours(p);
  p.Con.Write(p.MenuSeparator);
  UseHighlightColours(p);
  p.Con.ClrEol();
}

void DrawMenuItem(Program& p, int row, const MenuItem& item) {
  DrawRow(p, row, item.Label, item.Text, item.Tail);
}

// Returns the row after the last item, which is where DrawMenuEnd puts its separator.
int DrawMenuItems(Program& p, int row, std::span<const MenuItem> items) {
  for (const MenuItem& item : items) DrawMenuItem(p, row++, item);
  return row;
}

void DrawMarkedMenuItem(Program& p, int row, char marker, std::string_view label,
                        std::string_view text) {
  PString<7> marked;
  marked.Append(marker);
  marked.Append(label);
  DrawRow(p, row, marked, text, UseHighlightColours);
}

namespace {

// Clear of the prompt's entry block, on the same row: every menu has room
// there, and a prompt that takes the row over clears it.
constexpr int NoticeColumn = MenuColumn + 13;

// Once: the cursor goes back to where it was.
void ShowNotice(Program& p, int row) {
  if (p.Notice.empty()) return;
  const int column = p.Con.WhereX();
  p.Con.GotoXY(NoticeColumn, row);
  p.Con.Write(p.Notice);
  // Emptied once written, so the next choice row does not show it again.
  p.Notice = {};
  p.Con.GotoXY(column, row);
}

}  // namespace

void DrawChoiceRow(Program& p, int row) {
  ClearMenuLines(p, MenuColumn, row, MenuEndRow);
  ShowChoicePrompt(p);
  p.Con.ClrEol();
  ShowNotice(p, row);
  // The prompt is nine characters and a coloured blank, which leaves the cursor ten columns on.
  // Stepping back one puts it on the blank, so this must come after the notice has restored the
  // cursor.
  p.Con.Write(platform::Backspace);
  UseNormalColours(p);
}

void DrawMenuEnd(Program& p, int row) {
  DrawMenuSeparator(p, row);
  DrawChoiceRow(p, row + 1);
}

void TakeChoiceRow(Program& p, int row) {
  ClearMenuLines(p, MenuColumn, row, row + 1);
}

char ReadMenuKey(Program& p, std::string_view accepted) {
  for (;;) {
    // The key is made a capital before the search, so accepted lists its letters as capitals.
    // Other keys are dropped and the wait goes on.
    const char key = UpperCase(static_cast<char>(p.Con.ReadKey()));
    if (accepted.find(key) != std::string_view::npos) return key;
  }
}

}  // namespace korvu
