// What a plain renderer would send an xterm to turn one screen into the next:
// the yardstick the terminal backend's bytes are held against beside the
// changed-cell count. It keeps colours and the cursor from frame to frame, moves
// the cursor only where rewriting the cells between costs more, sends only the
// colour that differs, and writes each glyph in UTF-8.
#pragma once

#include <cstddef>

#include "platform/terminal.h"

namespace korvu::bench {

class LeanOutput {
 public:
  std::size_t Bytes(const platform::VideoMemory& before, const platform::VideoMemory& after);

 private:
  std::size_t ReachCost(const platform::VideoMemory& after, int x, int y) const;
  std::size_t ColourCost(const platform::Cell& cell) const;

  int fg_ = -1;  // unknown at the start
  int bg_ = -1;
  int cursorX_ = 0;  // 0: unknown
  int cursorY_ = 0;
};

}  // namespace korvu::bench
