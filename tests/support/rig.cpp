/*
 * Runs the program in memory on scripted keys and keeps its screen and printed reports for
 * inspection. The menu loop does not return when the script is used up, so ReadKey throws
 * KeysExhausted from within the program's own key read. Run and RunWith catch it, which leaves
 * screen and state as they stood at that read.
 */
#include "support/rig.h"

#include "app/main_menu.h"
#include "fretboard/notes.h"
#include "platform/cp437.h"
#include "platform/runtime_error.h"

namespace korvu::test {

std::uint8_t ScriptedTerminal::ReadKey(const platform::Frame& frame) {
  if (observer && !observer(frame, reads)) throw KeysExhausted{};
  if (next == script.size() && repeat.empty()) throw KeysExhausted{};
  // Past the script, reads minus next counts the repeated keys: after a script of three, the
  // fourth read takes index 3 - 3 = 0.
  const char key = next < script.size() ? script[next++] : repeat[(reads - next) % repeat.size()];
  ++reads;
  return static_cast<std::uint8_t>(key);
}

void MemorySink::EndReport() {
  // A report with nothing written to it does not count as a job.
  if (pending.empty()) return;
  printed += pending;
  pending.clear();
  ++jobs;
}

// Members are built in the header's order, so the parts program refers to must stay declared
// before it.
Rig::Rig(bool colourDisplay)
    : bios(console, colourDisplay), workDir(dir.Fd()), program(console, bios, workDir, printer) {
  terminal.colours = colourDisplay;
}

std::optional<int> Rig::Run(std::string_view keys) {
  terminal.Feed(keys);
  try {
    RunKorvu(program);
  } catch (const KeysExhausted&) {
    return std::nullopt;
  } catch (const platform::ProgramExit& done) {
    return done.Status;
  }
}

// Catches only KeysExhausted: keys that end the program let ProgramExit through to the caller.
void Rig::RunWith(const std::function<void(State&)>& change, std::string_view keys) {
  StartUp(program);
  change(program);
  program.CurrentTable = SpellingTable(program);
  terminal.Feed(keys);
  try {
    for (;;) MainMenuPass(program);
  } catch (const KeysExhausted&) {
  }
}

bool SameScreen(const Rig& a, const Rig& b, const std::function<bool(int column, int row)>& skip) {
  for (int row = 1; row <= platform::ScreenHeight; ++row) {
    for (int column = 1; column <= platform::ScreenWidth; ++column) {
      if (skip && skip(column, row)) continue;
      const platform::Cell& x = a.At(column, row);
      const platform::Cell& y = b.At(column, row);
      if (x.Code != y.Code || x.Fg != y.Fg || x.Bg != y.Bg) return false;
    }
  }
  return a.console.CursorColumn() == b.console.CursorColumn() &&
         a.console.CursorRow() == b.console.CursorRow();
}

std::string Glyph(std::uint8_t code) {
  const char32_t c = platform::Cp437Glyph[code];
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Three bytes reach up to U+FFFF: the full block, U+2588, becomes E2 96 88.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Rig::Text(int row, int fromColumn, int toColumn) const {
  std::string out;
  for (int x = fromColumn; x <= toColumn; ++x) out += Glyph(console.Screen().At(x, row).Code);
  return out;
}

}  // namespace korvu::test
