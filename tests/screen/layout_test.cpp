/*
 * Checks the helpers that clear menu lines, draw the choice prompt and read a menu key. The
 * fixture first covers the screen with x on a background that the colour scheme does not use, so
 * cleared and untouched cells are easy to tell apart.
 */
#include "screen/layout.h"

#include <gtest/gtest.h>

#include "screen/colours.h"
#include "support/rig.h"

namespace korvu::test {
namespace {

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitColourScheme(p);
    SelectMainRegion(p);
    console.TextBackground(2);
    for (int row = 1; row <= 25; ++row) {
      console.GotoXY(1, row);
      // The x's reach column 76, so the checks at that column still find one unless it was
      // cleared.
      console.Write(std::string(76, 'x'));
    }
  }

  Rig rig;
  // These references are bound into rig and so must be declared after it, as members are
  // initialised in declaration order.
  ScriptedTerminal& terminal = rig.terminal;
  platform::Console& console = rig.console;
  Program& p = rig.program;
};

TEST_F(LayoutTest, ClearMenuLinesStopsAboveTheEndRow) {
  ClearMenuLines(p, 32, 20, 24);
  for (int row = 20; row <= 23; ++row) {
    EXPECT_EQ(console.Screen().At(31, row).Code, 'x');
    EXPECT_EQ(console.Screen().At(32, row), (platform::Cell{' ', 0, 7}));
    EXPECT_EQ(console.Screen().At(76, row).Code, ' ');
  }
  EXPECT_EQ(console.Screen().At(32, 24).Code, 'x');
  EXPECT_EQ(console.Screen().At(32, 19).Code, 'x');
  EXPECT_EQ(console.CursorColumn(), 32);
  EXPECT_EQ(console.CursorRow(), 20);

  // The end row is excluded, so equal start and end rows clear nothing.
  ClearMenuLines(p, 32, 24, 24);
  EXPECT_EQ(console.Screen().At(32, 24).Code, 'x');
}

TEST_F(LayoutTest, ChoiceRowLeavesTheCursorOnTheEntryBlock) {
  DrawChoiceRow(p, 18);
  std::string text;
  for (int x = 32; x <= 42; ++x) text += static_cast<char>(console.Screen().At(x, 18).Code);
  EXPECT_EQ(text, "CHOICE?    ");
  EXPECT_EQ(console.Screen().At(41, 18), (platform::Cell{' ', 14, 6}));
  EXPECT_EQ(console.Screen().At(42, 18), (platform::Cell{' ', 0, 7}));
  // Drawing the prompt on row 18 also clears the rows below it, down to 23.
  EXPECT_EQ(console.Screen().At(32, 23), (platform::Cell{' ', 0, 7}));
  EXPECT_EQ(console.CursorColumn(), 41);
  EXPECT_EQ(console.Foreground(), 0);
  EXPECT_FALSE(console.CursorVisible());
}

TEST_F(LayoutTest, MenuKeysAreUpperCasedAndFiltered) {
  using namespace std::literals;
  // q and ! are not in the accepted set and are skipped; r is raised to R before it is compared.
  terminal.Feed("q!r");
  EXPECT_EQ(ReadMenuKey(p, "RS"), 'R');
  terminal.Feed("\0"sv);
  EXPECT_EQ(ReadMenuKey(p, "\0R"sv), '\0');
  // { and ` lie just outside a to z; lowering their codes by 32 would turn them into [ and @.
  EXPECT_EQ(UpperCase('{'), '{');
  EXPECT_EQ(UpperCase('`'), '`');
  EXPECT_EQ(UpperCase('z'), 'Z');
}

}  // namespace
}  // namespace korvu::test
