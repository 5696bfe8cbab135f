#include "theory/chord_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvu {
namespace {

// A small vocabulary of its own, so that the ranking is seen apart from the
// program's tables: name, then the tones.
struct TestType {
  std::string Name;
  std::vector<ChordTone> Tones;
};
const std::vector<TestType> Vocabulary = {
    {"", {{0, "1"}, {4, "3"}, {7, "5"}}},
    {"m", {{0, "1"}, {3, "b3"}, {7, "5"}}},
    {"7", {{0, "1"}, {4, "3"}, {7, "5"}, {10, "b7"}}},
    {"m7", {{0, "1"}, {3, "b3"}, {7, "5"}, {10, "b7"}}},
    {"6", {{0, "1"}, {4, "3"}, {7, "5"}, {9, "6"}}},
    {"dim7", {{0, "1"}, {3, "b3"}, {6, "b5"}, {9, "bb7"}}},
    {"sus4", {{0, "1"}, {5, "4"}, {7, "5"}}},
    {"sus2", {{0, "1"}, {2, "2"}, {7, "5"}}},
    {"9", {{0, "1"}, {4, "3"}, {7, "5"}, {10, "b7"}, {14, "9"}}},
    {"13", {{0, "1"}, {4, "3"}, {7, "5"}, {10, "b7"}, {14, "9"}, {17, "11"}, {21, "13"}}},
};

std::vector<std::vector<ChordTone>> Types() {
  std::vector<std::vector<ChordTone>> types;
  types.reserve(Vocabulary.size());
  for (const TestType& t : Vocabulary) types.push_back(t.Tones);
  return types;
}

// Pitch classes with C = 0, named with flats for the messages.
std::string Named(const ChordReading& r, int bass) {
  constexpr std::array<const char*, 12> Names = {"C",  "Db", "D",  "Eb", "E",  "F",
                                                 "Gb", "G",  "Ab", "A",  "Bb", "B"};
  std::string name = Names[static_cast<std::size_t>(r.Root)];
  name += Vocabulary[static_cast<std::size_t>(r.Type)].Name;
  if (r.Slash) name += std::string("/") + Names[static_cast<std::size_t>(bass)];
  return name;
}

std::vector<std::string> Names(const std::vector<int>& notes) {
  const std::vector<std::vector<ChordTone>> types = Types();
  std::vector<std::string> names;
  for (const ChordReading& r : NameChord(notes, types)) names.push_back(Named(r, notes[0] % 12));
  return names;
}

TEST(ChordNames, RanksTheLikelyReadingFirst) {
  struct Case {
    std::vector<int> notes;  // the bass first
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {{0, 4, 7, 10}, {"C7"}},
      {{4, 0, 7, 10}, {"C7/E"}},
      // x02010: A E G C E.
      {{9, 4, 7, 0, 4}, {"Am7", "C6/A"}},
      {{0, 4, 7, 9}, {"C6", "Am7/C"}},
      {{0, 5, 7}, {"Csus4", "Fsus2/C"}},
      // Four notes a minor third apart: every one of them a root.
      {{0, 3, 6, 9}, {"Cdim7", "Ebdim7/C", "Gbdim7/C", "Adim7/C"}},
      // Without its fifth a ninth chord is still one; a seventh is not.
      {{7, 11, 5, 9}, {"G9"}},
      // A 13th with its 5th, 9th and 11th left out.
      {{0, 4, 10, 9}, {"C13"}},
      {{0, 4, 7, 0, 4}, {"C"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(c.notes), c.names);
}

TEST(ChordNames, NotesThatMakeNoChord) {
  for (const std::vector<int>& notes :
       std::vector<std::vector<int>>{{0, 1}, {0, 4}, {0, 1, 2, 3}, {0, 4, 10}, {}}) {
    EXPECT_TRUE(Names(notes).empty());
  }
}

TEST(ChordNames, SaysWhatIsLeftOut) {
  const std::vector<std::vector<ChordTone>> types = Types();
  const std::vector<int> notes = {0, 4, 10, 9};
  const std::vector<ChordReading> readings = NameChord(notes, types);
  ASSERT_EQ(readings.size(), 1U);
  // The 5th, 9th and 11th of the 13th: tones 2, 4 and 5.
  EXPECT_EQ(readings[0].LeftOut, (1U << 2) | (1U << 4) | (1U << 5));
}

TEST(ChordNames, TypeOfClasses) {
  const std::vector<std::vector<ChordTone>> types = Types();
  EXPECT_EQ(TypeOfClasses(ClassesOf(types[3]), types), 3);
  EXPECT_EQ(TypeOfClasses(0b1001, types), -1);
}

}  // namespace
}  // namespace korvu
