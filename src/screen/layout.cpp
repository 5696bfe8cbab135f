#include "screen/layout.h"

#include "screen/colours.h"

namespace korvu {

namespace {

constexpr char TitleGlyph = 14;  // a pair of musical notes

void Select(Program& p, const platform::ScreenRegion& region) {
  p.Con.Window(region.Left, 1, region.Right, platform::ScreenHeight);
}

}  // namespace

void SelectFretNumberRegion(Program& p) {
  Select(p, platform::FretNumberRegion);
}
void SelectNeckRegion(Program& p) {
  Select(p, platform::NeckRegion);
}
void SelectMainRegion(Program& p) {
  Select(p, platform::MainRegion);
}

void DrawTitleHeader(Program& p) {
  SelectMainRegion(p);
  p.Con.GotoXY(MenuColumn, 1);
  UseNormalColours(p);
  p.Con.Write("KORVU 1.1 ");
  p.Con.Write(TitleGlyph);
  UseNormalColours(p);
  p.Con.ClrEol();
  for (int row : {2, 6}) {
    p.Con.GotoXY(MenuColumn, row);
    p.Con.Write(p.TitleRule);
    p.Con.ClrEol();
  }
}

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

void DrawMenuSeparator(Program& p, int row) {
  p.Con.GotoXY(MenuColumn, row);
  UseNormalColours(p);
  p.Con.Write(p.MenuSeparator);
  UseHighlightColours(p);
  p.Con.ClrEol();
}

void DrawMenuItem(Program& p, int row, std::string_view label, std::string_view text) {
  p.Con.GotoXY(MenuColumn, row);
  p.Con.Write(label);
  UseNormalColours(p);
  p.Con.Write(text);
  UseHighlightColours(p);
  p.Con.ClrEol();
}

void DrawMarkedMenuItem(Program& p, int row, char marker, std::string_view label,
                        std::string_view text) {
  PString<7> marked;
  marked.Append(marker);
  marked.Append(label);
  DrawMenuItem(p, row, marked, text);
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
  p.Notice = {};
  p.Con.GotoXY(column, row);
}

}  // namespace

void DrawChoiceRow(Program& p, int row) {
  ClearMenuLines(p, MenuColumn, row, MenuEndRow);
  ShowChoicePrompt(p);
  p.Con.ClrEol();
  ShowNotice(p, row);
  p.Con.Write(platform::Backspace);
  UseNormalColours(p);
}

char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char ReadMenuKey(Program& p, std::string_view accepted) {
  for (;;) {
    const char key = UpperCase(static_cast<char>(p.Con.ReadKey()));
    if (accepted.find(key) != std::string_view::npos) return key;
  }
}

}  // namespace korvu
