#include "platform/cp437.h"

namespace platform {

namespace {
struct StandIn {
  std::uint8_t Code;
  char Ascii;
};
// The nearest plain character of the codes the program draws and their kin.
constexpr StandIn StandIns[] = {
    {4, '*'},   {14, '#'},  {18, '|'},  {24, '^'},  {25, 'v'},  {26, '>'},  {27, '<'},
    {29, '-'},  {179, '|'}, {180, '+'}, {184, '+'}, {186, '|'}, {191, '+'}, {192, '+'},
    {193, '+'}, {194, '+'}, {195, '+'}, {196, '-'}, {197, '+'}, {205, '='}, {213, '+'},
    {217, '+'}, {218, '+'}, {219, '#'}, {176, '#'}, {177, '#'}, {178, '#'},
};
}  // namespace

char AsciiStandIn(std::uint8_t code) {
  if (code >= 32 && code < 127) return static_cast<char>(code);
  for (const StandIn& s : StandIns) {
    if (s.Code == code) return s.Ascii;
  }
  return code == 0 ? ' ' : '?';
}

}  // namespace platform
