#include "platform/curses_terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#define NCURSES_NOMACROS
#include <curses.h>

#include "platform/break_signals.h"
#include "platform/runtime_error.h"
#include "platform/terminal_glyphs.h"
#include "platform/terminfo.h"

namespace platform {

namespace {

// Curses numbers the keys its descriptions add after its own.
constexpr int LastCursesKeyCode = KEY_MAX * 2;
constexpr short BlankFg = 7;  // beyond the program's screen: black
constexpr short BlankBg = 0;

Glyph ShownGlyph(std::uint8_t code, bool unicode) {
  const Glyph glyph = GlyphOf(code, unicode);
  // A glyph the locale would draw wider or narrower than one cell would shift the row.
  if (glyph.From == Glyph::Set::Unicode && wcwidth(static_cast<wchar_t>(glyph.Value)) != 1) {
    return GlyphOf(code, false);
  }
  return glyph;
}

[[noreturn]] void FailReading() {
  const int code = errno;
  throw RunTimeError{code >= 1 && code <= 255 ? code : EIO, "reading a key"};
}

// The terminal has hung up or standard input is closed: no key will come.
bool InputGone() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return ::poll(&input, 1, 0) < 0 || (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The settings to give back, from a terminal on both standard input and output.
termios ShellModes() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw RunTimeError{ENOTTY, "not a terminal"};
  }
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) FailWithErrno("reading the terminal settings");
  return modes;
}

void OpenScreen(const TerminalDescription& description) {
  if (!description.Known || newterm(nullptr, stdout, stdin) == nullptr) {
    const char* type = std::getenv("TERM");
    throw RunTimeError{ENOENT, "unknown terminal type", SubjectOf(type != nullptr ? type : ""),
                       "not in the terminfo database"};
  }
}

// Curses is left no key sequences of its own: it hands over every byte as
// it came, and the program decodes them (see KeyDecoder). The keypad stays on
// for curses to switch the keypad to application mode and back, around a
// suspension too. Forgetting the sequences keeps their Esc as a prefix, though,
// and curses would still hold a lone Esc for its own escape delay (a second
// unless ESCDELAY says otherwise) before the decoder's wait even began, taking
// a key typed within it for Alt with that key: with no delay of its own it
// hands the Esc over at once.
void ForgetCursesKeys() {
  for (int code = KEY_MIN; code <= LastCursesKeyCode; ++code) define_key(nullptr, code);
  set_escdelay(0);
}

// Without flow control, Ctrl-S cannot freeze the screen, and Ctrl-S and
// Ctrl-Q are keys like any other. Curses keeps these settings for the program's
// mode and gives back the shell's own ones.
void StopFlowControl() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) FailWithErrno("reading the terminal settings");
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) != 0) {
    FailWithErrno("changing the terminal settings");
  }
  def_prog_mode();
}

void SetProgramInput() {
  cbreak();  // not raw: Ctrl-C and Ctrl-Z keep their signals
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  ForgetCursesKeys();
  // The cursor stays hidden, but every refresh leaves it where the console's
  // cursor is, on the entry block: a screen reader, or a terminal that cannot
  // hide its cursor, finds the prompt there.
  leaveok(stdscr, FALSE);
  curs_set(0);
  StopFlowControl();
}

}  // namespace

void CursesTerminal::EnterProgramMode() {
  const termios shellModes = ShellModes();
  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (Description().Known && !Description().CanPlaceCursor) {
    throw RunTimeError{ENOTSUP, "the terminal cannot place its cursor"};
  }
  OpenScreen(Description());
  SetProgramInput();
  if (colourWanted_ && has_colors()) start_color();
  display_ = ColourDisplayOf(colourWanted_ && has_colors(), COLORS, termname());
  pairs_.fill(0);
  nextPair_ = 1;
  shownValid_ = false;
  hasPendingScan_ = false;
  decoder_ = KeyDecoder{};
  LearnDescribedKeys(decoder_);
  RestoreSequence restore;
  BuildRestoreSequence(restore);
  ArmBreakSignals(shellModes, restore);
  active_ = true;
}

void CursesTerminal::LeaveProgramMode() {
  if (!active_) return;
  endwin();
  DisarmTerminalRestore();
  active_ = false;
}

bool CursesTerminal::HasColours() const {
  return Description().Colours >= 8;
}

const TerminalDescription& CursesTerminal::Description() const {
  if (!description_) description_ = DescribeTerminal();
  return *description_;
}

void CursesTerminal::Show(const Frame& frame) {
  if (active_) Present(frame);
}

std::uint8_t CursesTerminal::ReadKey(const Frame& frame) {
  if (hasPendingScan_) {
    hasPendingScan_ = false;
    return pendingScan_;
  }
  Present(frame);
  for (;;) {
    const TerminalKey key = NextKey();
    if (key.Resize) {
      // What the terminal kept of the old screen is unknown: repaint it whole.
      clearok(curscr, TRUE);
      shownValid_ = false;
      Present(frame);
      continue;
    }
    if (!key.Key || !LargeEnough()) continue;
    if (!key.Key->Extended) return key.Key->Code;
    pendingScan_ = key.Key->Code;
    hasPendingScan_ = true;
    return 0;
  }
}

CursesTerminal::TerminalKey CursesTerminal::NextKey() {
  for (;;) {
    const bool pending = decoder_.Pending();
    wtimeout(stdscr, pending ? static_cast<int>(decoder_.Wait().count()) : -1);
    errno = 0;
    const int got = wgetch(stdscr);
    if (got == KEY_RESIZE) return {true, std::nullopt};
    if (got >= 0 && got <= UCHAR_MAX) {
      if (const std::optional<PcKey> key = decoder_.Feed(static_cast<std::uint8_t>(got))) {
        return {false, key};
      }
      continue;
    }
    if (got != ERR) continue;  // no byte: a code curses made up
    // A signal (a suspension, say) interrupts the wait.
    if (errno == EINTR) continue;
    if (InputGone()) FailReading();
    if (pending) {
      if (const std::optional<PcKey> key = decoder_.Expire()) return {false, key};
      continue;
    }
    // A resize curses does not count as one (the terminal was resized while the
    // program was stopped, then back) ends the wait with no key and no error:
    // what the terminal shows is unknown, as after any resize.
    if (errno == 0) return {true, std::nullopt};
    FailReading();
  }
}

bool CursesTerminal::LargeEnough() const {
  return COLS >= ScreenWidth && LINES >= ScreenHeight;
}

void CursesTerminal::Present(const Frame& frame) {
  if (!LargeEnough()) {
    ShowSizeNotice();
  } else if (!shownValid_) {
    DrawWhole(frame);
  } else {
    for (int y = 1; y <= ScreenHeight; ++y) {
      for (int x = 1; x <= ScreenWidth; ++x) {
        const Cell cell = frame.Screen.At(x, y);
        Cell& shown = shown_.At(x, y);
        if (cell == shown) continue;
        Put(x, y, cell);
        shown = cell;
      }
    }
  }
  if (LargeEnough()) wmove(stdscr, frame.CursorY - 1, frame.CursorX - 1);
  wrefresh(stdscr);
}

void CursesTerminal::DrawWhole(const Frame& frame) {
  const chtype blank = display_ == ColourDisplay::Monochrome
                           ? A_NORMAL
                           : static_cast<chtype>(COLOR_PAIR(PairOf(BlankFg, BlankBg)));
  wbkgdset(stdscr, blank | ' ');
  werase(stdscr);
  for (int y = 1; y <= ScreenHeight; ++y) {
    for (int x = 1; x <= ScreenWidth; ++x) {
      const Cell cell = frame.Screen.At(x, y);
      Put(x, y, cell);
      shown_.At(x, y) = cell;
    }
  }
  shownValid_ = true;
}

void CursesTerminal::ShowSizeNotice() {
  std::array<char, 96> notice{};
  std::snprintf(notice.data(), notice.size(),
                "KORVU needs a terminal of %d x %d; this one is %d x %d", ScreenWidth, ScreenHeight,
                COLS, LINES);
  wbkgdset(stdscr, A_NORMAL | ' ');
  werase(stdscr);
  mvwaddnstr(stdscr, 0, 0, notice.data(), COLS);
  shownValid_ = false;
}

void CursesTerminal::Put(int x, int y, Cell cell) {
  const CellColours colours = CellColoursOf(cell.Fg, cell.Bg, display_);
  const attr_t attrs =
      (colours.Bold ? A_BOLD : A_NORMAL) | (colours.Reverse ? A_REVERSE : A_NORMAL);
  const short pair =
      display_ == ColourDisplay::Monochrome ? short{0} : PairOf(colours.Fg, colours.Bg);
  const Glyph glyph = ShownGlyph(cell.Code, unicode_);
  switch (glyph.From) {
    case Glyph::Set::Unicode: {
      const std::array<wchar_t, 2> text = {static_cast<wchar_t>(glyph.Value), L'\0'};
      cchar_t shown{};
      setcchar(&shown, text.data(), attrs, pair, nullptr);
      mvwadd_wch(stdscr, y - 1, x - 1, &shown);
      break;
    }
    case Glyph::Set::LineDrawing:
      mvwaddch(stdscr, y - 1, x - 1,
               NCURSES_ACS(glyph.Value) | attrs | static_cast<chtype>(COLOR_PAIR(pair)));
      break;
    case Glyph::Set::Ascii:
      mvwaddch(stdscr, y - 1, x - 1,
               static_cast<chtype>(glyph.Value) | attrs | static_cast<chtype>(COLOR_PAIR(pair)));
      break;
  }
}

short CursesTerminal::PairOf(short fg, short bg) {
  short& pair = pairs_[static_cast<std::size_t>(fg * 8 + bg)];
  if (pair != 0) return pair;
  // Out of pairs: the terminal's own colours are the closest honest answer.
  if (nextPair_ >= COLOR_PAIRS) return 0;
  init_pair(nextPair_, fg, bg);
  pair = nextPair_++;
  return pair;
}

}  // namespace platform
