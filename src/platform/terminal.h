// The seam between the console and whatever shows it: the real terminal in the
// program, a scripted key source in the tests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/pc_console.h"

namespace platform {

// One character cell: a code-page-437 code, a foreground 0-15 and a background 0-7.
struct Cell {
  std::uint8_t Code = ' ';
  std::uint8_t Fg = 7;
  std::uint8_t Bg = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The console's own video memory, addressed by screen column and row from 1.
class VideoMemory {
 public:
  Cell& At(int x, int y) { return cells_[Index(x, y)]; }
  const Cell& At(int x, int y) const { return cells_[Index(x, y)]; }

 private:
  static std::size_t Index(int x, int y) {
    if (x < 1 || x > ScreenWidth || y < 1 || y > ScreenHeight) std::abort();
    return static_cast<std::size_t>(y - 1) * ScreenWidth + static_cast<std::size_t>(x - 1);
  }
  std::array<Cell, static_cast<std::size_t>(ScreenWidth) * ScreenHeight> cells_{};
};

// What the terminal needs to show a frame: the cells and the cursor.
struct Frame {
  const VideoMemory& Screen;
  int CursorX;  // screen column, 1-80
  int CursorY;  // screen row, 1-25
  bool CursorVisible;
};

class Terminal {
 public:
  virtual ~Terminal() = default;
  // "Record the text mode": take the terminal over for the program.
  virtual void EnterProgramMode() = 0;
  // "Restore the text mode": give the terminal back as it was found.
  virtual void LeaveProgramMode() = 0;
  // Shows the frame, then waits for one key of the PC protocol: an ordinary key
  // is its code, an extended key is 0 on this call and its scan code on the next.
  virtual std::uint8_t ReadKey(const Frame& frame) = 0;
  // Shows the frame while the program is busy and no key is read.
  virtual void Show(const Frame& /*frame*/) {}
  // Whether the display can show colours (the video BIOS stand-in asks).
  virtual bool HasColours() const = 0;
};

}  // namespace platform
