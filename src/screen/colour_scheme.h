// The colour pairs the screen is drawn in, chosen once at start-up from the
// display adapter.
#pragma once

#include <cstdint>

namespace korvu {

struct ColourPair {
  std::uint8_t Fg = 7;
  std::uint8_t Bg = 0;
  friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

// The six colour pairs of the scheme chosen at start-up, and the snow setting.
struct ColourScheme {
  ColourPair NormalColours;
  ColourPair HighlightColours;
  ColourPair BoardColours;
  ColourPair AccentColours;
  ColourPair FrameColours;
  ColourPair FretRowColours;
  bool AvoidSnow = false;
};

}  // namespace korvu
