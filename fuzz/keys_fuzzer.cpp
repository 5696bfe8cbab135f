// Any keys a terminal can deliver, through the whole program from start-up on
// a fresh scratch directory, the printer kept in memory. When the keys run out,
// a fixed sequence leaves whatever prompt and menu they stopped in and presses
// "X". At every key the program waits for, the state it keeps must hold
// together: the table of the spelling in force, stored names of that table,
// rows of their full widths, known scale and chord labels, a blank indentation
// and the cursor on the screen. Nothing may crash, and the program must always
// be able to end.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "chords/chord.h"
#include "platform/runtime_error.h"
#include "platform/terminal.h"
#include "scales/scale.h"
#include "screen/layout.h"
#include "support/rig.h"

namespace {

using platform::Frame;

constexpr std::size_t MaxKeys = 4096;

// The scan codes of the extended keys the terminal delivers.
constexpr std::array<std::uint8_t, 22> ScanCodes = {72, 80, 75, 77, 71, 79, 73, 81, 82, 83,  59,
                                                    60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134};
// The control keys the terminal delivers; a line feed is Enter, DEL Backspace.
struct ControlKey {
  std::uint8_t Byte;
  std::uint8_t Key;
};
constexpr std::array<ControlKey, 6> ControlKeys = {{
    {8, 8},
    {9, 9},
    {10, 13},
    {13, 13},
    {27, 27},
    {127, 8},
}};
constexpr std::uint8_t ExtendedKey = 0;
// A file name with a slash would reach outside the scratch directory.
constexpr std::uint8_t Slash = '/';

// Enter ends a line or a note's entry, "0" and Enter answer an indentation
// asked again, "Y" an overwrite question, "R" leaves a menu (a chord page
// takes two), and "X" ends the program from the main menu. Each round goes up
// at least one level, so a few rounds end any run.
constexpr std::string_view LeavingKeys = "\r0\rYRX";
constexpr std::size_t LeavingRounds = 8;

void Require(bool condition) {
  if (!condition) std::abort();
}

void AppendKey(std::string& keys, const std::uint8_t* data, std::size_t size, std::size_t& at) {
  const std::uint8_t byte = data[at++];
  if (byte == ExtendedKey) {
    if (at == size) return;
    const std::uint8_t code = data[at++];
    bool known = false;
    for (const std::uint8_t scan : ScanCodes) known = known || scan == code;
    keys += static_cast<char>(ExtendedKey);
    keys += static_cast<char>(known ? code : ScanCodes[code % ScanCodes.size()]);
    return;
  }
  if (byte >= ' ' && byte < 127) {
    if (byte != Slash) keys += static_cast<char>(byte);
    return;
  }
  for (const ControlKey& control : ControlKeys) {
    if (control.Byte == byte) keys += static_cast<char>(control.Key);
  }
}

// The bytes as keys: a printable or control byte is that key, a 0 and the
// next byte an extended key (a scan code the terminal has none of is taken
// modulo those it has); the bytes of no key are dropped.
std::string KeysOf(const std::uint8_t* data, std::size_t size) {
  std::string keys;
  std::size_t at = 0;
  while (at < size && keys.size() < MaxKeys) AppendKey(keys, data, size, at);
  return keys;
}

bool IsName(std::string_view name, const korvu::NoteTable& table) {
  return name.size() == 2 && table.Pos(name) % 2 == 1;
}

void RequireNamesOfTheSpelling(const korvu::State& s) {
  for (int string = 1; string <= 6; ++string) Require(IsName(s.Tuning[string], s.CurrentTable));
  Require(IsName(s.KeyTonic, s.CurrentTable));
  Require(IsName(s.ChordRoot, s.CurrentTable));
  Require(s.FreeNotes.Length() % 2 == 0);
  for (int i = 1; i < s.FreeNotes.Length(); i += 2) {
    Require(IsName(s.FreeNotes.Copy(i, 2), s.CurrentTable));
  }
}

void RequireRowsAndLabels(const korvu::State& s) {
  const korvu::NoteTable& table = s.UseFlats ? s.FlatTable : s.SharpTable;
  Require(s.CurrentTable == table.View());
  Require(s.ChromaticRow.Length() == 73);
  Require(s.MarkedRow.Length() == 73);
  for (int fret = 1; fret <= 12; ++fret) Require(s.FretRow[fret].Length() == 22);
  Require(s.OpenRow.Length() == 22);
  Require(s.IntervalMask.Length() == 12);
  for (const char c : s.IndentText.View()) Require(c == ' ');
  Require(korvu::ScaleTypeIndex(s.ScaleName) >= 0);
  Require(korvu::ChordTypeIndex(s.ChordName) >= 0);
}

bool OnScreen(const Frame& frame) {
  return frame.CursorX >= 1 && frame.CursorX <= platform::ScreenWidth && frame.CursorY >= 1 &&
         frame.CursorY <= platform::ScreenHeight;
}

// A name being entered is half made (a new letter with the old accidental, a
// letter alone) until its entry ends; the names are whole wherever a menu
// waits for its choice, with the cursor on the block after "CHOICE?  ".
bool WaitsForMenuChoice(const Frame& frame) {
  constexpr std::string_view Prompt = "CHOICE?  ";
  if (frame.CursorX != korvu::MenuColumn + static_cast<int>(Prompt.size())) return false;
  for (std::size_t i = 0; i < Prompt.size(); ++i) {
    const int column = korvu::MenuColumn + static_cast<int>(i);
    if (frame.Screen.At(column, frame.CursorY).Code != static_cast<std::uint8_t>(Prompt[i])) {
      return false;
    }
  }
  return true;
}

// The bytes as keys, then the rounds of LeavingKeys.
std::string ScriptOf(const std::uint8_t* data, std::size_t size) {
  std::string keys = KeysOf(data, size);
  for (std::size_t round = 0; round < LeavingRounds; ++round) keys += LeavingKeys;
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvu::test::Rig rig;
  rig.terminal.observer = [&rig](const Frame& frame, std::size_t /*read*/) {
    Require(OnScreen(frame));
    RequireRowsAndLabels(rig.program);
    if (WaitsForMenuChoice(frame)) RequireNamesOfTheSpelling(rig.program);
    return true;
  };
  try {
    // No status: the program still waited for keys after every round of LeavingKeys.
    Require(rig.Run(ScriptOf(data, size)) == std::optional<int>(0));
  } catch (const platform::RunTimeError&) {
    // A file name the system refuses ends the run with its report, as it should.
  }
  RequireRowsAndLabels(rig.program);
  RequireNamesOfTheSpelling(rig.program);
  return 0;
}
