/*
 * Answers the BIOS calls from one colour flag fixed at construction, so the display query and the
 * equipment list agree. Cursor requests go straight to the console.
 */
#include "platform/video_bios.h"

#include <cstdlib>

namespace platform {

namespace {
constexpr std::uint8_t FunctionCursorShape = 0x01;
constexpr std::uint8_t FunctionDisplayCombination = 0x1A;
constexpr std::uint8_t DisplayVgaColour = 0x08;
constexpr std::uint8_t DisplayVgaMono = 0x07;
constexpr std::uint8_t CursorOffBit = 0x20;
// Equipment list of a machine that starts in 80 x 25 colour mode (bits 4-5 = 2).
constexpr std::uint16_t EquipmentColour80 = 0x0020;
constexpr std::uint16_t EquipmentMono80 = 0x0030;
}  // namespace

void TerminalBios::Interrupt10(Registers& regs) {
  switch (regs.AH()) {
    case FunctionCursorShape:
      // Bit 5 of CH hides the cursor: 0x20 in CH turns it off, 0x06 leaves it shown.
      console_.SetCursorVisible((regs.CH() & CursorOffBit) == 0);
      break;
    case FunctionDisplayCombination:
      if (regs.AL() == 0x00) {
        // AL returns the function number, which tells the caller the call is supported; BL then
        // holds the active display and BH, zero, no second one.
        regs.AX = FunctionDisplayCombination;
        regs.BX = colour_ ? DisplayVgaColour : DisplayVgaMono;
      }
      break;
    default:
      break;  // unknown functions leave the registers as they were
  }
}

std::uint16_t TerminalBios::Interrupt11() {
  return colour_ ? EquipmentColour80 : EquipmentMono80;
}

bool ColourDisplayWanted(const Terminal& terminal) {
  const char* noColour = std::getenv("NO_COLOR");
  return terminal.HasColours() && (noColour == nullptr || *noColour == '\0');
}

}  // namespace platform
