// The real terminal, through ncursesw: shows the console's video memory and
// delivers keys in the PC protocol.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/terminal.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_keys.h"
#include "platform/terminfo.h"

namespace platform {

class CursesTerminal final : public Terminal {
 public:
  CursesTerminal() = default;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Whether the screen is to be in colour, decided once for the BIOS and the
  // terminal alike (ColourDisplayWanted); before it is given, it is not.
  void WantColours(bool wanted) { colourWanted_ = wanted; }

  void EnterProgramMode() override;
  void LeaveProgramMode() override;
  void Show(const Frame& frame) override;
  std::uint8_t ReadKey(const Frame& frame) override;
  bool HasColours() const override;

 private:
  struct TerminalKey {
    bool Resize;
    std::optional<PcKey> Key;
  };

  void Present(const Frame& frame);
  void DrawWhole(const Frame& frame);
  void ShowSizeNotice();
  void Put(int x, int y, Cell cell);
  short PairOf(short fg, short bg);
  TerminalKey NextKey();
  bool LargeEnough() const;
  const TerminalDescription& Description() const;

  static constexpr std::size_t PairSlots = std::size_t{16} * 8;

  bool active_ = false;
  bool colourWanted_ = false;
  bool unicode_ = false;
  ColourDisplay display_ = ColourDisplay::Monochrome;
  mutable std::optional<TerminalDescription> description_;  // asked once
  // What the terminal shows, so that a frame hands curses only the cells that
  // changed. Curses compares its own screens anyway and sends the same bytes
  // without it, but putting all 2,000 cells through it every key nearly doubles
  // the program's CPU per key (make bench: "CPU per key in the terminal", about
  // 185 us with this copy against 355 us without, bytes per key unchanged).
  VideoMemory shown_;
  bool shownValid_ = false;  // shown_ is what the terminal shows
  std::array<short, PairSlots> pairs_{};
  short nextPair_ = 1;
  bool hasPendingScan_ = false;
  std::uint8_t pendingScan_ = 0;
  KeyDecoder decoder_;
};

}  // namespace platform
