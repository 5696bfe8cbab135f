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
const BookChord C7{"C7", 0, {0, 4, 7, 10}, {"1", "3", "5", "b7"}};
const BookChord CMinor6{"Cm6", 0, {0, 3, 7, 9}, {"1", "b3", "5", "6"}};
const BookChord CMinor9{"Cm9", 0, {0, 3, 7, 10, 14}, {"1", "b3", "5", "b7", "9"}};
const BookChord C9{"C9", 0, {0, 4, 7, 10, 14}, {"1", "3", "5", "b7", "9"}};
const BookChord G7Flat9{"G7b9", 7, {0, 4, 7, 10, 13}, {"1", "3", "5", "b7", "b9"}};
const BookChord FSharp7Sharp9{"F#7#9", 6, {0, 4, 7, 10, 15}, {"1", "3", "5", "b7", "#9"}};
const BookChord E69{"E6/9", 4, {0, 4, 7, 9, 14}, {"1", "3", "5", "6", "9"}};
const BookChord BbMajor{"Bb", 10, {0, 4, 7}, {"1", "3", "5"}};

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
      // The barres: E form on the fifth fret for A and Am, A form for D and Dm,
      // the fingers across the three strings above the index as players lay them.
      {AMajor, "577655", "134211"},
      {AMinor, "577555", "134111"},
      {DMajor, "x57775", "x13331"},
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
  struct Case {
    const BookChord* chord;
    bool innerMutes;
  };
  const std::vector<Case> cases = {
      {&CMajor, false}, {&AMinor, false}, {&E7, false},      {&CMaj7, false},      {&G9, false},
      {&D11, false},    {&A13, false},    {&BbDim7, false},  {&FSharpM7b5, false}, {&EbSus4, false},
      {&B5, false},     {&C7, false},     {&CMinor6, false}, {&CMinor9, false},    {&E69, false},
      {&CMinor6, true}, {&G7Flat9, true},
  };
  const std::vector<int> open(test::StandardTuning.begin(), test::StandardTuning.end());
  constexpr int LastFret = 7;
  for (const Case& c : cases) {
    const BookChord* chord = c.chord;
    const std::vector<ChordShape> shapes =
        Shapes(*chord, open, LastFret, {.InnerMutes = c.innerMutes});
    std::set<std::vector<int>> listed;
    for (const ChordShape& shape : shapes) {
      const test::Verdict v = Judge(FretsOf(shape), open, *chord, 4, c.innerMutes);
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
      const test::Verdict v =
          foreign ? test::Verdict{} : Judge(frets, open, *chord, 4, c.innerMutes);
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

// A finger across part of a fret, the fret's other notes under fingers of
// their own: each shape found, held by four fingers or fewer as a hand can.
TEST(ChordShapes, FindsPartialBarres) {
  struct Case {
    const BookChord& chord;
    ShapeRules rules;
    std::string_view tab;
  };
  const std::vector<Case> cases = {
      {CMinor6, {.InnerMutes = true}, "8x7888"},  // one finger across the top three
      {G7Flat9, {.InnerMutes = true}, "3x3434"},
      {C9, {}, "878788"},
      {C9, {.Inversions = true}, "332333"},
      {CMinor9, {}, "x31333"},
      {FSharp7Sharp9, {}, "212222"},
      {E69, {}, "022122"},
      {BbMajor, {}, "x13331"},
  };
  for (const Case& c : cases) {
    const std::vector<ChordShape> shapes = Shapes(c.chord, test::StandardTuning, 15, c.rules);
    const auto found = std::find_if(shapes.begin(), shapes.end(), [&](const ChordShape& s) {
      return TabText(FretsOf(s)) == c.tab;
    });
    ASSERT_NE(found, shapes.end()) << c.chord.Name << " " << c.tab;
    const std::vector<int> fingers(found->Fingers.begin(), found->Fingers.begin() + found->Strings);
    EXPECT_TRUE(test::Holdable(FretsOf(*found), fingers)) << c.tab << " " << FingerText(*found);
    EXPECT_LE(found->FingerCount, MaxFingers) << c.tab;
  }
}

// The first shape a chord book gives for each chord, standard tuning and
// the ukulele.
TEST(ChordShapes, BeginsWithTheShapesOfTheBook) {
  const BookChord FMajor{"F", 5, {0, 4, 7}, {"1", "3", "5"}};
  const BookChord BMajor{"B", 11, {0, 4, 7}, {"1", "3", "5"}};
  const BookChord BMinor{"Bm", 11, {0, 3, 7}, {"1", "b3", "5"}};
  const BookChord FSharpMinor{"F#m", 6, {0, 3, 7}, {"1", "b3", "5"}};
  const BookChord CMinor{"Cm", 0, {0, 3, 7}, {"1", "b3", "5"}};
  const BookChord G7{"G7", 7, {0, 4, 7, 10}, {"1", "3", "5", "b7"}};
  const BookChord D7{"D7", 2, {0, 4, 7, 10}, {"1", "3", "5", "b7"}};
  const BookChord A7{"A7", 9, {0, 4, 7, 10}, {"1", "3", "5", "b7"}};
  const BookChord AMinor7{"Am7", 9, {0, 3, 7, 10}, {"1", "b3", "5", "b7"}};
  struct Case {
    const BookChord& chord;
    std::span<const int> tuning;
    std::string_view first;
    std::size_t among = 1;  // within the first so many
  };
  const std::vector<Case> cases = {
      {CMajor, test::StandardTuning, "x32010"},  {AMajor, test::StandardTuning, "x02220"},
      {GMajor, test::StandardTuning, "320003"},  {EMajor, test::StandardTuning, "022100"},
      {DMajor, test::StandardTuning, "xx0232"},  {FMajor, test::StandardTuning, "133211"},
      {BbMajor, test::StandardTuning, "x13331"}, {AMinor, test::StandardTuning, "x02210"},
      {EMinor, test::StandardTuning, "022000"},  {DMinor, test::StandardTuning, "xx0231"},
      {BMinor, test::StandardTuning, "x24432"},  {FSharpMinor, test::StandardTuning, "244222"},
      {BMajor, test::StandardTuning, "x24442"},  {CMinor, test::StandardTuning, "x35543", 3},
      {C7, test::StandardTuning, "x32310"},      {G7, test::StandardTuning, "320001"},
      {D7, test::StandardTuning, "xx0212"},      {A7, test::StandardTuning, "x02020"},
      {E7, test::StandardTuning, "020100"},      {AMinor7, test::StandardTuning, "x02010"},
      {CMaj7, test::StandardTuning, "x32000"},   {CMajor, test::Ukulele, "0003"},
      {AMinor, test::Ukulele, "2000"},           {FMajor, test::Ukulele, "2010"},
      {GMajor, test::Ukulele, "0232"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> tabs = Tabs(Shapes(c.chord, c.tuning, 15));
    ASSERT_GE(tabs.size(), c.among) << c.chord.Name;
    const auto end = tabs.begin() + static_cast<std::ptrdiff_t>(c.among);
    EXPECT_NE(std::find(tabs.begin(), end, c.first), end)
        << c.chord.Name << " begins " << tabs[0] << ", not " << c.first;
  }
}

// The book's shapes are those of the regions of the neck from the nut up:
// the five of C lie in order up the neck, each a moved open shape.
TEST(ChordShapes, TheBookGoesUpTheNeck) {
  const std::vector<std::string> tabs = Tabs(Shapes(CMajor, test::StandardTuning, 15));
  ASSERT_GE(tabs.size(), 5U);
  EXPECT_EQ(
      std::vector<std::string>(tabs.begin(), tabs.begin() + 5),
      (std::vector<std::string>{"x32010", "x35553", "875588", "8-10-10-9-8-8", "x-x-10-12-13-12"}));
}

// No shape comes before one that sounds its frets and more strings, but for
// one that holds an open string under a hand away from the nut (502220
// under x02220): such a shape is no book's.
TEST(ChordShapes, NoShapeBeforeItselfWithMoreStrings) {
  const std::vector<int> open(test::StandardTuning.begin(), test::StandardTuning.end());
  for (const BookChord* chord : {&CMajor, &GMajor, &AMajor, &EMinor, &E7, &CMaj7, &G9}) {
    for (const ShapeRules& rules : {ShapeRules{}, ShapeRules{.Inversions = true}}) {
      const std::vector<ChordShape> shapes = Shapes(*chord, open, 15, rules);
      for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
          const std::vector<int> before = FretsOf(shapes[i]);
          const std::vector<int> after = FretsOf(shapes[j]);
          bool fuller = shapes[j].Sounding > shapes[i].Sounding;
          bool awayFromTheNut = false;
          for (std::size_t s = 0; s < before.size(); ++s) {
            fuller = fuller && (before[s] == MutedString || before[s] == after[s]);
            awayFromTheNut = awayFromTheNut || after[s] > 3;
          }
          const bool openString = std::find(after.begin(), after.end(), 0) != after.end();
          EXPECT_FALSE(fuller && !(openString && awayFromTheNut))
              << chord->Name << ": " << TabText(before) << " before " << TabText(after);
        }
      }
    }
  }
}

TEST(ChordShapes, LeavesOutOnlyWhatPlayersLeaveOut) {
  struct Case {
    const BookChord& chord;
    std::vector<std::string_view> omittable;
  };
  const std::vector<Case> cases = {
      // A triad keeps its tones; from four tones on the perfect fifth may go,
      // an altered one never.
      {CMajor, {}}, {E7, {"5"}}, {CMinor6, {"5"}}, {BbDim7, {}},      {FSharpM7b5, {}},
      {EbSus4, {}}, {B5, {}},    {G9, {"5"}},      {D11, {"5", "9"}}, {A13, {"5", "9", "11"}},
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
      {{1, 3, 3, 2, 1, 1}, true, "134211", 4},  // F: a barre on the first fret
      // The index across fret 3, one finger across the three strings on 5.
      {{-1, 3, 5, 5, 5, 3}, true, "x13331", 2},
      {{-1, 3, 5, 5, 5, -1}, true, "x1333x", 2},
      {{-1, 1, 3, 3, 3, 1}, true, "x13331", 2},
      // Partial barres: a finger across the top three while fret 8's other
      // note takes its own.
      {{8, -1, 7, 8, 8, 8}, true, "2x1333", 3},
      {{8, 7, 8, 7, 8, 8}, true, "213144", 4},  // the index across 7, the pinky the top two
      {{3, 3, 2, 3, 3, 3}, true, "231444", 4},
      {{2, 1, 2, 2, 2, 2}, true, "213333", 3},
      {{-1, 3, 1, 3, 3, 3}, true, "x31444", 3},
      {{1, 2, 3, 4, 5, -1}, false, "", 0},      // five frets, five fingers
      {{2, 2, 0, 2, 2, 2}, true, "120333", 3},  // the open string parts the fret in two
      {{1, 2, 0, 3, 4, 1}, false, "", 0},       // no barre across the open string: five
      {{-1, -1, 5, 7, -1, -1}, true, "xx13xx", 2},
      {{0, 0, 0, 0, 0, 0}, true, "000000", 0},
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

// Drop voicings worked out by hand: the chord's close position on each of
// its tones (the four within an octave), its second voice from the top (drop
// 2) or third (drop 3) an octave down, laid on a set of strings from each
// fret of the lowest; kept where the frets stay on the neck and a hand holds
// them.
std::set<std::vector<int>> DropsByHand(const BookChord& chord, int drop, unsigned set) {
  const std::vector<int> open(test::StandardTuning.begin(), test::StandardTuning.end());
  std::vector<std::size_t> strings;
  for (std::size_t s = 0; s < open.size(); ++s) {
    if ((set & (1U << s)) != 0) strings.push_back(s);
  }
  std::set<std::vector<int>> shapes;
  for (std::size_t first = 0; first < 4; ++first) {
    std::vector<int> close;  // semitones above the lowest voice, rising within an octave
    for (std::size_t v = 0; v < 4; ++v) {
      const int above = chord.Semitones[(first + v) % 4] - chord.Semitones[first];
      close.push_back(((above % 12) + 12) % 12);
    }
    std::vector<int> voices = close;
    voices[4 - static_cast<std::size_t>(drop)] -= 12;
    std::sort(voices.begin(), voices.end());
    for (int fret = 0; fret <= 15; ++fret) {
      const int bass = open[strings[0]] + fret;
      if ((bass - chord.Root - chord.Semitones[first] - voices[0]) % 12 != 0) continue;
      std::vector<int> frets(open.size(), -1);
      bool onNeck = true;
      for (std::size_t v = 0; v < 4; ++v) {
        const int f = bass + voices[v] - voices[0] - open[strings[v]];
        onNeck = onNeck && f >= 0 && f <= 15;
        frets[strings[v]] = f;
      }
      int low = 99;
      int high = 0;
      for (const int f : frets) {
        if (f > 0) low = std::min(low, f), high = std::max(high, f);
      }
      if (onNeck && (high == 0 || high - low < 4) && test::FewestFingers(frets) <= 4) {
        shapes.insert(frets);
      }
    }
  }
  return shapes;
}

TEST(ChordShapes, DropVoicingsOnEachSetOfStrings) {
  const BookChord G7{"G7", 7, {0, 4, 7, 10}, {"1", "3", "5", "b7"}};
  struct Case {
    int drop;
    ShapeVoicing voicing;
    std::vector<unsigned> sets;  // a bit per string, the lowest first
  };
  const std::vector<Case> cases = {
      {2, ShapeVoicing::Drop2, {0b001111, 0b011110, 0b111100}},
      {3, ShapeVoicing::Drop3, {0b011101, 0b111010}},
  };
  for (const BookChord* chord : {&CMaj7, &G7}) {
    for (const Case& c : cases) {
      std::set<std::vector<int>> expected;
      for (const unsigned set : c.sets) {
        const std::set<std::vector<int>> on = DropsByHand(*chord, c.drop, set);
        EXPECT_FALSE(on.empty()) << chord->Name << " drop " << c.drop << " on " << set;
        expected.insert(on.begin(), on.end());
      }
      std::set<std::vector<int>> listed;
      for (const ChordShape& shape :
           Shapes(*chord, test::StandardTuning, 15, {.Voicing = c.voicing})) {
        listed.insert(FretsOf(shape));
      }
      EXPECT_EQ(listed, expected) << chord->Name << " drop " << c.drop;
    }
  }
  // Cmaj7 drop 2 on strings 5 to 2: G B C E from the bottom dropped to C G B E.
  EXPECT_TRUE(
      Lists(Shapes(CMaj7, test::StandardTuning, 15, {.Voicing = ShapeVoicing::Drop2}), "x3545x"));
  // Asked for strings: only that set.
  for (const ChordShape& shape : Shapes(CMaj7, test::StandardTuning, 15,
                                        {.Strings = 0b011110, .Voicing = ShapeVoicing::Drop2})) {
    EXPECT_TRUE(shape.Frets[0] == MutedString && shape.Frets[5] == MutedString)
        << TabText(FretsOf(shape));
  }
}

// Shells: the root in the bass, the third and the seventh (or sixth) once
// each, on neighbouring strings or with one skipped above the root.
TEST(ChordShapes, ShellVoicings) {
  const BookChord C6{"C6", 0, {0, 4, 7, 9}, {"1", "3", "5", "6"}};
  struct Case {
    const BookChord& chord;
    std::vector<std::string_view> tabs;
  };
  const std::vector<Case> cases = {
      {C7, {"8x89xx", "x3x35x", "878xxx", "x323xx"}},
      {CMaj7, {"8x99xx", "x3x45x"}},
      {C6, {"8x79xx", "x3x25x"}},
  };
  for (const Case& c : cases) {
    const std::vector<ChordShape> shells =
        Shapes(c.chord, test::StandardTuning, 15, {.Voicing = ShapeVoicing::Shell});
    for (const std::string_view tab : c.tabs)
      EXPECT_TRUE(Lists(shells, tab)) << c.chord.Name << tab;
    const std::set<int> wanted = {c.chord.Root % 12, (c.chord.Root + c.chord.Semitones[1]) % 12,
                                  (c.chord.Root + c.chord.Semitones[3]) % 12};
    for (const ChordShape& shape : shells) {
      const std::vector<int> frets = FretsOf(shape);
      std::vector<std::size_t> sounding;
      std::multiset<int> heard;
      for (std::size_t s = 0; s < frets.size(); ++s) {
        if (frets[s] < 0) continue;
        sounding.push_back(s);
        heard.insert((test::StandardTuning[s] + frets[s]) % 12);
      }
      ASSERT_EQ(sounding.size(), 3U) << TabText(frets);
      EXPECT_EQ(std::set<int>(heard.begin(), heard.end()), wanted) << TabText(frets);
      EXPECT_EQ(heard.size(), 3U) << TabText(frets);
      EXPECT_EQ((test::StandardTuning[sounding[0]] + frets[sounding[0]]) % 12, c.chord.Root)
          << TabText(frets);
      EXPECT_TRUE(sounding[1] - sounding[0] <= 2 && sounding[2] == sounding[1] + 1)
          << TabText(frets);
    }
  }
}

// Triads: three notes on neighbouring strings, each tone once, and on each
// set of three strings every tone in the bass.
TEST(ChordShapes, TriadsInEveryInversion) {
  const std::vector<ChordShape> triads =
      Shapes(CMajor, test::StandardTuning, 15, {.Voicing = ShapeVoicing::Triad});
  std::set<std::pair<int, int>> basses;  // the lowest string, the bass's pitch class
  for (const ChordShape& shape : triads) {
    const std::vector<int> frets = FretsOf(shape);
    std::vector<int> strings;
    std::set<int> heard;
    int bass = 99;
    int bassClass = 0;
    for (std::size_t s = 0; s < frets.size(); ++s) {
      if (frets[s] < 0) continue;
      strings.push_back(static_cast<int>(s));
      const int pitch = test::StandardTuning[s] + frets[s];
      heard.insert(pitch % 12);
      if (pitch < bass) bass = pitch, bassClass = pitch % 12;
    }
    ASSERT_EQ(strings.size(), 3U) << TabText(frets);
    EXPECT_EQ(strings[2] - strings[0], 2) << TabText(frets);
    EXPECT_EQ(heard, (std::set<int>{0, 4, 7})) << TabText(frets);
    basses.insert({strings[0], bassClass});
  }
  for (int low = 0; low <= 3; ++low) {
    for (const int tone : {0, 4, 7}) {
      EXPECT_EQ(basses.count({low, tone}), 1U) << "strings from " << low << ", bass " << tone;
    }
  }
}

// Rootless: the root left out as well as a fifth that may go; the jazz ninth
// on four strings, and the ukulele's.
TEST(ChordShapes, RootlessShapes) {
  const std::vector<ChordShape> guitar = Shapes(C9, test::StandardTuning, 15, {.Rootless = true});
  EXPECT_TRUE(Lists(guitar, "xx2333"));  // E Bb D G
  const std::vector<ChordShape> ukulele = Shapes(C9, test::Ukulele, 12, {.Rootless = true});
  EXPECT_FALSE(ukulele.empty());
  for (const std::vector<ChordShape>* shapes : {&guitar, &ukulele}) {
    for (const ChordShape& shape : *shapes) {
      EXPECT_NE(shape.LeftOut & 1U, 0U) << TabText(FretsOf(shape));
      for (int s = 0; s < shape.Strings; ++s)
        EXPECT_NE(shape.Tones[static_cast<std::size_t>(s)], 0);
    }
  }
}

// Strings asked for: those sound, every other is muted.
TEST(ChordShapes, OnTheStringsAskedFor) {
  const std::vector<ChordShape> shapes =
      Shapes(CMajor, test::StandardTuning, 15, {.Strings = 0b111100});
  ASSERT_FALSE(shapes.empty());
  EXPECT_TRUE(Lists(shapes, "x-x-10-9-8-8"));
  for (const ChordShape& shape : shapes) {
    const std::vector<int> frets = FretsOf(shape);
    for (std::size_t s = 0; s < frets.size(); ++s)
      EXPECT_EQ(frets[s] >= 0, s >= 2) << TabText(frets);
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
