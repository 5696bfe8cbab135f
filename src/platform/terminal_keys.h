// The terminal's keys as the PC delivers them: an ordinary key is its code, an
// extended key is 0 followed by its scan code.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct PcKey {
  bool Extended;      // delivered as 0, then Code on the next read
  std::uint8_t Code;  // the character code, or the scan code of an extended key
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

// One key as curses reads it: a character, or one of curses' key codes (KEY_UP,
// KEY_F(4), ...) when isKeyCode. Nothing for a key the PC has no code for.
std::optional<PcKey> PcKeyOf(bool isKeyCode, int key);

}  // namespace platform
