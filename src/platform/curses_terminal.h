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
  bool unicode_ = false;
  ColourDisplay display_ = ColourDisplay::Monochrome;
  mutable std::optional<TerminalDescription> description_;  // asked once
  VideoMemory shown_;
  bool shownValid_ = false;  // shown_ is what the terminal shows
  std::array<short, PairSlots> pairs_{};
  short nextPair_ = 1;
  bool hasPendingScan_ = false;
  std::uint8_t pendingScan_ = 0;
  KeyDecoder decoder_;
};

}  // namespace platform
