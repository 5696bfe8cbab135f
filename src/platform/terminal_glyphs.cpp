#include "platform/terminal_glyphs.h"

#include <array>

#include "platform/cp437.h"

namespace platform {

namespace {

struct LineDrawing {
  std::uint8_t Code;
  char Letter;
};

// The VT100 letters: x vertical, q horizontal, l k m j the corners, t u w v the
// tees, n the cross, ` the diamond. Double and mixed lines become single ones.
constexpr std::array<LineDrawing, 41> LineDrawings = {{
    {4, '`'},   {179, 'x'}, {180, 'u'}, {181, 'u'}, {182, 'u'}, {183, 'k'}, {184, 'k'},
    {185, 'u'}, {186, 'x'}, {187, 'k'}, {188, 'j'}, {189, 'j'}, {190, 'j'}, {191, 'k'},
    {192, 'm'}, {193, 'v'}, {194, 'w'}, {195, 't'}, {196, 'q'}, {197, 'n'}, {198, 't'},
    {199, 't'}, {200, 'm'}, {201, 'l'}, {202, 'v'}, {203, 'w'}, {204, 't'}, {205, 'q'},
    {206, 'n'}, {207, 'v'}, {208, 'v'}, {209, 'w'}, {210, 'w'}, {211, 'm'}, {212, 'm'},
    {213, 'l'}, {214, 'l'}, {215, 'n'}, {216, 'n'}, {217, 'j'}, {218, 'l'},
}};

}  // namespace

Glyph GlyphOf(std::uint8_t code, bool unicode) {
  if (unicode) return {Glyph::Set::Unicode, Cp437Glyph[code]};
  for (const LineDrawing& d : LineDrawings) {
    if (d.Code == code) return {Glyph::Set::LineDrawing, static_cast<char32_t>(d.Letter)};
  }
  return {Glyph::Set::Ascii, static_cast<char32_t>(AsciiStandIn(code))};
}

}  // namespace platform
