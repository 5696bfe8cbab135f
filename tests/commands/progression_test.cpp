// korvu progression: the chords of numerals, Nashville numbers and symbols in
// several keys against the chords a player spells by hand, transposition, the
// shapes chosen together measured here by the rule the help states, the
// boxes, and the command lines it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/progression_command.h"
#include "commands/shapes_command.h"
#include "support/command_run.h"
#include "support/theory_by_hand.h"
#include "theory/shape_checker.h"

namespace korvu::test {
namespace {

// Each call runs over a ScratchDir of its own, so no settings or output of one run can reach the
// next, and a test may call this several times to compare answers.
CommandRun Progression(const std::vector<std::string>& args) {
  const ScratchDir dir;
  return RunCommandIn(dir, RunProgressionCommand, args);
}

// Splits at whitespace of any length. A blank text gives an empty vector, so callers that take
// element 0 rely on there being at least one word.
std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The lines of the answer, each split at its column gaps (two blanks or more).
std::vector<std::vector<std::string>> ColumnsOf(const std::string& text) {
  // A blank line still gives a row, one without cells, so the row counts the tests compare would
  // notice it.
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (at < line.size()) {
      // Only two blanks end a cell, so a cell may hold single blanks: the notes "C Eb G Bb" stay
      // together. When blanks end the line, the search at the bottom of the loop yields npos,
      // which is not below the line's size, and the loop stops without adding an empty cell.
      const std::size_t gap = line.find("  ", at);
      cells.push_back(line.substr(at, gap == std::string::npos ? std::string::npos : gap - at));
      if (gap == std::string::npos) break;
      at = line.find_first_not_of(' ', gap);
    }
    rows.push_back(cells);
  }
  return rows;
}

// A tab as the commands write it: "x32010", or with hyphens past fret 9.
std::vector<int> FretsOfTab(std::string_view tab) {
  // The result has one entry a string, the lowest string first, with -1 for a muted string and 0
  // for an open one. A single hyphen anywhere switches the whole tab to the separated form, since
  // "8-10-10-9-8-8" could not be read one character at a time.
  std::vector<int> frets;
  const bool hyphens = tab.find('-') != std::string_view::npos;
  std::size_t at = 0;
  while (at < tab.size()) {
    // The last cell has no hyphen after it: find gives npos, min cuts that to the tab's size, and
    // the step past the missing hyphen then ends the loop.
    const std::size_t end = hyphens ? std::min(tab.find('-', at), tab.size()) : at + 1;
    const std::string_view cell = tab.substr(at, end - at);
    frets.push_back(cell == "x" ? -1 : std::stoi(std::string(cell)));
    at = end + (hyphens ? 1 : 0);
  }
  return frets;
}

// The pitch classes of notes a player spells, from C.
std::set<int> Classes(const std::string& notes) {
  // A set drops order and doubled notes, so only which notes occur is compared, and its sorted
  // order is what std::includes needs in CheckLines.
  std::set<int> classes;
  for (const std::string& n : WordsOf(notes)) classes.insert(PitchByHand(n));
  return classes;
}

// One expected line of the answer. First must be "|" for a bar line, with the rest left empty, or
// else repeat exactly one of Numeral, Nashville and Symbol, because CheckLines takes it out of
// those three. Notes begins with the chord's root, even where a slash puts another note in the
// bass.
struct ChordLine {
  std::string First, Numeral = {}, Nashville = {}, Symbol = {}, Notes = {};
};

// Runs one command line and checks each row against want, in order. A failed ASSERT leaves only
// this helper, not the test that called it, so the CheckLines calls after it still run.
void CheckLines(const std::vector<std::string>& args, const std::vector<ChordLine>& want) {
  std::string shown;
  for (const std::string& a : args) shown += a + " ";
  const CommandRun out = Progression(args);
  ASSERT_EQ(out.Status, 0) << shown << out.Err;
  const auto rows = ColumnsOf(out.Out);
  ASSERT_EQ(rows.size(), want.size()) << shown << "\n" << out.Out;
  for (std::size_t i = 0; i < want.size(); ++i) {
    const ChordLine& w = want[i];
    if (w.First == "|") {
      EXPECT_EQ(rows[i], std::vector<std::string>{"|"}) << shown;
      continue;
    }
    // This guards the indexing below, which reads up to cell 4, the tab.
    ASSERT_GE(rows[i].size(), 6U) << shown << out.Out;
    // The first column, then the other two of numeral, number and symbol.
    std::vector<std::string> names = {w.Numeral, w.Nashville, w.Symbol};
    // The name shown first is not repeated in the row. With First "Dm7", the names ii7, 2m7 and
    // Dm7 lose the last, and columns 1 and 2 must be ii7 and 2m7. The erase needs a match, hence
    // the condition on First.
    EXPECT_EQ(rows[i][0], w.First) << shown;
    names.erase(std::find(names.begin(), names.end(), w.First));
    EXPECT_EQ(rows[i][1], names[0]) << shown;
    EXPECT_EQ(rows[i][2], names[1]) << shown;
    EXPECT_EQ(rows[i][3], w.Notes) << shown << " " << w.Symbol;
    // The shape, in the standard tuning of a directory without KORVU.DAT,
    // sounds the chord's notes and its root.
    std::set<int> heard;
    // For C as x32010 the muted low string is skipped, fret 3 on the A string is C, and the rest
    // add E, G, C and E, so heard becomes 0, 4 and 7.
    const std::vector<int> frets = FretsOfTab(rows[i][4]);
    for (std::size_t s = 0; s < frets.size(); ++s) {
      if (frets[s] >= 0) heard.insert((StandardTuning[s] + frets[s]) % 12);
    }
    // The test is one-sided: heard must be a subset of the chord's notes. A shape may leave out a
    // tone, such as the fifth of a seventh chord, but may not add a foreign one. The root is then
    // required separately, because a subset alone could lack it.
    const std::set<int> notes = Classes(w.Notes);
    EXPECT_TRUE(std::includes(notes.begin(), notes.end(), heard.begin(), heard.end()))
        << shown << " " << rows[i][4];
    EXPECT_EQ(heard.count(PitchByHand(WordsOf(w.Notes)[0])), 1U) << shown << " " << rows[i][4];
  }
}

// Expected rows read first column, numeral, number, symbol, notes. Numbers count from the major
// scale on the tonic whatever the key's own scale, so VI in A minor is b6, and V7/V in C, the
// dominant of G, is 27.
TEST(Progression, NumeralsNumbersAndSymbolsInSeveralKeys) {
  CheckLines({"bb", "major", "ii7", "V7", "Imaj7"},
             {{"ii7", "ii7", "2m7", "Cm7", "C Eb G Bb"},
              {"V7", "V7", "57", "F7", "F A C Eb"},
              {"Imaj7", "Imaj7", "1maj7", "Bbmaj7", "Bb D F A"}});
  CheckLines({"c", "major", "Dm7", "G7", "Cmaj7"},
             {{"Dm7", "ii7", "2m7", "Dm7", "D F A C"},
              {"G7", "V7", "57", "G7", "G B D F"},
              {"Cmaj7", "Imaj7", "1maj7", "Cmaj7", "C E G B"}});
  CheckLines({"c", "major", "I", "bVII", "iv", "V7/V", "viiø7", "I/3"},
             {{"I", "I", "1", "C", "C E G"},
              {"bVII", "bVII", "b7", "Bb", "Bb D F"},
              {"iv", "iv", "4m", "Fm", "F Ab C"},
              {"V7/V", "V7/V", "27", "D7", "D F# A C"},
              {"viiø7", "viiø7", "7ø7", "Bm7b5", "B D F A"},
              {"I/3", "I/3", "1/3", "C/E", "C E G"}});
  // A number after the slash is a degree of the key, not of the chord: 5/7 in G puts F#, the key's
  // seventh degree, under D, whose third it is.
  CheckLines({"g", "major", "1", "4", "5/7", "2m7"}, {{"1", "I", "1", "G", "G B D"},
                                                      {"4", "IV", "4", "C", "C E G"},
                                                      {"5/7", "V/7", "5/7", "D/F#", "D F# A"},
                                                      {"2m7", "ii7", "2m7", "Am7", "A C E G"}});
  // In a minor key the plain numerals VI and VII already mean the lowered degrees, F and G in A
  // minor, while their numbers carry the flat. The case of a numeral gives major or minor, which a
  // number shows with an m.
  CheckLines({"a", "minor", "i", "iv", "V7", "VI", "VII"}, {{"i", "i", "1m", "Am", "A C E"},
                                                            {"iv", "iv", "4m", "Dm", "D F A"},
                                                            {"V7", "V7", "57", "E7", "E G# B D"},
                                                            {"VI", "VI", "b6", "F", "F A C"},
                                                            {"VII", "VII", "b7", "G", "G B D"}});
  // Notes are spelled by degree, not by the nearest natural: the third of C#7 and the major
  // seventh of F#mMaj7 are both E#, not F.
  CheckLines({"f#", "harmonic", "i", "iiø7", "V7", "i(maj7)"},
             {{"i", "i", "1m", "F#m", "F# A C#"},
              {"iiø7", "iiø7", "2ø7", "G#m7b5", "G# B D F#"},
              {"V7", "V7", "57", "C#7", "C# E# G# B"},
              {"i(maj7)", "i(maj7)", "1mMaj7", "F#mMaj7", "F# A C# E#"}});
  // In dorian the lowered degrees are written with their flats, bIII and bVII, unlike the plain VI
  // and VII of the minor key above.
  CheckLines({"d", "dorian", "i7", "IV7", "bIII", "bVII"}, {{"i7", "i7", "1m7", "Dm7", "D F A C"},
                                                            {"IV7", "IV7", "47", "G7", "G B D F"},
                                                            {"bIII", "bIII", "b3", "F", "F A C"},
                                                            {"bVII", "bVII", "b7", "C", "C E G"}});
  // The key's scale may be left out: major.
  CheckLines({"e", "1", "4", "5"}, {{"1", "I", "1", "E", "E G# B"},
                                    {"4", "IV", "4", "A", "A C# E"},
                                    {"5", "V", "5", "B", "B D# F#"}});
}

// Without an option the first column follows the way the chords were typed; --numerals and
// --nashville override that, and the name it held moves to the later columns.
TEST(Progression, FirstColumnBarLinesAndAmbiguousWords) {
  CheckLines({"c", "major", "Am", "F", "C", "G", "--numerals"}, {{"vi", "vi", "6m", "Am", "A C E"},
                                                                 {"IV", "IV", "4", "F", "F A C"},
                                                                 {"I", "I", "1", "C", "C E G"},
                                                                 {"V", "V", "5", "G", "G B D"}});
  // One argument may hold several chords and bar lines, as a quoted line does, and a bar line
  // takes a row of its own.
  CheckLines({"c", "major", "ii7 V7 | Imaj7", "--nashville"},
             {{"2m7", "ii7", "2m7", "Dm7", "D F A C"},
              {"57", "V7", "57", "G7", "G B D F"},
              {"|"},
              {"1maj7", "Imaj7", "1maj7", "Cmaj7", "C E G B"}});
  // A bar line needs no blanks around it: "1|4" gives three rows. Bars at the start and the end
  // are kept too.
  CheckLines({"a", "major", "|", "1|4", "|", "5", "|"}, {{"|"},
                                                         {"1", "I", "1", "A", "A C# E"},
                                                         {"|"},
                                                         {"4", "IV", "4", "D", "D F# A"},
                                                         {"|"},
                                                         {"5", "V", "5", "E", "E G# B"},
                                                         {"|"}});
  // b7 is the flat seventh among numbers, the chord B7 among symbols.
  CheckLines({"e", "major", "1", "b7"},
             {{"1", "I", "1", "E", "E G# B"}, {"b7", "bVII", "b7", "D", "D F# A"}});
  // The neighbours e and a can only be symbols, which settles b7 as one. Symbols typed in lower
  // case come back with a capital.
  CheckLines({"e", "major", "e", "a", "b7"}, {{"E", "I", "1", "E", "E G# B"},
                                              {"A", "IV", "4", "A", "A C# E"},
                                              {"B7", "V7", "57", "B7", "B D# F# A"}});
}

// Transposing keeps the numerals and works out everything else anew in the target key, including a
// first column of symbols: Dm7 is ii7 in C, so in Bb its row starts with Cm7.
TEST(Progression, ToAnotherKeyTheSameNumerals) {
  CheckLines({"g", "major", "1", "4", "5", "1", "--to", "a"}, {{"1", "I", "1", "A", "A C# E"},
                                                               {"4", "IV", "4", "D", "D F# A"},
                                                               {"5", "V", "5", "E", "E G# B"},
                                                               {"1", "I", "1", "A", "A C# E"}});
  CheckLines({"c", "major", "Dm7", "G7", "Cmaj7", "--to=bb"},
             {{"Cm7", "ii7", "2m7", "Cm7", "C Eb G Bb"},
              {"F7", "V7", "57", "F7", "F A C Eb"},
              {"Bbmaj7", "Imaj7", "1maj7", "Bbmaj7", "Bb D F A"}});
  // When --to names a scale as well, the numerals are read in that scale. III in E minor is G with
  // the number b3, not the G# that E major would give.
  CheckLines({"c", "major", "I", "III", "VII", "--to", "e minor"},
             {{"I", "I", "1", "E", "E G# B"},
              {"III", "III", "b3", "G", "G B D"},
              {"VII", "VII", "b7", "D", "D F# A"}});
  // A target without a scale keeps the scale of the first key, so --to f# from A minor means F#
  // minor.
  CheckLines({"a", "minor", "i", "V7", "--to", "f#"},
             {{"i", "i", "1m", "F#m", "F# A C#"}, {"V7", "V7", "57", "C#7", "C# E# G# B"}});
}

// The rule of the help, worked out here: each chord offers the shapes of
// korvu shapes that sound three strings or more and no fewer than two below
// its fullest, an open string only within the span (4) from the nut; of all
// the ways of taking one a chord, the least movement of the hand, then the
// most strings held on the same fret.
struct Offered {
  // Each shape is a list of frets as FretsOfTab returns it, with -1 for a muted string.
  std::vector<std::vector<int>> Shapes;
};

// Open strings sound as well, so 0 counts and only -1 does not.
int Sounding(const std::vector<int>& frets) {
  return static_cast<int>(std::count_if(frets.begin(), frets.end(), [](int f) { return f >= 0; }));
}

// The fret at which the hand lies, used to measure movement. A shape with an open string and
// nothing above fret 4 counts as first position even when its lowest fretted note is higher:
// 022000 gives 1, not 2. Otherwise it is the lowest fretted note, so x35553 gives 3. The list must
// not be empty, as max_element is dereferenced.
int Position(const std::vector<int>& frets) {
  const int highest = *std::max_element(frets.begin(), frets.end());
  const bool open = std::find(frets.begin(), frets.end(), 0) != frets.end();
  if (open && highest <= 4) return 1;
  int lowest = std::numeric_limits<int>::max();
  for (const int f : frets) {
    if (f > 0) lowest = std::min(lowest, f);
  }
  return lowest;
}

// Counts strings that sound at the same fret in both shapes, open strings included and muted ones
// not. From C x32010 to Am x02210 it is 3: the D string at 2, the B string at 1 and the open high
// E. Both lists must cover the same strings.
int Held(const std::vector<int>& a, const std::vector<int>& b) {
  int held = 0;
  for (std::size_t s = 0; s < a.size(); ++s) held += a[s] >= 0 && a[s] == b[s] ? 1 : 0;
  return held;
}

// Gets the candidates of one chord from korvu shapes itself, with no options, and then filters
// them by the rule above. This takes two passes, since the limit on sounding strings depends on
// the fullest shape of the whole list.
Offered OfferedBy(const std::string& chord) {
  const ScratchDir dir;
  const CommandRun out = RunCommandIn(dir, RunShapesCommand, std::vector<std::string>{chord});
  std::vector<std::vector<int>> all;
  for (const auto& row : ColumnsOf(out.Out)) all.push_back(FretsOfTab(row[0]));
  int fullest = 0;
  for (const auto& f : all) fullest = std::max(fullest, Sounding(f));
  Offered offered;
  for (const auto& f : all) {
    const bool open = std::find(f.begin(), f.end(), 0) != f.end();
    // If the fullest shape sounds six strings, four are needed; if it sounds four, the floor of
    // three applies instead of two.
    if (Sounding(f) >= std::max(3, fullest - 2) &&
        !(open && *std::max_element(f.begin(), f.end()) > 4)) {
      offered.Shapes.push_back(f);
    }
  }
  return offered;
}

// Recomputes the best choice by brute force and compares its measures with those of the command's
// answer. The command's shapes are not fixed here, because several choices may tie on both
// measures.
TEST(Progression, TheShapesLieUnderTheHand) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> chords;  // for korvu shapes
    // One entry for each chord, in the same order: its name, its root in semitones above C and its
    // tones in semitones above the root. F7 is 5 with 0, 4, 7 and 10, that is F A C Eb.
    std::vector<BookChord> book;
  };
  const std::vector<Case> cases = {
      {{"bb", "major", "ii7", "V7", "Imaj7"},
       {"Cm7", "F7", "Bbmaj7"},
       {{"Cm7", 0, {0, 3, 7, 10}, {}},
        {"F7", 5, {0, 4, 7, 10}, {}},
        {"Bbmaj7", 10, {0, 4, 7, 11}, {}}}},
      {{"a", "major", "1", "4", "5"},
       {"A", "D", "E"},
       {{"A", 9, {0, 4, 7}, {}}, {"D", 2, {0, 4, 7}, {}}, {"E", 4, {0, 4, 7}, {}}}},
      {{"c", "major", "Am", "F", "C"},
       {"Am", "F", "C"},
       {{"Am", 9, {0, 3, 7}, {}}, {"F", 5, {0, 4, 7}, {}}, {"C", 0, {0, 4, 7}, {}}}},
      {{"e", "minor", "i", "iv", "V7"},
       {"Em", "Am", "B7"},
       {{"Em", 4, {0, 3, 7}, {}}, {"Am", 9, {0, 3, 7}, {}}, {"B7", 11, {0, 4, 7, 10}, {}}}},
  };
  const std::vector<int> open(StandardTuning.begin(), StandardTuning.end());
  for (const Case& c : cases) {
    const std::string shown = c.args[0] + " " + c.args[1];
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--tuning", "standard"});
    const CommandRun out = Progression(args);
    ASSERT_EQ(out.Status, 0) << out.Err;
    std::vector<std::vector<int>> chosen;
    for (const auto& row : ColumnsOf(out.Out)) chosen.push_back(FretsOfTab(row[4]));
    // The sums below index three shapes, so any other number has to stop the test here.
    ASSERT_EQ(chosen.size(), 3U) << out.Out;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      // This asks for more than CheckLines does: the root must be in the bass, not merely
      // somewhere in the shape.
      const Verdict v = Judge(chosen[i], open, c.book[i], 4, false);
      EXPECT_TRUE(v.Playable && v.SoundsChord && v.RootInBass) << shown << " " << v.Why;
    }
    // Every way of taking one offered shape a chord, the least movement first.
    std::vector<Offered> offered;
    for (const std::string& chord : c.chords) offered.push_back(OfferedBy(chord));
    // Starting from the largest int makes the first combination win whatever it measures, so the
    // initial mostHeld is never compared with a real one.
    int leastMoves = std::numeric_limits<int>::max();
    int mostHeld = 0;
    for (const auto& a : offered[0].Shapes) {
      for (const auto& b : offered[1].Shapes) {
        for (const auto& d : offered[2].Shapes) {
          const int moves =
              std::abs(Position(a) - Position(b)) + std::abs(Position(b) - Position(d));
          const int held = Held(a, b) + Held(b, d);
          // Movement decides first and held strings only break ties. A choice with 2 frets of
          // movement and nothing held replaces one with 3 frets and four strings held, and
          // mostHeld then drops to 0 with it.
          if (moves < leastMoves || (moves == leastMoves && held > mostHeld)) {
            leastMoves = moves;
            mostHeld = held;
          }
        }
      }
    }
    // Without this check a shape outside the offered ones could pass merely by matching the two
    // totals.
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      EXPECT_NE(std::find(offered[i].Shapes.begin(), offered[i].Shapes.end(), chosen[i]),
                offered[i].Shapes.end())
          << shown << ": chord " << i + 1 << " is no offered shape";
    }
    EXPECT_EQ(std::abs(Position(chosen[0]) - Position(chosen[1])) +
                  std::abs(Position(chosen[1]) - Position(chosen[2])),
              leastMoves)
        << shown << "\n"
        << out.Out;
    EXPECT_EQ(Held(chosen[0], chosen[1]) + Held(chosen[1], chosen[2]), mostHeld) << shown;
  }
}

// Open and muted strings are kept out of low, since they do not stretch the hand. Both end frets
// count, hence the + 1: frets 6 to 10 make five.
TEST(Progression, AIIVIInBbWithinFiveFrets) {
  const CommandRun out = Progression({"bb", "major", "ii7", "V7", "Imaj7", "--tuning", "standard"});
  ASSERT_EQ(out.Status, 0) << out.Err;
  int low = 99;
  int high = 0;
  for (const auto& row : ColumnsOf(out.Out)) {
    for (const int f : FretsOfTab(row[4])) {
      if (f > 0) low = std::min(low, f);
      high = std::max(high, f);
    }
  }
  EXPECT_LE(high - low + 1, 5) << out.Out;
}

// The option --to has two meanings: followed by a number, as here, it is the last fret allowed,
// and followed by a note name it is the key to transpose to. With --from 5 an open string is out
// of range as well, so only -1 is let through besides frets 5 to 10.
TEST(Progression, WithinTheFretsAskedAndAmongTheFirstShapes) {
  const CommandRun out = Progression(
      {"c", "major", "I", "IV", "V", "--from", "5", "--to", "10", "--tuning", "standard"});
  ASSERT_EQ(out.Status, 0) << out.Err;
  for (const auto& row : ColumnsOf(out.Out)) {
    for (const int f : FretsOfTab(row[4])) {
      EXPECT_TRUE(f == -1 || (f >= 5 && f <= 10)) << out.Out;
    }
  }
  // The first shape of each: korvu shapes --limit 1's.
  const CommandRun first = Progression({"c", "major", "I", "IV", "--limit", "1"});
  const ScratchDir dir;
  const auto rows = ColumnsOf(first.Out);
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0][4], WordsOf(RunCommandIn(dir, RunShapesCommand,
                                             std::vector<std::string>{"c", "--limit", "1"})
                                    .Out)[0]);
  EXPECT_EQ(rows[1][4], WordsOf(RunCommandIn(dir, RunShapesCommand,
                                             std::vector<std::string>{"f", "--limit", "1"})
                                    .Out)[0]);
}

// The search resumes one character after each match, so overlapping matches would count
// separately; the texts searched for in this document cannot overlap themselves.
std::size_t Count(const std::string& text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The angle brackets in the titles tie each to the whole text of an SVG element, so a longer title
// that merely contains it does not pass. The second run has four chords and four bar lines in one
// argument, the outer two included.
TEST(Progression, BoxesTitledWithNumeralAndSymbolBarLinesBetweenBars) {
  const CommandRun out = Progression({"bb", "major", "ii7", "V7", "Imaj7", "--svg"});
  ASSERT_EQ(out.Status, 0) << out.Err;
  EXPECT_EQ(Count(out.Out, "<g class=\"box\">"), 3U);
  for (const std::string_view title : {">ii7  Cm7<", ">V7  F7<", ">Imaj7  Bbmaj7<"}) {
    EXPECT_NE(out.Out.find(title), std::string::npos) << title;
  }
  EXPECT_EQ(Count(out.Out, "class=\"bar\""), 0U);
  const CommandRun bars = Progression({"a", "minor", "| i | iv V7 | i |", "--svg"});
  ASSERT_EQ(bars.Status, 0) << bars.Err;
  EXPECT_EQ(Count(bars.Out, "<g class=\"box\">"), 4U);
  EXPECT_EQ(Count(bars.Out, "class=\"bar\""), 4U);
}

// The row of boxes as a PDF page or a PNG image, drawn from the same SVG; the
// boxes' dots in their degrees' colours with --colour degree.
TEST(Progression, BoxesAsPdfPngAndInTheirDegreesColours) {
  const CommandRun pdf = Progression({"bb", "major", "ii7", "V7", "Imaj7", "--pdf"});
  ASSERT_EQ(pdf.Status, 0) << pdf.Err;
  // Calling rfind with position 0 can match only at the very start, so this is a prefix test. The
  // PNG check below uses it on the first six bytes of the format's signature.
  EXPECT_EQ(pdf.Out.rfind("%PDF-", 0), 0U);
  const CommandRun png = Progression({"bb", "major", "ii7", "V7", "Imaj7", "--png"});
  ASSERT_EQ(png.Status, 0) << png.Err;
  EXPECT_EQ(png.Out.rfind("\x89PNG\r\n", 0), 0U);
  // The same command without the colour option is the baseline: the colours must change the
  // drawing but not the number of boxes.
  const CommandRun plain = Progression({"bb", "major", "ii7", "V7", "Imaj7", "--svg"});
  const CommandRun coloured =
      Progression({"bb", "major", "ii7", "V7", "Imaj7", "--svg", "--colour", "degree"});
  ASSERT_EQ(coloured.Status, 0) << coloured.Err;
  EXPECT_NE(coloured.Out, plain.Out);
  EXPECT_EQ(Count(coloured.Out, "<g class=\"box\">"), 3U);
}

// The voicings of korvu shapes hold for every chord of the progression,
// checked on the strings' own pitches in standard tuning: --strings sounds
// just those strings, --drop 2 is a close chord with its second voice from the
// top dropped an octave, --shell sounds the root, third and seventh alone.
TEST(Progression, TheVoicingsOfShapesHoldForEveryChord) {
  // Full pitches are needed here, not pitch classes, because a dropped voice differs from a close
  // one only by its octave. Multiples of 12 are C, so pitch % 12 still agrees with Classes.
  constexpr std::array<int, 6> Open = {40, 45, 50, 55, 59, 64};  // E2 A2 D3 G3 B3 E4
  const auto pitches = [&](const std::string& tab) {
    std::vector<int> sounding;
    const std::vector<int> frets = FretsOfTab(tab);
    for (std::size_t s = 0; s < frets.size(); ++s) {
      if (frets[s] >= 0) sounding.push_back(Open[s] + frets[s]);
    }
    return sounding;
  };
  const std::vector<std::string> ii7V7I = {"bb", "major", "ii7", "V7", "Imaj7"};
  // Runs the same progression with extra options and returns its three tabs. It returns a value,
  // so gtest's ASSERT macros cannot be used inside; at(4) throws on a short row instead of reading
  // past its end.
  const auto with = [&](std::vector<std::string> options) {
    std::vector<std::string> args = ii7V7I;
    args.insert(args.end(), options.begin(), options.end());
    const CommandRun out = Progression(args);
    EXPECT_EQ(out.Status, 0) << out.Err;
    std::vector<std::string> tabs;
    for (const std::vector<std::string>& row : ColumnsOf(out.Out)) tabs.push_back(row.at(4));
    EXPECT_EQ(tabs.size(), 3U);
    return tabs;
  };
  // Strings are numbered from the highest, while the tab starts at the lowest: strings 6 and 5 are
  // entries 0 and 1, and strings 4 to 1 are entries 2 to 5.
  for (const std::string& tab : with({"--strings", "4-1"})) {
    const std::vector<int> frets = FretsOfTab(tab);
    EXPECT_EQ(frets[0], -1) << tab;
    EXPECT_EQ(frets[1], -1) << tab;
    EXPECT_TRUE(std::all_of(frets.begin() + 2, frets.end(), [](int f) { return f >= 0; })) << tab;
  }
  for (const std::string& tab : with({"--drop", "2"})) {
    std::vector<int> voices = pitches(tab);
    ASSERT_EQ(voices.size(), 4U) << tab;
    std::sort(voices.begin(), voices.end());
    // Putting the lowest voice back up an octave must restore the close chord. Close Cm7 at 48 51
    // 55 58 with its 55 dropped is 43 48 51 58; 43 + 12 is 55, between 51 and 58, and the upper
    // three span 10 semitones.
    const int raised = voices[0] + 12;
    EXPECT_GT(raised, voices[2]) << tab << ": the dropped voice was second from the top";
    EXPECT_LT(raised, voices[3]) << tab;
    EXPECT_LT(voices[3] - voices[1], 12) << tab << ": the rest lie within an octave";
  }
  // Root, third and seventh of Cm7, F7 and Bbmaj7, the fifths left out.
  const std::vector<std::string> shells = {"C Eb Bb", "F A Eb", "Bb D A"};
  const std::vector<std::string> tabs = with({"--shell"});
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    std::set<int> classes;
    for (const int pitch : pitches(tabs[i])) classes.insert(pitch % 12);
    EXPECT_EQ(classes, Classes(shells[i])) << tabs[i];
    // The set above hides a doubled note, so the number of sounding strings is checked as well.
    EXPECT_EQ(pitches(tabs[i]).size(), 3U) << tabs[i];
  }
  const CommandRun mirrored =
      Progression({"bb", "major", "ii7", "V7", "Imaj7", "--svg", "--left-hand"});
  const CommandRun plain = Progression({"bb", "major", "ii7", "V7", "Imaj7", "--svg"});
  ASSERT_EQ(mirrored.Status, 0) << mirrored.Err;
  EXPECT_NE(mirrored.Out, plain.Out);
}

TEST(Progression, WrongCommandLines) {
  struct Case {
    std::vector<std::string> args;
    std::string message;  // the start of the one line
  };
  std::vector<std::string> many = {"c", "major"};
  // 65 chords, one more than the most a progression takes.
  for (int i = 0; i < 65; ++i) many.emplace_back("I");
  // The bass in IV/3 is again a degree of the key: the third of C major is E, which F A C lacks,
  // while I/3 is accepted above. For --pdf with --png the expected text stops at the dashes, so
  // either option may be named first.
  const std::vector<Case> cases = {
      {{}, "korvu progression: progression needs a key and its chords"},
      {{"h", "major", "I"}, "korvu progression: tonic 'h' is not a note name"},
      {{"c", "major"}, "korvu progression: a progression takes 1 to 64 chords, not 0"},
      {{"c", "major", "|", "|"}, "korvu progression: a progression takes 1 to 64 chords, not 0"},
      {many, "korvu progression: a progression takes 1 to 64 chords, not 65"},
      {{"c", "major", "viii"}, "korvu progression: 'viii' is no numeral"},
      {{"c", "major", "IIII"}, "korvu progression: 'IIII' is no numeral"},
      {{"c", "major", "V7b13"}, "korvu progression: 'V7b13' names no chord of the key"},
      {{"c", "major", "IV/3"}, "korvu progression: 'IV/3' is no chord: its bass E is no tone of F"},
      {{"c", "major", "8"}, "korvu progression: '8' is no chord"},
      {{"c", "major", "H7"}, "korvu progression: 'H7' is no chord"},
      {{"c", "major", "I", "--to"}, "korvu progression: --to needs a value"},
      {{"c", "major", "I", "--to", "x"}, "korvu progression: --to takes a key"},
      {{"c", "major", "I", "--to", "a", "--to", "5"}, "korvu progression: --to is given twice"},
      {{"c", "major", "I", "--midi", "--tempo", "0"},
       "korvu progression: --tempo takes beats a minute from 4 to 400, not '0'"},
      {{"c", "major", "I", "--midi", "--tempo", "401"},
       "korvu progression: --tempo takes beats a minute from 4 to 400, not '401'"},
      {{"c", "major", "I", "--tempo", "120"}, "korvu progression: --tempo is the speed of --midi"},
      {{"c", "major", "I", "--midi", "--svg"},
       "korvu progression: --midi and --svg both give the output"},
      {{"c", "major", "I", "--midi", "--pdf"},
       "korvu progression: --midi and --pdf both give the output"},
      {{"c", "major", "I", "--pdf", "--png"}, "korvu progression: --"},
      {{"c", "major", "I", "--dpi", "300"}, "korvu progression: --dpi"},
      {{"c", "major", "I", "--left-hand"}, "korvu progression: --left-hand mirrors the boxes"},
      {{"c", "major", "I", "--drop", "4"}, "korvu progression: --drop takes 2 or 3, not '4'"},
      {{"c", "major", "I", "--strings", "7-1"},
       "korvu progression: --strings 7-1: the tuning E A D G B E has 6 strings"},
      {{"c", "major", "I", "--shell", "--drop", "2"},
       "korvu progression: --shell and --drop 2 both choose the voicing"},
      {{"c", "major", "I", "--colour", "degree"},
       "korvu progression: --colour degree colours the boxes' dots: it needs --svg, --pdf or "
       "--png"},
      {{"c", "major", "I", "--quiz"}, "korvu progression: --quiz empties the boxes' dots"},
      {{"c", "major", "I", "--numerals", "--nashville"},
       "korvu progression: --numerals and --nashville both choose the first column"},
      {{"c", "major", "I", "--bogus"}, "korvu progression: unknown option '--bogus'"},
      {{"c", "major", "I", "--from", "9", "--to", "3"},
       "korvu progression: --from 9 lies above --to 3"},
  };
  for (const Case& c : cases) {
    const CommandRun out = Progression(c.args);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    // A refused command line gives status 2, nothing on the output and exactly one line of error.
    // Only the start of that line is compared, so the wording after it is free.
    EXPECT_EQ(out.Status, 2) << shown;
    EXPECT_TRUE(out.Out.empty()) << shown;
    EXPECT_EQ(out.Err.substr(0, c.message.size()), c.message) << shown;
    EXPECT_EQ(Count(out.Err, "\n"), 1U) << shown << out.Err;
    EXPECT_TRUE(std::all_of(out.Err.begin(), out.Err.end(),
                            [](char ch) { return ch == '\n' || (ch >= ' ' && ch <= '~'); }))
        << "plain text: " << out.Err;
  }
}

TEST(Progression, Help) {
  // Help is answered before the rest of the line is judged: a tonic without chords would otherwise
  // be refused with status 2.
  for (const std::string_view help : {"--help", "-h"}) {
    const CommandRun out = Progression({"c", std::string(help)});
    EXPECT_EQ(out.Status, 0);
    EXPECT_EQ(out.Out, ProgressionUsage());
  }
  const std::string usage = ProgressionUsage();
  // The 61 characters are the usage line of 57, its line feed and the first word of the text
  // below, so nothing can slip in between.
  EXPECT_EQ(usage.substr(0, 61), "Usage: korvu progression TONIC [SCALE] CHORD... [OPTIONS]\nThe");
  for (const std::string_view option : {"--to KEY|T", "--nashville", "--numerals", "--midi",
                                        "--tempo BPM", "--svg", "--limit N", "--tuning NAMES"}) {
    // The two blanks before and the one after show that the option is set out as an entry of its
    // own, not just mentioned as part of a longer word.
    EXPECT_NE(usage.find("  " + std::string(option) + " "), std::string::npos) << option;
  }
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    std::size_t columns = 0;
    // Counts characters, not bytes: a UTF-8 continuation byte has 10 as its top bits and is
    // skipped. The two bytes of ø, C3 and B8, add one column.
    for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    EXPECT_LE(columns, 80U) << line;
  }
}

}  // namespace
}  // namespace korvu::test
