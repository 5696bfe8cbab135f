#include "platform/terminal_keys.h"

#include <array>

#define NCURSES_NOMACROS
#include <curses.h>

namespace platform {

namespace {

struct KeyMapping {
  int Key;
  PcKey Pc;
};

constexpr PcKey Plain(std::uint8_t code) {
  return {false, code};
}
constexpr PcKey Scan(std::uint8_t code) {
  return {true, code};
}

// Control characters that mean something on a PC keyboard; Enter arrives as CR
// or LF depending on the terminal's settings, Backspace as DEL or BS.
constexpr std::array<KeyMapping, 6> ControlCharacters = {{
    {'\r', Plain(13)},
    {'\n', Plain(13)},
    {'\x1b', Plain(27)},
    {'\x7f', Plain(8)},
    {'\b', Plain(8)},
    {'\t', Plain(9)},
}};

constexpr std::array<KeyMapping, 24> KeyCodes = {{
    {KEY_ENTER, Plain(13)}, {KEY_BACKSPACE, Plain(8)}, {KEY_UP, Scan(72)},
    {KEY_DOWN, Scan(80)},   {KEY_LEFT, Scan(75)},      {KEY_RIGHT, Scan(77)},
    {KEY_HOME, Scan(71)},   {KEY_END, Scan(79)},       {KEY_PPAGE, Scan(73)},
    {KEY_NPAGE, Scan(81)},  {KEY_IC, Scan(82)},        {KEY_DC, Scan(83)},
    {KEY_F(1), Scan(59)},   {KEY_F(2), Scan(60)},      {KEY_F(3), Scan(61)},
    {KEY_F(4), Scan(62)},   {KEY_F(5), Scan(63)},      {KEY_F(6), Scan(64)},
    {KEY_F(7), Scan(65)},   {KEY_F(8), Scan(66)},      {KEY_F(9), Scan(67)},
    {KEY_F(10), Scan(68)},  {KEY_F(11), Scan(133)},    {KEY_F(12), Scan(134)},
}};

template <std::size_t N>
std::optional<PcKey> Find(const std::array<KeyMapping, N>& table, int key) {
  for (const KeyMapping& m : table) {
    if (m.Key == key) return m.Pc;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PcKey> PcKeyOf(bool isKeyCode, int key) {
  if (isKeyCode) return Find(KeyCodes, key);
  if (key >= ' ' && key < 127) return Plain(static_cast<std::uint8_t>(key));
  return Find(ControlCharacters, key);
}

}  // namespace platform
