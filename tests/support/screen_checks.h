// What the menu tests read off the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "platform/pc_console.h"
#include "platform/terminal.h"
#include "screen/layout.h"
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
  std::string text = rig.Text(row, MenuColumn, MainRegion.Right);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

inline std::string Repeat(std::string_view keys, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += keys;
  return out;
}

}  // namespace korvu::test
