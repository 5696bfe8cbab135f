// What the menu tests read off the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/program.h"
#include "platform/pc_console.h"
#include "platform/terminal.h"
#include "support/rig.h"

namespace korvu::test {

inline bool SameColours(const platform::Cell& cell, const ColourPair& pair) {
  return cell.Fg == pair.Fg && cell.Bg == pair.Bg;
}
inline bool SameColours(const platform::Cell& a, const platform::Cell& b) {
  return a.Fg == b.Fg && a.Bg == b.Bg;
}

// One cell of an expected screen: what it is, where, its code and its colours.
struct ExpectedCell {
  const char* What;
  int Column, Row;
  platform::Cell Cell;
};

inline platform::Cell Coloured(char code, const ColourPair& pair) {
  return {static_cast<std::uint8_t>(code), pair.Fg, pair.Bg};
}

inline void ExpectCells(const Rig& rig, std::span<const ExpectedCell> cells) {
  for (const ExpectedCell& e : cells) {
    const platform::Cell& cell = rig.At(e.Column, e.Row);
    EXPECT_EQ(cell.Code, e.Cell.Code) << e.What;
    EXPECT_TRUE(SameColours(cell, e.Cell))
        << e.What << ": " << int(cell.Fg) << " on " << int(cell.Bg);
  }
}

// The menu's columns of a row, trailing blanks removed.
inline std::string MenuText(const Rig& rig, int row) {
  std::string text = rig.Text(row, platform::MenuColumn, platform::MainRegion.Right);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Every cell, its colours and the cursor.
inline bool SameScreen(const Rig& a, const Rig& b) {
  for (int row = 1; row <= platform::ScreenHeight; ++row) {
    for (int column = 1; column <= platform::ScreenWidth; ++column) {
      const platform::Cell& x = a.At(column, row);
      const platform::Cell& y = b.At(column, row);
      if (x.Code != y.Code || x.Fg != y.Fg || x.Bg != y.Bg) return false;
    }
  }
  return a.console.CursorColumn() == b.console.CursorColumn() &&
         a.console.CursorRow() == b.console.CursorRow();
}

inline std::string Repeat(std::string_view keys, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += keys;
  return out;
}

// Start-up, then a change to the state such as only a settings file written
// elsewhere could make, then the main menu on the keys.
inline void RunWith(Rig& rig, const std::function<void(State&)>& change, std::string_view keys) {
  StartUp(rig.program);
  change(rig.program);
  rig.program.CurrentTable = rig.program.UseFlats ? rig.program.FlatTable : rig.program.SharpTable;
  rig.terminal.Feed(keys);
  try {
    for (;;) MainMenuPass(rig.program);
  } catch (const KeysExhausted&) {
  }
}

}  // namespace korvu::test
