/*
 * Draws by changing cells of a screen held in memory; the terminal gets the picture only when Show
 * or ReadKey hands it a Frame. Text passes through Write(char), which acts on the control codes
 * and leaves the rest to Put, and NewLine and ScrollUp take over at the window's edges. Window
 * edges and cursor are kept in screen coordinates, so drawing code can index the cells directly.
 * ReadNumber is built on ReadLine, which is built on ReadKey.
 */
#include "platform/console.h"

#include <array>
#include <charconv>

#include "platform/pc_console.h"

namespace platform {

void Console::RecordTextMode() {
  terminal_.EnterProgramMode();
  programMode_ = true;
}

void Console::RestoreTextMode() {
  // The flag makes a second call, or one without RecordTextMode before it, skip the terminal and
  // only reset the console's state.
  if (programMode_) terminal_.LeaveProgramMode();
  programMode_ = false;
  Window(1, 1, ScreenWidth, ScreenHeight);
  fg_ = 7;
  bg_ = 0;
  cursorVisible_ = true;
}

void Console::Window(int left, int top, int right, int bottom) {
  // A rejected window leaves the old one and the cursor as they were.
  if (left < 1 || top < 1 || right > ScreenWidth || bottom > ScreenHeight || left > right ||
      top > bottom) {
    return;
  }
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  cursorX_ = left;
  cursorY_ = top;
}

void Console::GotoXY(int x, int y) {
  // With Window(10, 5, 20, 8), GotoXY(3, 2) gives column 12, row 6; GotoXY(12, 1) would be column
  // 21 and is ignored.
  const int sx = left_ + x - 1;
  const int sy = top_ + y - 1;
  if (x < 1 || y < 1 || sx > right_ || sy > bottom_) return;
  cursorX_ = sx;
  cursorY_ = sy;
}

void Console::ClrScr() {
  for (int y = top_; y <= bottom_; ++y) {
    for (int x = left_; x <= right_; ++x) Blank(x, y);
  }
  cursorX_ = left_;
  cursorY_ = top_;
}

void Console::ClrEol() {
  for (int x = cursorX_; x <= right_; ++x) Blank(x, cursorY_);
}

void Console::ScrollUp() {
  // Going from the top down, each row is read before it is overwritten.
  for (int y = top_; y < bottom_; ++y) {
    for (int x = left_; x <= right_; ++x) video_.At(x, y) = video_.At(x, y + 1);
  }
  for (int x = left_; x <= right_; ++x) Blank(x, bottom_);
}

void Console::NewLine() {
  if (cursorY_ < bottom_) {
    ++cursorY_;
  } else {
    ScrollUp();
  }
}

void Console::Put(std::uint8_t code) {
  video_.At(cursorX_, cursorY_) = Cell{code, fg_, bg_};
  // The wrap comes right after the last column is filled, so a character in the bottom right
  // corner scrolls the window at once.
  if (++cursorX_ > right_) {
    cursorX_ = left_;
    NewLine();
  }
}

void Console::Write(char c) {
  const auto code = static_cast<std::uint8_t>(c);
  switch (code) {
    case 7:
      return;
    case Backspace:
      if (cursorX_ > left_) --cursorX_;
      return;
    case 10:
      NewLine();
      return;
    case Enter:
      cursorX_ = left_;
      return;
    default:
      Put(code);
  }
}

void Console::Write(std::string_view s) {
  for (char c : s) Write(c);
}

void Console::Write(std::string_view s, int width) {
  // Text longer than the field is written whole, not cut.
  for (int i = static_cast<int>(s.size()); i < width; ++i) Write(' ');
  Write(s);
}

void Console::WriteNumber(int n, int width) {
  // The longest int, -2147483648, takes 11 characters.
  char text[12];
  const auto result = std::to_chars(text, text + sizeof text, n);
  Write(std::string_view(text, static_cast<size_t>(result.ptr - text)), width);
}

void Console::Show() {
  terminal_.Show(Frame{video_, cursorX_, cursorY_, cursorVisible_});
}

std::uint8_t Console::ReadKey() {
  return terminal_.ReadKey(Frame{video_, cursorX_, cursorY_, cursorVisible_});
}

void Console::ReadLine(InputLine& line) {
  line.SetLength(0);
  for (;;) {
    const std::uint8_t key = ReadKey();
    if (key == 0) {
      ReadKey();  // the scan code of an extended key is no text
    } else if (key == Enter) {
      return;
    } else if (key == Backspace) {
      if (line.Empty()) continue;
      line.SetLength(line.Length() - 1);
      // ReadLine may leave the cursor one past right_ after a full row; stepping back first lands
      // on the last echoed cell.
      --cursorX_;
      Blank(cursorX_, cursorY_);
    } else if (key >= 32 && key != 127 && cursorX_ <= right_ && line.Length() < line.Max()) {
      // Stored directly: the echo stops at the window's edge instead of wrapping.
      video_.At(cursorX_, cursorY_) = Cell{key, fg_, bg_};
      ++cursorX_;
      line.Append(static_cast<char>(key));
    }
  }
}

std::optional<int> Console::ReadNumber() {
  const int startX = cursorX_;
  // The echo of a line passed over is taken back: the next line is read on
  // the row as it was, with whatever marked the place.
  std::array<Cell, ScreenWidth + 1> before{};
  // Indexed by screen column, which starts at 1, hence the extra element.
  for (int x = startX; x <= right_; ++x) before[x] = video_.At(x, cursorY_);
  InputLine line;
  std::string_view text;
  for (;;) {
    ReadLine(line);
    text = line.View();
    const size_t first = text.find_first_not_of(' ');
    if (first != std::string_view::npos) {
      text.remove_prefix(first);
      break;
    }
    for (int x = startX; x <= right_; ++x) video_.At(x, cursorY_) = before[x];
    cursorX_ = startX;
  }
  // Only the first word counts: "12 abc" gives 12, while "12abc" fails below because from_chars
  // stops before the end.
  text = text.substr(0, text.find(' '));
  // from_chars accepts a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < -32768 ||
      value > 32767) {
    return std::nullopt;
  }
  return value;
}

}  // namespace platform
