// The terminal backend's decisions that need no terminal: which PC key a
// terminal key is, how PC colours look, which glyph a cell shows, and what
// gives the terminal back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal_colours.h"
#include "platform/terminal_glyphs.h"
#include "platform/terminal_keys.h"
#include "platform/terminfo.h"

// Last, and without its macros: only the key codes and terminfo set-up are wanted.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace platform {
namespace {

struct KeyCase {
  const char* Name;
  bool IsKeyCode;
  int Key;
  std::optional<PcKey> Expected;
};

constexpr PcKey Plain(std::uint8_t c) {
  return {false, c};
}
constexpr PcKey Scan(std::uint8_t c) {
  return {true, c};
}

TEST(TerminalKeys, DeliverThePcCodes) {
  const KeyCase cases[] = {
      {"a", false, 'a', Plain('a')},
      {"space", false, ' ', Plain(' ')},
      {"tilde", false, '~', Plain('~')},
      {"CR", false, '\r', Plain(13)},
      {"LF", false, '\n', Plain(13)},
      {"keypad Enter", true, KEY_ENTER, Plain(13)},
      {"Esc", false, 27, Plain(27)},
      {"DEL as Backspace", false, 127, Plain(8)},
      {"BS", false, 8, Plain(8)},
      {"KEY_BACKSPACE", true, KEY_BACKSPACE, Plain(8)},
      {"Tab", false, '\t', Plain(9)},
      {"Up", true, KEY_UP, Scan(72)},
      {"Down", true, KEY_DOWN, Scan(80)},
      {"Left", true, KEY_LEFT, Scan(75)},
      {"Right", true, KEY_RIGHT, Scan(77)},
      {"Home", true, KEY_HOME, Scan(71)},
      {"End", true, KEY_END, Scan(79)},
      {"Page Up", true, KEY_PPAGE, Scan(73)},
      {"Page Down", true, KEY_NPAGE, Scan(81)},
      {"Insert", true, KEY_IC, Scan(82)},
      {"Delete", true, KEY_DC, Scan(83)},
      {"F1", true, KEY_F(1), Scan(59)},
      {"F4", true, KEY_F(4), Scan(62)},
      {"F10", true, KEY_F(10), Scan(68)},
      {"F11", true, KEY_F(11), Scan(133)},
      {"F12", true, KEY_F(12), Scan(134)},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(PcKeyOf(c.IsKeyCode, c.Key), c.Expected) << c.Name;
}

TEST(TerminalKeys, DropWhatThePcCannotType) {
  const KeyCase cases[] = {
      {"Ctrl-A", false, 1, std::nullopt},
      {"NUL", false, 0, std::nullopt},
      {"e acute", false, 0xE9, std::nullopt},
      {"a CJK character", false, 0x4E2D, std::nullopt},
      {"mouse", true, KEY_MOUSE, std::nullopt},
      {"F13", true, KEY_F(13), std::nullopt},
      {"keypad centre", true, KEY_B2, std::nullopt},
      {"a code that is also a printable character", true, 'A', std::nullopt},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(PcKeyOf(c.IsKeyCode, c.Key), c.Expected) << c.Name;
}

TEST(TerminalColours, ChooseTheDisplayFromTheWishAndTheTerminal) {
  EXPECT_EQ(ColourDisplayOf(true, 256), ColourDisplay::Colours16);
  EXPECT_EQ(ColourDisplayOf(true, 16), ColourDisplay::Colours16);
  EXPECT_EQ(ColourDisplayOf(true, 8), ColourDisplay::Colours8);
  EXPECT_EQ(ColourDisplayOf(true, 2), ColourDisplay::Monochrome);
  EXPECT_EQ(ColourDisplayOf(false, 256), ColourDisplay::Monochrome);
}

struct ColourCase {
  std::uint8_t Fg, Bg;
  ColourDisplay Display;
  CellColours Expected;
};

TEST(TerminalColours, MapThePcPaletteToCurses) {
  using enum ColourDisplay;
  const ColourCase cases[] = {
      // The PC's blue-green-red order becomes curses' red-green-blue.
      {0, 0, Colours16, {0, 0, false, false}},
      {1, 0, Colours16, {4, 0, false, false}},
      {2, 0, Colours16, {2, 0, false, false}},
      {3, 0, Colours16, {6, 0, false, false}},
      {4, 0, Colours16, {1, 0, false, false}},
      {5, 0, Colours16, {5, 0, false, false}},
      {6, 0, Colours16, {3, 0, false, false}},
      {7, 0, Colours16, {7, 0, false, false}},
      {7, 1, Colours16, {7, 4, false, false}},
      {7, 4, Colours16, {7, 1, false, false}},
      {7, 6, Colours16, {7, 3, false, false}},
      // Bright foregrounds: curses 8-15, or the base colour in bold.
      {8, 0, Colours16, {8, 0, false, false}},
      {9, 0, Colours16, {12, 0, false, false}},
      {14, 1, Colours16, {11, 4, false, false}},
      {15, 0, Colours16, {15, 0, false, false}},
      {9, 0, Colours8, {4, 0, true, false}},
      {14, 1, Colours8, {3, 4, true, false}},
      {15, 0, Colours8, {7, 0, true, false}},
      {2, 3, Colours8, {2, 6, false, false}},
      // Monochrome: the terminal's own colours.
      {7, 0, Monochrome, {-1, -1, false, false}},
      {15, 0, Monochrome, {-1, -1, true, false}},
      {0, 7, Monochrome, {-1, -1, false, true}},
  };
  for (const ColourCase& c : cases) {
    EXPECT_EQ(CellColoursOf(c.Fg, c.Bg, c.Display), c.Expected)
        << "fg " << int{c.Fg} << " bg " << int{c.Bg} << " display " << int(c.Display);
  }
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

TEST(TerminalGlyphs, NoCodeReachesTheTerminalAsAControlCharacter) {
  for (int code = 0; code <= 255; ++code) {
    for (bool unicode : {true, false}) {
      const Glyph g = GlyphOf(static_cast<std::uint8_t>(code), unicode);
      EXPECT_FALSE(IsControl(g.Value)) << "code " << code << (unicode ? " unicode" : " plain");
      if (!unicode) {
        EXPECT_NE(g.From, Glyph::Set::Unicode) << "code " << code;
      }
    }
  }
}

struct GlyphCase {
  std::uint8_t Code;
  Glyph Unicode;
  Glyph Plain;
};

TEST(TerminalGlyphs, ShowTheProgramsCharactersInEitherSet) {
  using enum Glyph::Set;
  const GlyphCase cases[] = {
      {'A', {Unicode, U'A'}, {Ascii, U'A'}},
      {0, {Unicode, U' '}, {Ascii, U' '}},
      {4, {Unicode, U'\u2666'}, {LineDrawing, U'`'}},    // the fret marker diamond
      {14, {Unicode, U'\u266B'}, {Ascii, U'#'}},         // the pair of notes
      {179, {Unicode, U'\u2502'}, {LineDrawing, U'x'}},  // single vertical
      {186, {Unicode, U'\u2551'}, {LineDrawing, U'x'}},  // double vertical
      {196, {Unicode, U'\u2500'}, {LineDrawing, U'q'}},  // single horizontal
      {205, {Unicode, U'\u2550'}, {LineDrawing, U'q'}},  // double horizontal
      {195, {Unicode, U'\u251C'}, {LineDrawing, U't'}},  // tee to the right
      {180, {Unicode, U'\u2524'}, {LineDrawing, U'u'}},  // tee to the left
      {197, {Unicode, U'\u253C'}, {LineDrawing, U'n'}},  // cross
      {213, {Unicode, U'\u2552'}, {LineDrawing, U'l'}},  // top left, double across
      {184, {Unicode, U'\u2555'}, {LineDrawing, U'k'}},  // top right, double across
      {192, {Unicode, U'\u2514'}, {LineDrawing, U'm'}},  // bottom left
      {217, {Unicode, U'\u2518'}, {LineDrawing, U'j'}},  // bottom right
      {194, {Unicode, U'\u252C'}, {LineDrawing, U'w'}},  // tee downwards
      {202, {Unicode, U'\u2569'}, {LineDrawing, U'v'}},  // tee upwards, double
      {219, {Unicode, U'\u2588'}, {Ascii, U'#'}},        // full block
      {127, {Unicode, U'\u2302'}, {Ascii, U'?'}},
      {255, {Unicode, U'\u00A0'}, {Ascii, U'?'}},
  };
  for (const GlyphCase& c : cases) {
    EXPECT_EQ(GlyphOf(c.Code, true), c.Unicode) << "code " << int{c.Code};
    EXPECT_EQ(GlyphOf(c.Code, false), c.Plain) << "code " << int{c.Code};
  }
}

// Every box-drawing code of the PC set has a line-drawing stand-in.
TEST(TerminalGlyphs, EveryBoxLineGoesThroughTheLineDrawingSet) {
  for (int code = 179; code <= 218; ++code) {
    EXPECT_EQ(GlyphOf(static_cast<std::uint8_t>(code), false).From, Glyph::Set::LineDrawing)
        << "code " << code;
  }
}

class Terminfo : public ::testing::Test {
 protected:
  void SetUpTerm(const char* name) {
    int status = 0;
    ASSERT_EQ(setupterm(name, STDOUT_FILENO, &status), OK) << name;
  }
  void TearDown() override {
    if (cur_term != nullptr) del_curterm(cur_term);
  }
};

TEST_F(Terminfo, RestoreSequenceLeavesTheProgramsScreenAndShowsTheCursor) {
  SetUpTerm("xterm-256color");
  RestoreSequence restore;
  BuildRestoreSequence(restore);
  const std::string_view bytes = restore.View();
  EXPECT_NE(bytes.find("\x1b[?1049l"), std::string_view::npos);  // rmcup
  EXPECT_NE(bytes.find("\x1b[?25h"), std::string_view::npos);    // cnorm
  EXPECT_NE(bytes.find("\x1b[?1l"), std::string_view::npos);     // rmkx
}

TEST_F(Terminfo, RestoreSequenceCarriesNoPaddingMarks) {
  SetUpTerm("vt100");  // its sgr0 asks for padding: "\E[m^O$<2>"
  RestoreSequence restore;
  BuildRestoreSequence(restore);
  EXPECT_EQ(restore.View().find("$<"), std::string_view::npos);
  EXPECT_NE(restore.View().find("\x1b[m"), std::string_view::npos);
}

struct DescriptionCase {
  const char* Term;
  bool Known;
  bool CanPlaceCursor;
  int Colours;
};

TEST(TerminalDescriptionOfTerm, SaysWhatTheProgramNeedsAndLeavesNothingSetUp) {
  const DescriptionCase cases[] = {
      {"xterm-256color", true, true, 256},
      {"xterm", true, true, 8},
      {"vt100", true, true, 0},
      {"dumb", true, false, 0},
      {"no-such-terminal-type", false, false, 0},
  };
  const char* saved = std::getenv("TERM");
  const std::string old = saved == nullptr ? "" : saved;
  for (const DescriptionCase& c : cases) {
    setenv("TERM", c.Term, 1);
    const TerminalDescription d = DescribeTerminal();
    EXPECT_EQ(d.Known, c.Known) << c.Term;
    EXPECT_EQ(d.CanPlaceCursor, c.CanPlaceCursor) << c.Term;
    EXPECT_EQ(d.Colours, c.Colours) << c.Term;
    EXPECT_EQ(cur_term, nullptr) << "left a terminal set up for " << c.Term;
  }
  if (saved == nullptr) {
    unsetenv("TERM");
  } else {
    setenv("TERM", old.c_str(), 1);
  }
}

}  // namespace
}  // namespace platform
