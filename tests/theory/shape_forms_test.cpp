#include "theory/shape_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "theory/shape_checker.h"

namespace korvu {
namespace {

using test::BookChord;

const BookChord CMajor{"C", 0, {0, 4, 7}, {"1", "3", "5"}};
const BookChord AMajor{"A", 9, {0, 4, 7}, {"1", "3", "5"}};

std::vector<ChordTone> TonesOf(const BookChord& chord) {
  std::vector<ChordTone> tones;
  for (std::size_t i = 0; i < chord.Semitones.size(); ++i) {
    tones.push_back({chord.Semitones[i], chord.Degrees[i]});
  }
  return tones;
}

std::vector<int> FretsOf(const FoundShape& shape, std::size_t strings) {
  std::vector<int> frets;
  for (std::size_t s = 0; s < strings; ++s) frets.push_back(shape.Frets[s] - 1);
  return frets;
}

struct Labelled {
  std::string Tab;
  ShapeForm Form;
  std::vector<int> Frets;
};

// Every shape of the chord on frets 0 to 15 with the form it is given.
std::vector<Labelled> Forms(const BookChord& chord, std::span<const int> open) {
  const std::vector<ChordTone> tones = TonesOf(chord);
  const ShapeNeck neck{.OpenPitches = open, .From = 0, .To = 15};
  const ShapeChord finder{chord.Root, tones};
  std::vector<Labelled> labelled;
  for (const FoundShape& found : FindShapes(neck, finder, {})) {
    const std::vector<int> frets = FretsOf(found, open.size());
    labelled.push_back({TabText(frets), FormOf(found, neck, finder), frets});
  }
  return labelled;
}

ShapeForm FormOfTab(const std::vector<Labelled>& shapes, std::string_view tab) {
  const auto found =
      std::find_if(shapes.begin(), shapes.end(), [&](const Labelled& l) { return l.Tab == tab; });
  return found == shapes.end() ? ShapeForm::None : found->Form;
}

// The five forms of C and of A, in order up the neck.
TEST(ShapeForms, TheFiveFormsOfCAndOfA) {
  struct Case {
    const BookChord& chord;
    std::vector<std::string_view> tabs;  // in the order of the forms up the neck
    std::vector<ShapeForm> forms;
  };
  const std::vector<Case> cases = {
      {CMajor,
       {"x32010", "x35553", "875558", "8-10-10-9-8-8", "x-x-10-12-13-12"},
       {ShapeForm::C, ShapeForm::A, ShapeForm::G, ShapeForm::E, ShapeForm::D}},
      {AMajor,
       {"x02220", "542225", "577655", "x-x-7-9-10-9", "x-12-11-9-10-9"},
       {ShapeForm::A, ShapeForm::G, ShapeForm::E, ShapeForm::D, ShapeForm::C}},
  };
  for (const Case& c : cases) {
    const std::vector<Labelled> shapes = Forms(c.chord, test::StandardTuning);
    for (std::size_t i = 0; i < c.tabs.size(); ++i) {
      EXPECT_EQ(FormOfTab(shapes, c.tabs[i]), c.forms[i]) << c.chord.Name << " " << c.tabs[i];
    }
  }
  // A playable part of a form is that form: the G form of C without its top.
  EXPECT_EQ(FormOfTab(Forms(CMajor, test::StandardTuning), "8755xx"), ShapeForm::G);
}

// Each shape given a form, moved down to the nut by the frets from that
// form's letter up to the chord's root, is a shape of the open chord of that
// letter: its frets on the first three, sounding that chord.
TEST(ShapeForms, AFormIsAnOpenShapeMovedUp) {
  const std::vector<int> open(test::StandardTuning.begin(), test::StandardTuning.end());
  const std::vector<BookChord> chords = {
      CMajor,
      AMajor,
      {"F#", 6, {0, 4, 7}, {"1", "3", "5"}},
      {"Bb", 10, {0, 4, 7}, {"1", "3", "5"}},
      {"Am", 9, {0, 3, 7}, {"1", "b3", "5"}},
      {"C#m", 1, {0, 3, 7}, {"1", "b3", "5"}},
      {"C7", 0, {0, 4, 7, 10}, {"1", "3", "5", "b7"}},
      {"E7", 4, {0, 4, 7, 10}, {"1", "3", "5", "b7"}},
  };
  const std::string_view letters = "CDEFGAB";
  constexpr int Natural[] = {0, 2, 4, 5, 7, 9, 11};
  for (const BookChord& chord : chords) {
    std::vector<ShapeForm> seen;
    for (const Labelled& shape : Forms(chord, test::StandardTuning)) {
      if (shape.Form == ShapeForm::None) continue;
      seen.push_back(shape.Form);
      const int letter = Natural[letters.find(std::string_view(FormLetter(shape.Form)).front())];
      const int by = ((chord.Root - letter) % 12 + 12) % 12;
      std::vector<int> moved = shape.Frets;
      int lowest = 99;
      for (int& fret : moved) {
        if (fret >= 0) lowest = std::min(lowest, fret);
      }
      const int down = lowest >= by + 12 ? by + 12 : by;
      for (int& fret : moved) {
        if (fret >= 0) fret -= down;
      }
      BookChord openChord = chord;
      openChord.Root = letter;
      const test::Verdict v = test::Judge(moved, open, openChord, 4, true);
      EXPECT_TRUE(v.SoundsChord && *std::max_element(moved.begin(), moved.end()) <= 3)
          << chord.Name << " " << shape.Tab << " as " << FormLetter(shape.Form) << " form";
    }
    for (const ShapeForm form : CagedForms) {
      EXPECT_NE(std::find(seen.begin(), seen.end(), form), seen.end())
          << chord.Name << " has no " << FormLetter(form) << " form";
    }
  }
}

// Forms belong to the major and minor triads and the dominant seventh in the
// standard tuning's intervals, a capo or a lower tuning included.
TEST(ShapeForms, OnlyChordsAndTuningsThatHaveThem) {
  const std::vector<ChordTone> major = TonesOf(CMajor);
  const std::vector<ChordTone> maj7 = {{0, "1"}, {4, "3"}, {7, "5"}, {11, "7"}};
  const std::vector<int> capo2 = {42, 47, 52, 57, 61, 66};
  const std::vector<int> halfDown = {39, 44, 49, 54, 58, 63};
  EXPECT_TRUE(HasForms({.OpenPitches = test::StandardTuning}, {0, major}));
  EXPECT_TRUE(HasForms({.OpenPitches = capo2}, {0, major}));
  EXPECT_FALSE(HasForms({.OpenPitches = test::StandardTuning}, {0, maj7}));
  EXPECT_FALSE(HasForms({.OpenPitches = test::DropD}, {0, major}));
  EXPECT_FALSE(HasForms({.OpenPitches = test::Ukulele}, {0, major}));
  // x32010 under a capo at 2 is D, and with every string a semitone down B:
  // the C form both times.
  const BookChord DMajor{"D", 2, {0, 4, 7}, {"1", "3", "5"}};
  const BookChord BMajor{"B", 11, {0, 4, 7}, {"1", "3", "5"}};
  EXPECT_EQ(FormOfTab(Forms(DMajor, capo2), "x32010"), ShapeForm::C);
  EXPECT_EQ(FormOfTab(Forms(BMajor, halfDown), "x32010"), ShapeForm::C);
}

}  // namespace
}  // namespace korvu
