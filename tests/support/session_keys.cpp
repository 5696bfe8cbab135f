#include "support/session_keys.h"

#include <cstdint>
#include <stdexcept>

#include "support/rig.h"

namespace korvu::test {

namespace {

struct ExtendedKey {
  std::uint8_t Scan;
  std::string_view Bytes;  // xterm-256color with the keypad in transmit mode
};
constexpr std::array<ExtendedKey, 6> ExtendedKeys = {{
    {platform::ScanUp, "\x1bOA"},
    {platform::ScanDown, "\x1bOB"},
    {platform::ScanRight, "\x1bOC"},
    {platform::ScanLeft, "\x1bOD"},
    {platform::ScanDelete, "\x1b[3~"},
    {platform::ScanF1 + 3, "\x1bOS"},
}};

std::string Times(int n, const std::string& key) {
  std::string out;
  for (int i = 0; i < n; ++i) out += key;
  return out;
}

std::string_view BytesOfScan(std::uint8_t scan) {
  for (const ExtendedKey& key : ExtendedKeys) {
    if (key.Scan == scan) return key.Bytes;
  }
  throw std::invalid_argument("no terminal sequence for this scan code");
}

std::vector<TypedKey> Split(std::string_view codes) {
  std::vector<TypedKey> keys;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] != 0) {
      keys.push_back({std::string(1, codes[i]), std::string(1, codes[i])});
      continue;
    }
    const auto scan = static_cast<std::uint8_t>(codes.at(i + 1));
    keys.push_back({std::string(codes.substr(i, 2)), std::string(BytesOfScan(scan))});
    ++i;
  }
  return keys;
}

std::string TuningVisit() {
  return "1"  // open the menu
         "8"
         "7"  // both presets
         "6d\r"
         "6e\r"  // string 6 down to D and back
         "1f#"
         "1e\r"  // string 1 to F sharp, respelled, and back
         "9"
         "Z"
         "\t"  // ignored
         "R";
}

std::string KeyVisit() {
  return "2" + Times(12, Up) + Times(3, Down) + Times(5, Right) + Times(2, Left) +
         "3"
         "ab"
         "f\r"
         "e#"
         "\t"    // scale type, typed tonics
         "SD\r"  // the first disk save asks for a name
         + Times(4, Down) + "Z" + "R";
}

std::string ChordVisit() {
  return "3" + Times(12, Right) + Times(3, Left) + Times(12, Up) + Times(2, Down) +
         "4"
         "c#"
         "\t"  // ignored Tab
         "M"
         "1"
         "2" +
         Times(3, Right) + Up + "9" + "R" +  // the second menu
         "7"
         "SD"  // the report file is open: no name asked
         "R";
}

std::string NotesVisit() {
  return "4"
         "c\r"
         "e\r"
         "g\r"
         "d#"
         "bb"   // add
         "e\r"  // remove
         "\t"
         "0"  // ignored
         "-"
         "a\r"
         "f#"
         "R";
}

std::string PreferencesVisit() {
  const std::string mark = "+*";
  const std::string indent = ">4\r";  // echoed as typed
  const std::string outOfRange =
      ">99\r"
      "3\r";  // asked again
  return mark + indent + outOfRange;
}

std::string Session() {
  const std::string ignored = "\tZ";  // by the main menu
  const std::string round = TuningVisit() + KeyVisit() + ChordVisit() + NotesVisit();
  const std::string spelling = "5";
  return ignored + round + spelling + round + PreferencesVisit() + spelling + "X";
}

}  // namespace

const std::vector<TypedKey>& SessionKeys() {
  static const std::vector<TypedKey> keys = Split(Session());
  return keys;
}

std::string CodesOf(const std::vector<TypedKey>& keys) {
  std::string codes;
  for (const TypedKey& key : keys) codes += key.Codes;
  return codes;
}

}  // namespace korvu::test
