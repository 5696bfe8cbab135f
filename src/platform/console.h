// The PC text console: 80 x 25 video memory, text windows, colours, the cursor,
// key and line input. Everything above the platform layer draws through this.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/pstring.h"
#include "platform/terminal.h"

namespace platform {

// The longest line the line input can hold: a whole screen row.
using InputLine = PString<ScreenWidth>;

class Console {
 public:
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  // Text mode. Restoring also resets the window to the whole screen, the colours
  // to those of start-up (7 on 0) and makes the cursor visible.
  void RecordTextMode();
  void RestoreTextMode();

  // Text window in screen columns and rows; positions below are relative to it.
  void Window(int left, int top, int right, int bottom);
  void GotoXY(int x, int y);  // ignored when outside the window
  int WhereX() const { return cursorX_ - left_ + 1; }
  int WhereY() const { return cursorY_ - top_ + 1; }
  void ClrScr();
  void ClrEol();

  void TextColor(int fg) { fg_ = static_cast<std::uint8_t>(fg & 15); }
  void TextBackground(int bg) { bg_ = static_cast<std::uint8_t>(bg & 7); }
  void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
  void SetDirectVideo(bool on) { directVideo_ = on; }
  void SetCheckSnow(bool on) { checkSnow_ = on; }

  // Writing at the cursor. Code 8 moves one column left without erasing, 13 goes to
  // the window's first column, 10 to the next row and 7 is silent; everything else
  // is stored as it stands. The cursor wraps at the window's right edge and the
  // window scrolls up when it passes the bottom row.
  void Write(char c);
  void Write(std::string_view s);
  void Write(std::string_view s, int width);  // right-aligned in a field
  // A number's digits, right-aligned in a field.
  void WriteNumber(int n, int width = 0);
  // An integer is neither a character nor a number until the caller says which.
  void Write(int) = delete;

  // One key of the PC protocol, without echo; the screen is shown first.
  std::uint8_t ReadKey();
  void Show();  // what is on the screen now, without waiting for a key
  // A line with echo and Backspace, ended by Enter; the echo never leaves the row.
  void ReadLine(InputLine& line);
  // A whole number from a line: blanks and empty lines before it are passed over,
  // the rest of the line is discarded; nothing when the text is not a number in
  // the 16-bit signed range.
  std::optional<int> ReadNumber();

  // What the screen holds, for the terminal and for the tests.
  const VideoMemory& Screen() const { return video_; }
  int CursorColumn() const { return cursorX_; }  // screen column
  int CursorRow() const { return cursorY_; }     // screen row
  bool CursorVisible() const { return cursorVisible_; }
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }

 private:
  void Put(std::uint8_t code);
  void NewLine();
  void ScrollUp();
  void Blank(int x, int y) { video_.At(x, y) = Cell{' ', fg_, bg_}; }

  Terminal& terminal_;
  VideoMemory video_;
  int left_ = 1, top_ = 1, right_ = ScreenWidth, bottom_ = ScreenHeight;
  int cursorX_ = 1, cursorY_ = 1;
  std::uint8_t fg_ = 7, bg_ = 0;
  bool cursorVisible_ = true;
  bool programMode_ = false;
  // What start-up and the colour scheme ask of the PC's video output: there it
  // chose between the BIOS and video memory, and slowed writes to the colour
  // adapter that showed snow. Video memory here is an array, so nothing reads
  // them; they stay so that the start-up sequence and the scheme keep their
  // every step.
  bool directVideo_ = false;
  bool checkSnow_ = false;
};

}  // namespace platform
