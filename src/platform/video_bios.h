// The PC video BIOS, as far as the program asks it anything: the display
// combination (interrupt 10h function 1Ah), EGA information (12h), the cursor
// shape (01h) and the equipment list (interrupt 11h).
#pragma once

#include <cstdint>

#include "platform/console.h"

namespace platform {

struct Registers {
  std::uint16_t AX = 0, BX = 0, CX = 0, DX = 0;
  std::uint8_t AH() const { return static_cast<std::uint8_t>(AX >> 8); }
  std::uint8_t AL() const { return static_cast<std::uint8_t>(AX & 0xFF); }
  std::uint8_t BH() const { return static_cast<std::uint8_t>(BX >> 8); }
  std::uint8_t BL() const { return static_cast<std::uint8_t>(BX & 0xFF); }
  std::uint8_t CH() const { return static_cast<std::uint8_t>(CX >> 8); }
};

class VideoBios {
 public:
  virtual ~VideoBios() = default;
  virtual void Interrupt10(Registers& regs) = 0;
  virtual std::uint16_t Interrupt11() = 0;  // the equipment list
};

// The terminal's answers: a VGA, colour when the terminal has colours and
// NO_COLOR is unset or empty, monochrome otherwise; the cursor shape switches
// the console's cursor.
class TerminalBios final : public VideoBios {
 public:
  TerminalBios(Console& console, bool colourDisplay) : console_(console), colour_(colourDisplay) {}
  void Interrupt10(Registers& regs) override;
  std::uint16_t Interrupt11() override;

 private:
  Console& console_;
  bool colour_;
};

// Whether the display should count as a colour one: the terminal has colours and
// the NO_COLOR environment variable is unset or empty.
bool ColourDisplayWanted(const Terminal& terminal);

}  // namespace platform
