/*
 * Feeds scales, written as semitones above the tonic, to ChordsOfKey and compares what comes back
 * with tables spelled out by hand. Two helpers pull the triad and the seventh numerals out of the
 * chords, so a whole key is compared as one vector and a wrong order fails as surely as a wrong
 * numeral. The one-argument call is checked on a major and two minor scales, the two-argument call
 * on modes measured against a reference scale. The last test looks below the numerals at scale
 * indexes and intervals.
 */
#include "theory/key_chords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvu {
namespace {

std::vector<std::string> Triads(const std::vector<KeyChord>& chords) {
  std::vector<std::string> out;
  out.reserve(chords.size());
  for (const KeyChord& c : chords) out.push_back(c.TriadNumeral);
  return out;
}

std::vector<std::string> Sevenths(const std::vector<KeyChord>& chords) {
  std::vector<std::string> out;
  out.reserve(chords.size());
  for (const KeyChord& c : chords) out.push_back(c.SeventhNumeral);
  return out;
}

TEST(KeyChords, NumeralsOfTheMajorAndMinorKeys) {
  struct Case {
    std::vector<int> scale;
    std::vector<std::string> triads;
    std::vector<std::string> sevenths;
  };
  const std::vector<Case> cases = {
      {{0, 2, 4, 5, 7, 9, 11},
       {"I", "ii", "iii", "IV", "V", "vi", "vii°"},
       {"Imaj7", "ii7", "iii7", "IVmaj7", "V7", "vi7", "viiø7"}},
      {{0, 2, 3, 5, 7, 8, 11},
       {"i", "ii°", "III+", "iv", "V", "VI", "vii°"},
       {"i(maj7)", "iiø7", "III+maj7", "iv7", "V7", "VImaj7", "vii°7"}},
      {{0, 2, 3, 5, 7, 8, 10},
       {"i", "ii°", "III", "iv", "v", "VI", "VII"},
       {"i7", "iiø7", "IIImaj7", "iv7", "v7", "VImaj7", "VII7"}},
  };
  for (const Case& c : cases) {
    const std::vector<KeyChord> chords = ChordsOfKey(c.scale);
    EXPECT_EQ(Triads(chords), c.triads);
    EXPECT_EQ(Sevenths(chords), c.sevenths);
  }
}

// A mode's numerals are written against the major scale on its tonic, as
// modal harmony writes them; the major and minor keys count their own.
TEST(KeyChords, NumeralsOfTheModesAgainstTheMajorScale) {
  // The reference decides the signs: the second scale below has its third at 3 where major has 4,
  // so its chord is bIII, while the one-argument call above writes plain III for a minor key.
  const std::vector<int> major = {0, 2, 4, 5, 7, 9, 11};
  struct Case {
    std::vector<int> scale;
    std::vector<std::string> triads;
    std::vector<std::string> sevenths;
  };
  const std::vector<Case> cases = {
      {{0, 1, 3, 5, 7, 8, 10},
       {"i", "bII", "bIII", "iv", "v°", "bVI", "bvii"},
       {"i7", "bIImaj7", "bIII7", "iv7", "vø7", "bVImaj7", "bvii7"}},
      {{0, 2, 4, 5, 7, 9, 10},
       {"I", "ii", "iii°", "IV", "v", "vi", "bVII"},
       {"I7", "ii7", "iiiø7", "IVmaj7", "v7", "vi7", "bVIImaj7"}},
      {{0, 2, 3, 5, 7, 9, 10},
       {"i", "ii", "bIII", "IV", "v", "vi°", "bVII"},
       {"i7", "ii7", "bIIImaj7", "IV7", "v7", "viø7", "bVIImaj7"}},
      {{0, 2, 4, 6, 7, 9, 11},
       {"I", "II", "iii", "#iv°", "V", "vi", "vii"},
       {"Imaj7", "II7", "iii7", "#ivø7", "Vmaj7", "vi7", "vii7"}},
      {{0, 1, 3, 5, 6, 8, 10},
       {"i°", "bII", "biii", "iv", "bV", "bVI", "bvii"},
       {"iø7", "bIImaj7", "biii7", "iv7", "bVmaj7", "bVI7", "bvii7"}},
      {{0, 2, 4, 5, 7, 9, 11},
       {"I", "ii", "iii", "IV", "V", "vi", "vii°"},
       {"Imaj7", "ii7", "iii7", "IVmaj7", "V7", "vi7", "viiø7"}},
  };
  for (const Case& c : cases) {
    const std::vector<KeyChord> chords = ChordsOfKey(c.scale, major);
    EXPECT_EQ(Triads(chords), c.triads);
    EXPECT_EQ(Sevenths(chords), c.sevenths);
  }
}

TEST(KeyChords, TonesAreThirdsOfTheScale) {
  const std::vector<KeyChord> chords = ChordsOfKey(std::vector<int>{0, 2, 4, 5, 7, 9, 11});
  ASSERT_EQ(chords.size(), 7U);
  // The V7 of C: G B D F.
  EXPECT_EQ(chords[4].Steps, (std::array<int, 4>{4, 6, 1, 3}));
  // Semitones count from the chord's own root, not the tonic: G is 7, so B gives 11-7=4, D gives
  // 2+12-7=7 and F gives 5+12-7=10.
  EXPECT_EQ(chords[4].Semitones, (std::array<int, 4>{0, 4, 7, 10}));
  // A scale of five notes yields no chords at all rather than a partial list.
  EXPECT_TRUE(ChordsOfKey(std::vector<int>{0, 3, 5, 7, 10}).empty());
}

}  // namespace
}  // namespace korvu
