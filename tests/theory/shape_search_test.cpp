#include "theory/shape_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "theory/shape_checker.h"

namespace korvu {
namespace {

using test::BookChord;
using test::Judge;

// The chords as the tests type them; C = 0.
const BookChord CMajor{"C", 0, {0, 4, 7}, {"1", "3", "5"}};
const BookChord AMajor{"A", 9, {0, 4, 7}, {"1", "3", "5"}};
const BookChord EMajor{"E", 4, {0, 4, 7}, {"1", "3", "5"}};
const BookChord GMajor{"G", 7, {0, 4, 7}, {"1", "3", "5"}};
const BookChord DMajor{"D", 2, {0, 4, 7}, {"1", "3", "5"}};
const BookChord AMinor{"Am", 9, {0, 3, 7}, {"1", "b3", "5"}};
const BookChord EMinor{"Em", 4, {0, 3, 7}, {"1", "b3", "5"}};
const BookChord DMinor{"Dm", 2, {0, 3, 7}, {"1", "b3", "5"}};
const BookChord E7{"E7", 4, {0, 4, 7, 10}, {"1", "3", "5", "b7"}};
const BookChord CMaj7{"Cmaj7", 0, {0, 4, 7, 11}, {"1", "3", "5", "7"}};
const BookChord G9{"G9", 7, {0, 4, 7, 10, 14}, {"1", "3", "5", "b7", "9"}};
const BookChord D11{"D11", 2, {0, 4, 7, 10, 14, 17}, {"1", "3", "5", "b7", "9", "11"}};
const BookChord A13{"A13", 9, {0, 4, 7, 10, 14, 17, 21}, {"1", "3", "5", "b7", "9", "11", "13"}};
const BookChord BbDim7{"Bbdim7", 10, {0, 3, 6, 9}, {"1", "b3", "b5", "bb7"}};
const BookChord FSharpM7b5{"F#m7b5", 6, {0, 3, 6, 10}, {"1", "b3", "b5", "b7"}};
const BookChord EbSus4{"Ebsus4", 3, {0, 5, 7}, {"1", "4", "5"}};
const BookChord B5{"B5", 11, {0, 7}, {"1", "5"}};

std::vector<ChordTone> TonesOf(const BookChord& chord) {
  std::vector<ChordTone> tones;
  for (std::size_t i = 0; i < chord.Semitones.size(); ++i) {
    tones.push_back({chord.Semitones[i], chord.Degrees[i]});
  }
  return tones;
}

std::vector<ChordShape> Shapes(const BookChord& chord, std::span<const int> open, int to = 15,
                               ShapeRules rules = {}, int from = 0) {
  const std::vector<ChordTone> tones = TonesOf(chord);
  const ShapeNeck neck{.OpenPitches = open, .From = from, .To = to};
  std::vector<ChordShape> shapes;
  for (const FoundShape& found : FindShapes(neck, {chord.Root, tones}, rules)) {
    shapes.push_back(ShapeOf(found, neck, {chord.Root, tones}));
  }
  return shapes;
}

std::vector<int> FretsOf(const ChordShape& shape) {
  return {shape.Frets.begin(), shape.Frets.begin() + shape.Strings};
}

std::vector<std::string> Tabs(const std::vector<ChordShape>& shapes) {
  std::vector<std::string> tabs;
  tabs.reserve(shapes.size());
  for (const ChordShape& shape : shapes) tabs.push_back(TabText(FretsOf(shape)));
  return tabs;
}

bool Lists(const std::vector<ChordShape>& shapes, std::string_view tab) {
  const std::vector<std::string> tabs = Tabs(shapes);
  return std::find(tabs.begin(), tabs.end(), tab) != tabs.end();
}

TEST(ChordShapes, FindsTheShapesOfTheBooks) {
  struct Case {
    const BookChord& chord;
    std::string_view tab;
    std::string_view fingers;
  };
  const std::vector<Case> cases = {
      {CMajor, "x32010", "x32010"},
      {AMajor, "x02220", "x01230"},
      {EMajor, "022100", "023100"},
      {GMajor, "320003", "210003"},
      {DMajor, "xx0232", "xx0132"},
      {AMinor, "x02210", "x02310"},
      {EMinor, "022000", "012000"},
      {E7, "020100", "020100"},
      {CMaj7, "x32000", "x32000"},
      // The barres: E form on the fifth fret for A and Am, A form for D and Dm.
      {AMajor, "577655", "134211"},
      {AMinor, "577555", "134111"},
      {DMajor, "x57775", "x12341"},
      {DMinor, "x57765", "x13421"},
  };
  for (const Case& c : cases) {
    const std::vector<ChordShape> shapes = Shapes(c.chord, test::StandardTuning);
    const auto found = std::find_if(shapes.begin(), shapes.end(), [&](const ChordShape& s) {
      return TabText(FretsOf(s)) == c.tab;
    });
    ASSERT_NE(found, shapes.end()) << c.chord.Name << " " << c.tab;
    EXPECT_EQ(FingerText(*found), c.fingers) << c.chord.Name << " " << c.tab;
  }
}

// Every shape the finder lists, checked by the book: playable, exactly the
// chord, the root in the bass; and nothing the book allows is missing, on
// the first seven frets where every fingering can be tried.
TEST(ChordShapes, ListsExactlyThePlayableShapesOfTheChord) {
  const std::vector<const BookChord*> chords = {&CMajor, &AMinor, &E7,         &CMaj7,  &G9, &D11,
                                                &A13,    &BbDim7, &FSharpM7b5, &EbSus4, &B5};
  const std::vector<int> open(test::StandardTuning.begin(), test::StandardTuning.end());
  constexpr int LastFret = 7;
  for (const BookChord* chord : chords) {
    const std::vector<ChordShape> shapes = Shapes(*chord, open, LastFret);
    std::set<std::vector<int>> listed;
    for (const ChordShape& shape : shapes) {
      const test::Verdict v = Judge(FretsOf(shape), open, *chord, 4, false);
      EXPECT_TRUE(v.Playable && v.SoundsChord && v.RootInBass)
          << chord->Name << " " << TabText(FretsOf(shape)) << ": " << v.Why;
      EXPECT_TRUE(listed.insert(FretsOf(shape)).second) << "twice: " << TabText(FretsOf(shape));
    }
    std::set<int> classes;
    for (const int st : chord->Semitones) classes.insert((chord->Root + st) % 12);
    std::vector<int> frets(6, -1);
    std::size_t expected = 0;
    for (;;) {
      // Most fingerings sound a foreign note; the book's full reading is for the rest.
      bool foreign = false;
      for (std::size_t s = 0; s < frets.size() && !foreign; ++s) {
        foreign = frets[s] >= 0 && classes.count((open[s] + frets[s]) % 12) == 0;
      }
      const test::Verdict v = foreign ? test::Verdict{} : Judge(frets, open, *chord, 4, false);
      if (v.Playable && v.SoundsChord && v.RootInBass) {
        ++expected;
        EXPECT_EQ(listed.count(frets), 1U) << chord->Name << " misses " << TabText(frets);
      }
      std::size_t s = 0;
      while (s < frets.size() && frets[s] == LastFret) frets[s++] = -1;
      if (s == frets.size()) break;
      ++frets[s];
    }
    EXPECT_EQ(shapes.size(), expected) << chord->Name;
  }
}

TEST(ChordShapes, OrdersByPositionThenFingersThenStrings) {
  const std::vector<ChordShape> shapes = Shapes(CMajor, test::StandardTuning);
  ASSERT_FALSE(shapes.empty());
  for (std::size_t i = 1; i < shapes.size(); ++i) {
    const ChordShape& a = shapes[i - 1];
    const ChordShape& b = shapes[i];
    EXPECT_LE(std::make_tuple(a.Position, a.FingerCount, -a.Sounding),
              std::make_tuple(b.Position, b.FingerCount, -b.Sounding))
        << TabText(FretsOf(a)) << " before " << TabText(FretsOf(b));
  }
  const std::vector<std::string> tabs = Tabs(shapes);
  const auto firstThree = std::vector<std::string>(tabs.begin(), tabs.begin() + 3);
  EXPECT_NE(std::find(firstThree.begin(), firstThree.end(), "x32010"), firstThree.end());
}

TEST(ChordShapes, LeavesOutOnlyWhatPlayersLeaveOut) {
  struct Case {
    const BookChord& chord;
    std::vector<std::string_view> omittable;
  };
  const std::vector<Case> cases = {
      {CMajor, {}}, {E7, {}}, {G9, {"5"}}, {D11, {"5", "9"}}, {A13, {"5", "9", "11"}},
  };
  for (const Case& c : cases) {
    const std::vector<ChordTone> tones = TonesOf(c.chord);
    const unsigned mask = OmittableTones(tones);
    std::vector<std::string_view> named;
    for (std::size_t i = 0; i < tones.size(); ++i) {
      if ((mask & (1U << i)) != 0) named.push_back(tones[i].Degree);
    }
    EXPECT_EQ(named, c.omittable) << c.chord.Name;
  }
  // A 13th shape of the first frets must drop something: it has seven tones.
  const std::vector<ChordShape> shapes = Shapes(A13, test::StandardTuning);
  ASSERT_FALSE(shapes.empty());
  for (const ChordShape& shape : shapes) EXPECT_NE(shape.LeftOut, 0U);
}

TEST(ChordShapes, InnerMutesAndInversionsOnlyWhenAsked) {
  const std::vector<int> open(test::StandardTuning.begin(), test::StandardTuning.end());
  const std::vector<ChordShape> plain = Shapes(CMajor, open);
  EXPECT_FALSE(Lists(plain, "x3x010"));
  EXPECT_FALSE(Lists(plain, "032010"));  // E in the bass
  const std::vector<ChordShape> muted = Shapes(CMajor, open, 15, {.InnerMutes = true});
  EXPECT_TRUE(Lists(muted, "x3x010"));
  const std::vector<ChordShape> inverted = Shapes(CMajor, open, 15, {.Inversions = true});
  const auto found = std::find_if(inverted.begin(), inverted.end(), [](const ChordShape& s) {
    return TabText(FretsOf(s)) == "032010";
  });
  ASSERT_NE(found, inverted.end());
  EXPECT_EQ(found->BassTone, 1);  // the 3rd
  for (const ChordShape& shape : inverted) {
    EXPECT_TRUE(Judge(FretsOf(shape), open, CMajor, 4, false).SoundsChord);
  }
}

TEST(ChordShapes, KeepsToTheSpanAndTheWindow) {
  const std::vector<int> open(test::StandardTuning.begin(), test::StandardTuning.end());
  for (const int span : {3, 4, 5, 6}) {
    for (const ChordShape& shape : Shapes(GMajor, open, 15, {.Span = span})) {
      EXPECT_TRUE(Judge(FretsOf(shape), open, GMajor, span, false).Playable)
          << span << " " << TabText(FretsOf(shape));
    }
  }
  // A wider span keeps every narrower shape and adds stretches.
  const std::vector<std::string> narrow = Tabs(Shapes(GMajor, open, 15, {.Span = 3}));
  const std::vector<ChordShape> wide = Shapes(GMajor, open, 15, {.Span = 5});
  for (const std::string& tab : narrow) EXPECT_TRUE(Lists(wide, tab)) << tab;
  EXPECT_TRUE(std::any_of(wide.begin(), wide.end(), [](const ChordShape& s) {
    const std::vector<int> f = FretsOf(s);
    int low = 99;
    int high = 0;
    for (const int fret : f) {
      if (fret > 0) low = std::min(low, fret), high = std::max(high, fret);
    }
    return high - low == 4;
  }));
  // Frets 5 to 8 alone: no open string, nothing outside the window.
  const std::vector<ChordShape> window = Shapes(AMinor, open, 8, {}, 5);
  EXPECT_TRUE(Lists(window, "577555"));
  for (const ChordShape& shape : window) {
    for (int s = 0; s < shape.Strings; ++s) {
      const int fret = shape.Frets[static_cast<std::size_t>(s)];
      EXPECT_TRUE(fret == MutedString || (fret >= 5 && fret <= 8)) << TabText(FretsOf(shape));
    }
  }
}

TEST(ChordShapes, OtherTuningsAndStringCounts) {
  // Drop D: the open D chord with three open D strings under it.
  const std::vector<ChordShape> dropD = Shapes(DMajor, test::DropD);
  EXPECT_TRUE(Lists(dropD, "000232"));
  const std::vector<int> dropOpen(test::DropD.begin(), test::DropD.end());
  for (const ChordShape& shape : dropD) {
    EXPECT_TRUE(Judge(FretsOf(shape), dropOpen, DMajor, 4, false).SoundsChord);
  }
  // A four-string bass: the root and fifth, and a C triad on three strings.
  const std::vector<int> bass(test::Bass.begin(), test::Bass.end());
  const std::vector<ChordShape> power = Shapes(GMajor, bass, 12, {.Inversions = false});
  EXPECT_TRUE(Lists(Shapes(CMajor, bass), "x320"));
  EXPECT_TRUE(Lists(Shapes(B5, bass), "79xx"));
  for (const ChordShape& shape : power) {
    EXPECT_EQ(shape.Strings, 4);
    EXPECT_TRUE(Judge(FretsOf(shape), bass, GMajor, 4, false).SoundsChord);
  }
  // A re-entrant ukulele has no bass string: the shapes players name C, Am, G
  // and F, whatever tone sounds lowest, and inversions add none.
  const std::vector<int> ukulele(test::Ukulele.begin(), test::Ukulele.end());
  EXPECT_TRUE(Reentrant(ukulele));
  EXPECT_FALSE(Reentrant(dropOpen));
  const BookChord FMajor{"F", 5, {0, 4, 7}, {"1", "3", "5"}};
  for (const auto& [chord, tab] : std::vector<std::pair<const BookChord*, std::string_view>>{
           {&CMajor, "0003"}, {&AMinor, "2000"}, {&GMajor, "0232"}, {&FMajor, "2010"}}) {
    const std::vector<ChordShape> shapes = Shapes(*chord, ukulele, 12);
    EXPECT_TRUE(Lists(shapes, tab)) << chord->Name << " " << tab;
    EXPECT_EQ(Tabs(shapes), Tabs(Shapes(*chord, ukulele, 12, {.Inversions = true})));
    for (const ChordShape& shape : shapes) {
      EXPECT_TRUE(Judge(FretsOf(shape), ukulele, *chord, 4, false).SoundsChord)
          << chord->Name << " " << TabText(FretsOf(shape));
      EXPECT_EQ(shape.BassTone, 0);
    }
  }
}

// A high fret on a low string can sound above an open string: x70454 has the
// open D under the E, so it is E7/D, never E7 with the root in the bass.
TEST(ChordShapes, TheBassIsTheLowestPitch) {
  const std::vector<int> open(test::StandardTuning.begin(), test::StandardTuning.end());
  EXPECT_FALSE(Lists(Shapes(E7, open), "x70454"));
  const std::vector<ChordShape> inverted = Shapes(E7, open, 15, {.Inversions = true});
  const auto found = std::find_if(inverted.begin(), inverted.end(), [](const ChordShape& s) {
    return TabText(FretsOf(s)) == "x70454";
  });
  ASSERT_NE(found, inverted.end());
  EXPECT_EQ(found->BassTone, 3);  // the b7
}

TEST(ChordShapes, FingersFollowTheHand) {
  struct Case {
    std::vector<int> frets;
    bool playable;
    std::string_view fingers;
    int count;
  };
  const std::vector<Case> cases = {
      {{1, 3, 3, 2, 1, 1}, true, "134211", 4},   // F: a barre on the first fret
      {{-1, 3, 5, 5, 5, 3}, true, "x12341", 4},  // the barre on 3, three fingers on 5
      {{1, 2, 3, 4, 5, -1}, false, "", 0},       // five frets, five fingers
      {{2, 2, 0, 2, 2, 2}, false, "", 0},        // an open string under the barre
      {{-1, -1, 5, 7, -1, -1}, true, "xx13xx", 2}, {{0, 0, 0, 0, 0, 0}, true, "000000", 0},
      {{-1, 3, 2, 0, 0, 0}, true, "x32000", 2},   // at the nut, one note a fret: by the fret
      {{3, 2, 0, 0, 0, 3}, true, "210003", 3},    // two notes on a fret: from the lowest
      {{0, 2, 2, 0, 0, 0}, true, "012000", 2},    // neighbours below an open string
      {{-1, -1, 0, 2, 1, 1}, true, "xx0211", 2},  // the index across the top of the lowest fret
      {{-1, -1, 3, 2, 1, 1}, true, "xx3211", 3},  // the small F
      {{-1, -1, 0, 2, 3, 2}, true, "xx0132", 3},  // the fret's notes apart: no barre
      {{-1, 0, 2, 2, 2, 0}, true, "x01230", 3},   // the top string open: no barre
      {{-1, -1, -1, 2, 2, 2}, true, "xxx111", 1},
  };
  for (const Case& c : cases) {
    ChordShape shape;
    shape.Strings = static_cast<int>(c.frets.size());
    std::copy(c.frets.begin(), c.frets.end(), shape.Frets.begin());
    ASSERT_EQ(AssignFingers(shape), c.playable) << TabText(c.frets);
    if (!c.playable) continue;
    EXPECT_EQ(FingerText(shape), c.fingers) << TabText(c.frets);
    EXPECT_EQ(shape.FingerCount, c.count) << TabText(c.frets);
  }
}

TEST(ChordShapes, TabTextBothWays) {
  struct Case {
    std::vector<int> frets;
    std::string_view text;
  };
  const std::vector<Case> cases = {
      {{-1, 3, 2, 0, 1, 0}, "x32010"},
      {{-1, 10, 12, 12, 12, 10}, "x-10-12-12-12-10"},
      {{3, 5, -1, -1}, "35xx"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TabText(c.frets), c.text);
    std::vector<int> read;
    EXPECT_TRUE(ParseTab(c.text, static_cast<int>(c.frets.size()), read)) << c.text;
    EXPECT_EQ(read, c.frets) << c.text;
  }
  std::vector<int> read;
  for (const std::string_view bad : {"x3201", "x320100", "x32o10", "x-10-12-12-12-", "-1-2-3-4-5-6",
                                     "x-25-0-0-0-0", "x-03-0-0-0-0", "x--1-0-0-0-0"}) {
    EXPECT_FALSE(ParseTab(bad, 6, read)) << bad;
  }
}

}  // namespace
}  // namespace korvu
