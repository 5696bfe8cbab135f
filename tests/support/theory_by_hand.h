// The theory worked out by hand, apart from the program's: what the tests of
// korvu print check its spelling and its degrees against.
#pragma once

#include <string>
#include <string_view>

namespace korvu::test {

// A degree's number is a step of the major scale (two octaves of it); each
// flat lowers it and each sharp raises it by a semitone, x by two.
inline int SemitonesByHand(std::string_view degree) {
  constexpr int MajorSteps[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21};
  int alter = 0;
  while (!degree.empty() && (degree[0] == 'b' || degree[0] == '#' || degree[0] == 'x')) {
    alter += degree[0] == 'b' ? -1 : degree[0] == '#' ? 1 : 2;
    degree.remove_prefix(1);
  }
  return MajorSteps[std::stoi(std::string(degree)) - 1] + alter;
}

// 0 to 11 from C, for a letter and its accidentals; -1 for no letter.
inline int PitchByHand(std::string_view note) {
  constexpr std::string_view Letters = "CDEFGAB";
  constexpr int Natural[] = {0, 2, 4, 5, 7, 9, 11};
  const std::size_t letter = Letters.find(note[0]);
  if (letter == std::string_view::npos) return -1;
  int pitch = Natural[letter];
  for (const char c : note.substr(1)) pitch += c == 'b' ? -1 : c == '#' ? 1 : 2;
  return (pitch % 12 + 12) % 12;
}

// The note a degree names by the letter rule: the letter as many letters
// above the tonic's as the degree's number less one, then as many accidentals
// as the pitch asks; empty where that takes more than two.
inline std::string SpelledByHand(std::string_view tonic, std::string_view degree) {
  constexpr std::string_view Letters = "CDEFGAB";
  constexpr int Natural[] = {0, 2, 4, 5, 7, 9, 11};
  const std::size_t number = degree.find_first_of("0123456789");
  const std::size_t to =
      (Letters.find(tonic[0]) + std::stoul(std::string(degree.substr(number))) - 1) % 7;
  int alter = ((PitchByHand(tonic) + SemitonesByHand(degree) - Natural[to]) % 12 + 12) % 12;
  if (alter > 6) alter -= 12;
  const char* accidentals[] = {"bb", "b", "", "#", "x"};
  if (alter < -2 || alter > 2) return "";
  return std::string(1, Letters[to]) + accidentals[alter + 2];
}

}  // namespace korvu::test
