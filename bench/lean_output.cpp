/*
 * Adds up the bytes that would turn one screen into the next, without building any output. Each
 * changed cell, taken row by row, is charged for reaching it, for its colours and for its glyph.
 * The colours and cursor left behind carry into the next call, so frames must be passed in order.
 */
#include "bench/lean_output.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"

namespace korvu::bench {

namespace {

std::size_t Digits(int n) {
  return std::to_string(n).size();
}

std::size_t GlyphBytes(std::uint8_t code) {
  const char32_t c = platform::Cp437Glyph[code];
  return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

// "\e[<n>m": 30-37 and 90-97 for the foreground, 40-47 for the background.
constexpr std::size_t ColourParameter = 2;

}  // namespace

std::size_t LeanOutput::ColourCost(const platform::Cell& cell) const {
  const bool fg = cell.Fg != fg_;
  const bool bg = cell.Bg != bg_;
  if (!fg && !bg) return 0;
  // Both colours share one sequence: 3 + 5 = 8 bytes, against 5 for one alone.
  return 3 + (fg && bg ? 2 * ColourParameter + 1 : ColourParameter);
}

// Moving there, or rewriting the cells between when they need no colour change.
std::size_t LeanOutput::ReachCost(const platform::VideoMemory& after, int x, int y) const {
  if (cursorY_ == y && cursorX_ == x) return 0;
  const std::size_t column = 3 + Digits(x);               // "\e[<x>G"
  const std::size_t address = 4 + Digits(y) + Digits(x);  // "\e[<y>;<x>H"
  // A column move needs the right row and a known column.
  if (cursorY_ != y || cursorX_ == 0) return address;
  std::size_t move = std::min(column, address);
  if (cursorX_ > x) return move;
  std::size_t rewrite = 0;
  for (int between = cursorX_; between < x; ++between) {
    const platform::Cell& cell = after.At(between, y);
    if (cell.Fg != fg_ || cell.Bg != bg_) return move;
    rewrite += GlyphBytes(cell.Code);
  }
  // From column 5 to 7, two ASCII cells cost 2 bytes against 4 for the move.
  return std::min(move, rewrite);
}

std::size_t LeanOutput::Bytes(const platform::VideoMemory& before,
                              const platform::VideoMemory& after) {
  std::size_t bytes = 0;
  for (int y = 1; y <= platform::ScreenHeight; ++y) {
    for (int x = 1; x <= platform::ScreenWidth; ++x) {
      const platform::Cell& cell = after.At(x, y);
      if (cell == before.At(x, y)) continue;
      // Costs are taken before the state below changes, since rewritten cells use the old colours.
      bytes += ReachCost(after, x, y) + ColourCost(cell) + GlyphBytes(cell.Code);
      fg_ = cell.Fg;
      bg_ = cell.Bg;
      cursorY_ = y;
      cursorX_ = x < platform::ScreenWidth ? x + 1 : 0;  // the last column leaves it pending
    }
  }
  return bytes;
}

}  // namespace korvu::bench
