/*
 * Runs a Console against a ScriptedTerminal and checks the cells, colours and cursor it ends with.
 * Output is judged through the screen, input through keys queued with Feed before the read that
 * consumes them. GotoXY, WhereX and WhereY count from the window's corner, while Screen().At,
 * CursorColumn and CursorRow count from the screen's, both starting at 1.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include "support/rig.h"

namespace platform {
namespace {

using korvu::test::ScriptedTerminal;

class ConsoleTest : public ::testing::Test {
 protected:
  // Both ends are inclusive and in screen columns, whatever window is set.
  std::string Row(int y, int from = 1, int to = ScreenWidth) const {
    std::string out;
    for (int x = from; x <= to; ++x) out += static_cast<char>(console.Screen().At(x, y).Code);
    return out;
  }

  // Declared before the console, which is built on it and must be destroyed first.
  ScriptedTerminal terminal;
  Console console{terminal};
};

TEST_F(ConsoleTest, PositionsAndClearsRelativeToTheWindow) {
  console.TextBackground(1);
  console.ClrScr();
  console.Window(5, 3, 10, 6);
  console.TextBackground(6);
  console.ClrScr();
  EXPECT_EQ(console.CursorColumn(), 5);
  EXPECT_EQ(console.CursorRow(), 3);
  console.GotoXY(2, 2);
  console.Write("ab");
  // Window column 2, row 2 is screen column 6, row 4, so the text fills columns 6 and 7.
  EXPECT_EQ(Row(4, 1, 12), "     ab     ");
  EXPECT_EQ(console.WhereX(), 4);
  EXPECT_EQ(console.WhereY(), 2);
  EXPECT_EQ(console.Screen().At(5, 3).Bg, 6);
  EXPECT_EQ(console.Screen().At(10, 6).Bg, 6);
  EXPECT_EQ(console.Screen().At(11, 6).Bg, 1);
  EXPECT_EQ(console.Screen().At(5, 7).Bg, 1);
  // A position outside the window is ignored.
  console.GotoXY(7, 1);
  EXPECT_EQ(console.WhereX(), 4);
}

TEST_F(ConsoleTest, ClearToEndOfLineStopsAtTheWindowEdge) {
  console.Write(std::string(80, 'x'));
  console.Window(1, 1, 76, 25);
  console.GotoXY(70, 1);
  console.TextColor(4);
  console.TextBackground(7);
  console.ClrEol();
  EXPECT_EQ(Row(1, 68, 80), "xx       xxxx");
  EXPECT_EQ(console.Screen().At(76, 1), (Cell{' ', 4, 7}));
  EXPECT_EQ(console.Screen().At(77, 1), (Cell{'x', 7, 0}));
  EXPECT_EQ(console.WhereX(), 70);
}

TEST_F(ConsoleTest, BackspaceMovesLeftWithoutErasing) {
  console.GotoXY(10, 2);
  // The b lands in column 11; two backspaces lead back to column 10, where c replaces a.
  console.Write("ab\b\bc\b");
  EXPECT_EQ(Row(2, 10, 11), "cb");
  EXPECT_EQ(console.CursorColumn(), 10);
  console.GotoXY(1, 2);
  console.Write('\b');
  EXPECT_EQ(console.CursorColumn(), 1);
}

TEST_F(ConsoleTest, FieldWidthsAlignToTheRight) {
  console.WriteNumber(7, 3);
  console.WriteNumber(12, 3);
  // A number wider than its field is written whole, not cut.
  console.WriteNumber(123, 2);
  console.Write("ab", 4);
  console.WriteNumber(-5);
  EXPECT_EQ(Row(1, 1, 15), "  7 12123  ab-5");
}

TEST_F(ConsoleTest, WrapsAtTheRightEdgeAndScrollsTheWindow) {
  console.Window(1, 1, 4, 2);
  // The h fills the last cell and the wrap scrolls at once: efgh moves up and the cursor waits on
  // an empty row 2.
  console.Write("abcdefgh");
  EXPECT_EQ(Row(1, 1, 4), "efgh");
  EXPECT_EQ(Row(2, 1, 4), "    ");
  EXPECT_EQ(console.WhereX(), 1);
  EXPECT_EQ(console.WhereY(), 2);
  console.Write("xy\r\nz");
  EXPECT_EQ(Row(1, 1, 4), "xy  ");
  EXPECT_EQ(Row(2, 1, 4), "z   ");
  EXPECT_EQ(Row(1, 5, 6), "  ");  // outside the window nothing moved
}

TEST_F(ConsoleTest, RestoringTheTextModeResetsWindowColoursAndCursor) {
  console.RecordTextMode();
  EXPECT_TRUE(terminal.inProgramMode);
  console.Window(5, 5, 10, 10);
  console.TextColor(14);
  console.TextBackground(6);
  console.SetCursorVisible(false);
  console.RestoreTextMode();
  EXPECT_FALSE(terminal.inProgramMode);
  EXPECT_EQ(console.Foreground(), 7);
  EXPECT_EQ(console.Background(), 0);
  EXPECT_TRUE(console.CursorVisible());
  // This move would be ignored if the window from 5 to 10 were still set.
  console.GotoXY(80, 25);
  EXPECT_EQ(console.CursorColumn(), 80);
}

TEST_F(ConsoleTest, LineInputEchoesEditsAndEnds) {
  // The explicit length keeps the bytes after the NUL, which starts a two-byte extended key. That
  // key, Ctrl-A and Esc add nothing to the line.
  terminal.Feed(std::string("ab\bc\0\x4Bx\x01\x1b\r", 10));
  console.GotoXY(10, 5);
  console.TextColor(14);
  console.TextBackground(6);
  InputLine line;
  console.ReadLine(line);
  EXPECT_EQ(line.View(), "acx");
  EXPECT_EQ(Row(5, 10, 13), "acx ");
  EXPECT_EQ(console.Screen().At(11, 5), (Cell{'c', 14, 6}));
  EXPECT_EQ(console.CursorRow(), 5);  // Enter does not leave the row
  EXPECT_EQ(console.CursorColumn(), 13);
}

TEST_F(ConsoleTest, LineInputStaysOnItsRow) {
  console.Window(1, 1, 76, 25);
  console.GotoXY(70, 3);
  // Seven cells are left, 70 to 76, so five of the twelve keys are dropped and the backspace takes
  // one more.
  terminal.Feed(std::string(12, 'z') + "\b\r");
  InputLine line;
  console.ReadLine(line);
  EXPECT_EQ(line.View(), "zzzzzz");
  EXPECT_EQ(Row(3, 70, 77), "zzzzzz  ");
  EXPECT_EQ(Row(4, 1, 3), "   ");
}

TEST_F(ConsoleTest, WholeNumbers) {
  struct Case {
    std::string keys;
    std::optional<int> number;
  };
  // Blank lines are skipped and a second word is ignored, but 12x is refused, as are 32768 and
  // -32769 for their range.
  const Case cases[] = {
      {"12\r", 12},       {"  12\r", 12},  {"\r  \r7\r", 7}, {"30 5\r", 30},
      {"-1\r", -1},       {"+4\r", 4},     {"abc\r", {}},    {"12x\r", {}},
      {"32767\r", 32767}, {"32768\r", {}}, {"-32769\r", {}}, {"1\b2\r", 2},
  };
  for (const Case& c : cases) {
    ScriptedTerminal keys;
    Console input(keys);
    keys.Feed(c.keys);
    EXPECT_EQ(input.ReadNumber(), c.number) << c.keys;
    // A refused line is consumed whole too, so its rest cannot leak into the next read.
    EXPECT_EQ(keys.KeysLeft(), 0U) << c.keys;
  }
}

TEST_F(ConsoleTest, EmptyLinesBeforeANumberAreReadAtTheSamePlace) {
  console.GotoXY(20, 4);
  terminal.Feed("  \r5\r");
  EXPECT_EQ(console.ReadNumber(), 5);
  EXPECT_EQ(Row(4, 20, 22), "5  ");
}

}  // namespace
}  // namespace platform
