/*
 * Measures text from tables of letter widths, without a renderer, so that pictures can be laid out
 * before they are drawn. TextWidth splits UTF-8 text into characters and adds up their advances,
 * and FitsCircle uses that width to test a label against a circle. LabelDrop gives the baseline
 * that centres a label as FitsCircle assumes.
 */
#include "drawing/type_metrics.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace korvu::svg {

namespace {

constexpr double UnitsPerEm = 2048;

// DejaVu Sans 2.37's advance widths of the printable ASCII characters, from
// the blank to the tilde, in units of the em above.
constexpr std::array<std::uint16_t, 95> NormalWidths = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
};
constexpr std::array<std::uint16_t, 95> BoldWidths = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716,
};

// The letters beyond ASCII the pictures write: the numerals' ° and ø.
struct Letter {
  char32_t Code;
  std::uint16_t Normal;
  std::uint16_t Bold;
};
constexpr std::array<Letter, 2> OtherLetters = {{{U'\u00b0', 1024, 1024}, {U'\u00f8', 1253, 1407}}};

// The next character of UTF-8 text from `at`, which it moves on; a broken
// sequence is one character of its first byte.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
  // For ° the bytes are C2 B0: the lead leaves 2 after its mask, and 2 * 64 + 0x30 is 0xB0. `at`
  // must lie inside the text.
  const auto lead = static_cast<unsigned char>(text[at++]);
  const int more = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
  char32_t code = more == 0 ? lead : lead & (0x3fU >> more);
  for (int i = 0; i < more && at < text.size(); ++i) {
    code = (code << 6U) | (static_cast<unsigned char>(text[at++]) & 0x3fU);
  }
  return code;
}

double Advance(char32_t code, Weight weight) {
  const bool bold = weight == Weight::Bold;
  if (code >= U' ' && code <= U'~') {
    // The tables start at the blank, so 'C' is entry 67 - 32 = 35: 1430 normal, 1503 bold.
    const auto at = static_cast<std::size_t>(code - U' ');
    return bold ? BoldWidths[at] : NormalWidths[at];
  }
  for (const Letter& letter : OtherLetters) {
    if (letter.Code == code) return bold ? letter.Bold : letter.Normal;
  }
  // A character in neither table counts as a whole em.
  return UnitsPerEm;
}

constexpr double SpareLength = 0.5;

}  // namespace

// Units scale with the type size: a normal "C" at 13 is 1430 * 13 / 2048, about 9.08. Kerning is
// not counted.
double TextWidth(std::string_view text, double size, Weight weight) {
  double units = 0;
  for (std::size_t at = 0; at < text.size();) units += Advance(NextCharacter(text, at), weight);
  return units * size / UnitsPerEm;
}

bool FitsCircle(std::string_view label, double size, Weight weight, double radius, double stroke) {
  const double halfWidth = TextWidth(label, size, weight) / 2;
  const double halfHeight = CapHeight * size / 2;
  return std::hypot(halfWidth, halfHeight) + SpareLength <= radius - stroke / 2;
}

// Half the capitals' height below the centre, rounded because text is placed at whole pixels.
int LabelDrop(int size) {
  return static_cast<int>(std::lround(CapHeight * size / 2));
}

}  // namespace korvu::svg
