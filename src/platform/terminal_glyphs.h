// What the terminal shows for a cell's code-page-437 code.
#pragma once

#include <cstdint>

namespace platform {

struct Glyph {
  enum class Set {
    Unicode,      // Value is a code point
    LineDrawing,  // Value is the letter of the terminal's line-drawing set (ACS)
    Ascii,        // Value is a printable ASCII character
  };
  Set From;
  char32_t Value;
  friend bool operator==(const Glyph&, const Glyph&) = default;
};

// Where the terminal cannot show Unicode, box lines and the diamond go through
// its line-drawing set (which has only single lines) and the rest through plain
// stand-ins. Never a control character either way.
Glyph GlyphOf(std::uint8_t code, bool unicode);

}  // namespace platform
