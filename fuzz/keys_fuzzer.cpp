// Any bytes a terminal can send, decoded into keys as the terminal backend
// decodes them, through the whole program from start-up on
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
#include <optional>
#include <string>
#include <string_view>

#include "chords/chord.h"
#include "fretboard/notes.h"
#include "platform/runtime_error.h"
#include "platform/terminal.h"
#include "platform/terminal_keys.h"
#include "scales/scale.h"
#include "screen/layout.h"
#include "support/rig.h"
#include "support/state_checks.h"

namespace {

using korvu::test::Require;
using platform::Frame;

constexpr std::size_t MaxKeys = 4096;

// The extended keys as xterm describes them.
struct Described {
  std::string_view Bytes;
  std::uint8_t Scan;
};
constexpr std::array<Described, 22> Description = {{
    {"\x1bOA", 72},    {"\x1bOB", 80},    {"\x1bOD", 75},   {"\x1bOC", 77},   {"\x1bOH", 71},
    {"\x1bOF", 79},    {"\x1b[5~", 73},   {"\x1b[6~", 81},  {"\x1b[2~", 82},  {"\x1b[3~", 83},
    {"\x1bOP", 59},    {"\x1bOQ", 60},    {"\x1bOR", 61},   {"\x1bOS", 62},   {"\x1b[15~", 63},
    {"\x1b[17~", 64},  {"\x1b[18~", 65},  {"\x1b[19~", 66}, {"\x1b[20~", 67}, {"\x1b[21~", 68},
    {"\x1b[23~", 133}, {"\x1b[24~", 134},
}};
// Not UTF-8, so no key: in the input it stands for the decoder's wait passing
// with no byte, which makes a lone Esc the Esc key.
constexpr std::uint8_t EscapeDelay = 0xff;
// A file name with a slash would reach outside the scratch directory.
constexpr char Slash = '/';

// Enter ends a line or a note's entry, "0" and Enter answer an indentation
// asked again, "Y" an overwrite question, "R" leaves a menu (a chord page
// takes two), and "X" ends the program from the main menu. Each round goes up
// at least one level, so a few rounds end any run.
constexpr std::string_view LeavingKeys = "\r0\rYRX";
constexpr std::size_t LeavingRounds = 8;

void AppendKey(std::string& keys, platform::PcKey key) {
  if (key.Extended) keys += '\0';
  if (key.Extended || key.Code != Slash) keys += static_cast<char>(key.Code);
}

// The bytes as a terminal sends them, decoded as the terminal backend does.
std::string KeysOf(const std::uint8_t* data, std::size_t size) {
  platform::KeyDecoder decoder;
  for (const Described& d : Description) decoder.Learn(d.Bytes, {true, d.Scan});
  std::string keys;
  for (std::size_t at = 0; at < size && keys.size() < MaxKeys; ++at) {
    const std::optional<platform::PcKey> key =
        data[at] == EscapeDelay ? decoder.Expire() : decoder.Feed(data[at]);
    if (key) AppendKey(keys, *key);
  }
  if (const std::optional<platform::PcKey> key = decoder.Expire()) AppendKey(keys, *key);
  return keys;
}

void RequireRowsAndLabels(const korvu::State& s) {
  Require(s.CurrentTable == korvu::SpellingTable(s).View());
  Require(s.ChromaticRow.Length() == 73);
  Require(s.MarkedRow.Length() == 73);
  for (int fret = 1; fret <= 12; ++fret) Require(s.FretRow[fret].Length() == 22);
  Require(s.OpenRow.Length() == 22);
  Require(s.IntervalMask.Length() == 12);
  for (const char c : s.IndentText.View()) Require(c == ' ');
  Require(korvu::TypeIndex(korvu::ScaleTypes, s.ScaleName) >= 0);
  Require(korvu::TypeIndex(korvu::ChordTypes, s.ChordName) >= 0);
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
    if (WaitsForMenuChoice(frame)) Require(korvu::test::NamesOfTheSpelling(rig.program));
    return true;
  };
  try {
    // No status: the program still waited for keys after every round of LeavingKeys.
    Require(rig.Run(ScriptOf(data, size)) == std::optional<int>(0));
  } catch (const platform::RunTimeError&) {
    // A file name the system refuses ends the run with its report, as it should.
  }
  RequireRowsAndLabels(rig.program);
  Require(korvu::test::NamesOfTheSpelling(rig.program));
  return 0;
}
