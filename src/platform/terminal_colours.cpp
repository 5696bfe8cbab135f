#include "platform/terminal_colours.h"

#include <array>

namespace platform {

namespace {
// The PC orders its palette blue-green-red, curses red-green-blue.
constexpr std::array<short, 8> CursesColourOfPc = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr std::uint8_t FirstBright = 8;
constexpr short CursesFirstBright = 8;
constexpr short CursesBlack = 0;
constexpr short CursesWhite = 7;
// By curses colour of the background: the foreground that reads best on it.
constexpr std::array<short, 8> ContrastOn = {CursesWhite, CursesWhite, CursesBlack, CursesBlack,
                                             CursesWhite, CursesWhite, CursesBlack, CursesBlack};
}  // namespace

ColourDisplay ColourDisplayOf(bool colourWanted, int terminalColours,
                              std::string_view terminalType) {
  if (!colourWanted || terminalColours < 8) return ColourDisplay::Monochrome;
  if (terminalColours >= 16) return ColourDisplay::Colours16;
  // Every type of the Linux console (linux, linux-c, linux2.6, ...) names it first.
  return terminalType.starts_with("linux") ? ColourDisplay::Colours8BoldBright
                                           : ColourDisplay::Colours8;
}

CellColours CellColoursOf(std::uint8_t fg, std::uint8_t bg, ColourDisplay display) {
  const bool bright = (fg & 15) >= FirstBright;
  if (display == ColourDisplay::Monochrome) return {-1, -1, bright, (bg & 7) != 0};
  const short base = CursesColourOfPc[fg & 7];
  const short back = CursesColourOfPc[bg & 7];
  if (!bright) return {base, back, false, false};
  if (display == ColourDisplay::Colours16) {
    return {static_cast<short>(CursesFirstBright + base), back, false, false};
  }
  // Bold in the background's own colour is invisible where the terminal does
  // not brighten bold (yellow 14 on brown 6): it takes the colour that reads
  // best there instead.
  if (base == back && display == ColourDisplay::Colours8)
    return {ContrastOn[static_cast<std::size_t>(back)], back, true, false};
  return {base, back, true, false};
}

}  // namespace platform
