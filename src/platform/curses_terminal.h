// The real terminal, through ncursesw: shows the console's video memory and
// delivers keys in the PC protocol.
#pragma once

#include "platform/terminal.h"

namespace platform {

class CursesTerminal final : public Terminal {
 public:
  CursesTerminal() = default;
  void EnterProgramMode() override;
  void LeaveProgramMode() override;
  std::uint8_t ReadKey(const Frame& frame) override;
  bool HasColours() const override;
};

}  // namespace platform
