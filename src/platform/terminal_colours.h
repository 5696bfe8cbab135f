// How the PC's colours of a cell look on the terminal.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

enum class ColourDisplay {
  Monochrome,          // the terminal's own colours, brightness as bold, light backgrounds reversed
  Colours8,            // bright foregrounds as the base colour in bold, or in a contrasting colour
                       // in bold where the base colour is the background's
  Colours8BoldBright,  // the Linux console, which always shows bold as bright: bright
                       // foregrounds as the base colour in bold, on any background
  Colours16,           // bright foregrounds as curses colours 8-15
};

// terminalType is the terminal's type as curses knows it (TERM).
ColourDisplay ColourDisplayOf(bool colourWanted, int terminalColours,
                              std::string_view terminalType);

struct CellColours {
  short Fg;  // curses colour numbers; -1 is the terminal's own colour
  short Bg;
  bool Bold;
  bool Reverse;
  friend bool operator==(const CellColours&, const CellColours&) = default;
};

// Foreground 0-15 and background 0-7 of the PC palette.
CellColours CellColoursOf(std::uint8_t fg, std::uint8_t bg, ColourDisplay display);

}  // namespace platform
