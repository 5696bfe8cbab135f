#include "sound/performance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace korvu {
namespace {

// Scientific pitch as MIDI numbers it, worked out here: C4 = 60, A4 = 69.
int Midi(std::string_view name, int octave) {
  constexpr int Classes[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int pitch = Classes[name[0] - 'A'] + 12 * (octave + 1);
  for (char accidental : name.substr(1)) pitch += accidental == '#' ? 1 : -1;
  return pitch;
}

// Strings, lowest first, with the frets of a tab; an x is a string not played.
std::vector<int> Fretted(const std::vector<int>& strings, std::string_view tab) {
  std::vector<int> pitches;
  for (std::size_t s = 0; s < strings.size(); ++s) {
    if (tab[s] != 'x') pitches.push_back(strings[s] + (tab[s] - '0'));
  }
  return pitches;
}

const std::vector<int> Standard = {Midi("E", 2), Midi("A", 2), Midi("D", 3),
                                   Midi("G", 3), Midi("B", 3), Midi("E", 4)};

std::vector<int> PitchesOf(const std::vector<TimedNote>& notes) {
  std::vector<int> pitches;
  pitches.reserve(notes.size());
  for (const TimedNote& n : notes) pitches.push_back(n.Pitch);
  return pitches;
}

TEST(UpAndDown, EighthNotesUpThenDownTurningOnTheLast) {
  ASSERT_EQ(Standard, (std::vector<int>{40, 45, 50, 55, 59, 64}));
  const std::vector<TimedNote> notes = UpAndDown(Standard);
  EXPECT_EQ(PitchesOf(notes), (std::vector<int>{40, 45, 50, 55, 59, 64, 59, 55, 50, 45, 40}));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].Start, static_cast<int>(i) * TicksPerBeat / 2) << i;
    EXPECT_EQ(notes[i].Length, TicksPerBeat / 2) << i;
    EXPECT_GT(notes[i].Velocity, 0);
  }
}

// In the order of the neck, not of pitch: a re-entrant tuning's high string
// comes where it lies.
TEST(UpAndDown, InTheOrderGiven) {
  const std::vector<int> ukulele = {Midi("G", 4), Midi("C", 4), Midi("E", 4), Midi("A", 4)};
  EXPECT_EQ(PitchesOf(UpAndDown(ukulele)), (std::vector<int>{67, 60, 64, 69, 64, 60, 67}));
  EXPECT_EQ(PitchesOf(UpAndDown({Midi("A", 3)})), std::vector<int>{57});
  EXPECT_TRUE(UpAndDown({}).empty());
}

TEST(Strummed, FromTheLowestStringUpRingingForTheBar) {
  const std::vector<int> c = Fretted(Standard, "x32010");
  ASSERT_EQ(
      c, (std::vector<int>{Midi("C", 3), Midi("E", 3), Midi("G", 3), Midi("C", 4), Midi("E", 4)}));
  const std::vector<TimedNote> notes = Strummed({c});
  EXPECT_EQ(PitchesOf(notes), c);
  constexpr int Bar = 4 * TicksPerBeat;
  EXPECT_EQ(notes.front().Start, 0);
  for (std::size_t i = 1; i < notes.size(); ++i) {
    EXPECT_GT(notes[i].Start, notes[i - 1].Start) << "string " << i;
  }
  EXPECT_LT(notes.back().Start, TicksPerBeat / 4) << "a strum, not an arpeggio";
  for (const TimedNote& n : notes) EXPECT_EQ(n.Start + n.Length, Bar) << n.Pitch;
}

TEST(Strummed, OneBarAChord) {
  const std::vector<std::vector<int>> chords = {
      Fretted(Standard, "320003"), Fretted(Standard, "x32010"), Fretted(Standard, "xx0232"),
      Fretted(Standard, "320003")};
  const std::vector<TimedNote> notes = Strummed(chords);
  constexpr int Bar = 4 * TicksPerBeat;
  std::size_t next = 0;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const int from = static_cast<int>(bar) * Bar;
    std::vector<int> heard;
    for (; next < notes.size() && notes[next].Start < from + Bar; ++next) {
      EXPECT_GE(notes[next].Start, from);
      EXPECT_EQ(notes[next].Start + notes[next].Length, from + Bar);
      heard.push_back(notes[next].Pitch);
    }
    EXPECT_EQ(heard, chords[bar]) << "bar " << bar + 1;
  }
  EXPECT_EQ(next, notes.size());
}

// The chords between two bar lines share their bar: each starts on its share
// and rings to the next, its strings a strum apart within it.
TEST(StrummedBars, TheChordsOfABarShareIt) {
  constexpr int Bar = 4 * TicksPerBeat;
  const std::vector<int> c = Fretted(Standard, "x32010");
  const std::vector<int> g = Fretted(Standard, "320003");
  const std::vector<int> f = Fretted(Standard, "133211");
  struct Case {
    std::vector<std::vector<std::vector<int>>> bars;
    std::vector<std::pair<int, int>> spans;  // each chord's start and end
  };
  const std::vector<Case> cases = {
      {{{c, g}, {f}}, {{0, Bar / 2}, {Bar / 2, Bar}, {Bar, 2 * Bar}}},
      {{{c, g, f}}, {{0, Bar / 3}, {Bar / 3, 2 * Bar / 3}, {2 * Bar / 3, Bar}}},
      {{{c}, {}, {g}}, {{0, Bar}, {2 * Bar, 3 * Bar}}},
  };
  for (const Case& k : cases) {
    const std::vector<TimedNote> notes = StrummedBars(k.bars);
    std::size_t next = 0;
    std::size_t span = 0;
    for (const auto& bar : k.bars) {
      for (const std::vector<int>& chord : bar) {
        const auto [from, to] = k.spans[span++];
        std::vector<int> heard;
        for (std::size_t i = 0; i < chord.size(); ++i, ++next) {
          ASSERT_LT(next, notes.size());
          EXPECT_GE(notes[next].Start, from);
          EXPECT_LT(notes[next].Start, from + TicksPerBeat / 4) << "a strum";
          EXPECT_EQ(notes[next].Start + notes[next].Length, to);
          heard.push_back(notes[next].Pitch);
        }
        EXPECT_EQ(heard, chord);
      }
    }
    EXPECT_EQ(next, notes.size());
  }
  // Sixteen chords of six strings in one bar: every string still sounds in its share.
  const std::vector<std::vector<int>> many(16, Fretted(Standard, "022100"));
  for (const TimedNote& n : StrummedBars({many})) EXPECT_GT(n.Length, 0);
}

}  // namespace
}  // namespace korvu
