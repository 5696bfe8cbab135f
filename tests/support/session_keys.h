// The fixed session the terminal figures are measured on, and the keys that
// keep each menu passing for as long as a measurement needs.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korvu::test {

// One key as the user types it: what the program reads (a code, or 0 and a scan
// code) and what an xterm in keypad mode sends for it.
struct TypedKey {
  std::string Codes;
  std::string Bytes;
};

// Every menu visited, tuning, spelling, keys, chords and notes changed, two
// disk saves, both entry preferences, ignored keys among them; the last key is "X".
const std::vector<TypedKey>& SessionKeys();

// The PC codes of keys one after another, as the program reads them.
std::string CodesOf(const std::vector<TypedKey>& keys);

// A menu entered from start-up by `Entry`, then kept passing by `Repeat`: one key
// read a pass, each pass complete (compute, draw, read, act).
struct MenuLoop {
  std::string_view Name;
  std::string_view Entry;
  std::string_view Repeat;
};

inline constexpr std::array<MenuLoop, 6> MenuLoops = {{
    {"main", "", "5"},      // the spelling switch: back at once to a new main pass
    {"tuning", "1", "7"},   // the standard tuning again
    {"key", "2", "\t"},     // Tab recomputes and redraws, changes nothing
    {"notes", "4", "-"},    // clear the notes
    {"chord1", "3", "1"},   // the major chord again
    {"chord2", "3M", "1"},  // the augmented seventh again
}};

}  // namespace korvu::test
