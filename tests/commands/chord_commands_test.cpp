/*
 * Checks the korvu commands print, shapes, name, chords and sheet from the outside, by their exit
 * status, standard output and standard error. The tests mostly walk a table of cases: Command runs
 * one command line through the shared test support, and small text helpers split, collapse or
 * count what came back. Text answers are compared as lines, while pictures are searched as plain
 * SVG text for tags, titles and attributes, with no XML parser. The sheet tests also read back the
 * place and size of the charts on the page and measure them against paper sizes in tenths of a
 * millimetre.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/chords_command.h"
#include "commands/name_command.h"
#include "commands/print_command.h"
#include "commands/shapes_command.h"
#include "commands/sheet_command.h"
#include "support/command_run.h"

namespace korvu {
namespace {

using Runner = CommandRunner;

// The default argument builds a fresh ScratchDir at each call that names none. As a temporary it
// lives until the end of the full expression that makes the call, so a test that needs one
// directory across several runs has to create it and pass it in.
test::CommandRun Command(Runner runner, const std::vector<std::string>& args,
                         const test::ScratchDir& dir = test::ScratchDir()) {
  return test::RunCommandIn(dir, runner, args);
}

// A newline at the end of the text adds no empty line, so seven printed lines give seven entries,
// and empty text gives none. An empty line in the middle is kept as an entry.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs of blanks as one: the columns' widths depend on the other lines.
std::string Collapsed(const std::string& line) {
  // A blank is dropped when the last character kept is already a blank, so "C  C E" becomes "C C
  // E". Leading and trailing runs shrink to one blank rather than vanish, so a line that ends in
  // blanks would still differ from an expected line that does not.
  std::string out;
  for (const char c : line) {
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  }
  return out;
}

std::vector<std::string> CollapsedLines(const std::string& text) {
  std::vector<std::string> lines = LinesOf(text);
  for (std::string& line : lines) line = Collapsed(line);
  return lines;
}

// The match is on the whole line after collapsing, so the expected line has to be written with
// single blanks and in full, from the tab to its last note such as "leaves out 5".
bool HasLine(const std::string& text, const std::string& line) {
  const std::vector<std::string> lines = CollapsedLines(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Without a blank, find gives npos and substr then returns the whole line, so a line of one word
// is its own first word.
std::string FirstWord(const std::string& line) {
  return line.substr(0, line.find(' '));
}

// The search resumes one character after the last hit. The tags counted here cannot overlap
// themselves, so the count is simply their number of occurrences.
std::size_t Count(const std::string& text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ShapesCommand, ListsOpenCAmongTheFirst) {
  const test::CommandRun out = Command(RunShapesCommand, {"c"});
  ASSERT_EQ(out.Status, 0) << out.Err;
  const std::vector<std::string> lines = LinesOf(out.Out);
  // ASSERT leaves the test at once, which is what keeps the three indexings below within the
  // vector; an EXPECT would go on and read past its end.
  ASSERT_GE(lines.size(), 3U);
  const std::vector<std::string> first = {FirstWord(lines[0]), FirstWord(lines[1]),
                                          FirstWord(lines[2])};
  EXPECT_NE(std::find(first.begin(), first.end(), "x32010"), first.end());
  // With a single shape the columns are only as wide as its own cells, so the exact text can be
  // compared: two blanks between columns, the form last and one newline at the end.
  EXPECT_EQ(Command(RunShapesCommand, {"c", "--limit", "1"}).Out,
            "x32010  C E G C E  1 3 5 1 3  fingers x32010  C form\n");
}

// Covers the chord symbol written as one word or several and in either case, the spelling of the
// tones, and the note about a tone left out. Just the first line of each answer is compared, so
// these cases also pin which shape is ranked first.
TEST(ShapesCommand, SymbolsTypesAndWhatIsLeftOut) {
  struct Case {
    std::vector<std::string> args;
    std::string firstLine;
  };
  // An expected line reads: tab from the lowest string, chord name, sounding notes, their degrees,
  // fingering, then form or omission if there is one. In x52532 the strings sound D E C D F#,
  // which are 1 9 b7 1 3; A, the fifth, is missing, hence "leaves out 5".
  const std::vector<Case> cases = {
      {{"Cmaj7", "--limit=1"}, "x32000 C E G B E 1 3 5 7 3 fingers x32000"},
      {{"e", "7", "--limit=1"}, "020100 E B D G# B E 1 5 b7 3 5 1 fingers 020100 E form"},
      // The book's open A minor before its three high strings.
      {{"a", "minor", "--limit=1"}, "x02210 A E A C E 1 5 1 b3 5 fingers x02310 A form"},
      // Spelled from the root as typed: the third of Db is F, its fifth Ab.
      {{"Db", "--limit=1"}, "x43121 Db F Ab Db F 1 3 5 1 3 fingers x43121 C form"},
      {{"C#", "--limit=1"}, "x43121 C# E# G# C# E# 1 3 5 1 3 fingers x43121 C form"},
      {{"g", "9", "--limit=1"}, "300001 G A D G B F 1 9 5 1 3 b7 fingers 300001"},
      {{"d", "9", "--limit=1"}, "x52532 D E C D F# 1 9 b7 1 3 fingers x31421 leaves out 5"},
  };
  for (const Case& c : cases) {
    const test::CommandRun out = Command(RunShapesCommand, c.args);
    ASSERT_EQ(out.Status, 0) << out.Err;
    // The at(0) throws when the output has no line, so an empty answer fails the test instead of
    // reading outside the vector.
    EXPECT_EQ(CollapsedLines(out.Out).at(0), c.firstLine) << c.args[0];
  }
  // With --inversions the list holds shapes over another chord tone beside those over the root.
  // The name tells them apart: 032010 sounds the open low E, so it is C/E, while x32010 mutes that
  // string and stays C.
  const std::string inverted = Command(RunShapesCommand, {"c", "--inversions"}).Out;
  EXPECT_TRUE(HasLine(inverted, "032010 C/E E C E G C E 3 1 3 5 1 3 fingers 032010"));
  EXPECT_TRUE(HasLine(inverted, "x32010 C C E G C E 1 3 5 1 3 fingers x32010 C form"));
}

TEST(ShapesCommand, TuningsAndWindows) {
  // Drop-d lowers the sixth string from E to D, so its open string is now a root of D major:
  // 000232 sounds D A D A D F#.
  const std::string dropD = Command(RunShapesCommand, {"d", "--tuning", "drop-d"}).Out;
  EXPECT_TRUE(HasLine(dropD, "000232 D A D A D F# 1 5 1 5 1 3 fingers 000132")) << dropD;
  // Four strings give tabs of four characters. Fret 3 on E is G and fret 5 on A is D, so 35xx is
  // the root and fifth that make G5.
  const std::string bass = Command(RunShapesCommand, {"g5", "--tuning", "bass"}).Out;
  EXPECT_TRUE(HasLine(bass, "35xx G D 1 5 fingers 13xx")) << bass;
  // The ukulele's G string sounds above its C: no string is the bass, and the
  // shapes players call C and Am are theirs.
  const std::string ukulele = Command(RunShapesCommand, {"c", "--tuning", "ukulele"}).Out;
  EXPECT_TRUE(HasLine(ukulele, "0003 G C E C 5 1 3 1 fingers 0003")) << ukulele;
  const std::string am = Command(RunShapesCommand, {"am", "--tuning", "ukulele"}).Out;
  EXPECT_TRUE(HasLine(am, "2000 A C E A 1 b3 5 1 fingers 2000")) << am;
  const std::string window = Command(RunShapesCommand, {"am", "--from", "5", "--to", "8"}).Out;
  // Frets 5 to 8 alone: no open string.
  for (const std::string& line : LinesOf(window)) {
    // Frets 5 to 8 have no digit 0, so a '0' in the tab could only stand for an open string, which
    // the window must keep out.
    EXPECT_EQ(FirstWord(line).find('0'), std::string::npos) << line;
  }
  // The loop above says nothing about which shapes remain, so one known shape inside the window is
  // looked for as well.
  EXPECT_NE(window.find("577555"), std::string::npos);
  // With a capo the tab counts from it: the C shape at the second fret is D.
  const std::string capo = Command(RunShapesCommand, {"d", "--capo", "2", "--limit", "1"}).Out;
  // The C shape x32010 raised by two semitones sounds D F# A D F#. The tab and the form name stay
  // those of the shape, while the notes are the ones that sound.
  EXPECT_EQ(capo, "x32010  D F# A D F#  1 3 5 1 3  fingers x32010  C form\n");
}

// The voicings asked for by name, each line its shape's name where another
// tone may be lowest, and the forms.
TEST(ShapesCommand, VoicingsAndForms) {
  struct Case {
    std::vector<std::string> args;
    std::string line;  // among the lines, blanks collapsed
  };
  // Drop 2 takes the close chord G B C E and lowers its second highest note, C, by an octave,
  // giving C G B E, which is x3545x. Drop 3 lowers the third highest of B C E G, again C, giving C
  // B E G, which is 8x998x. A fret above 9 puts hyphens in the tab, as in x-x-10-9-8-8, and --form
  // takes its letter in lower case too.
  const std::vector<Case> cases = {
      {{"cmaj7", "--drop", "2"}, "x3545x Cmaj7 C G B E 1 5 7 3 fingers x1324x"},
      {{"cmaj7", "--drop", "3"}, "8x998x Cmaj7 C B E G 1 7 3 5 fingers 1x342x"},
      {{"c", "7", "--shell"}, "8x89xx C Bb E 1 b7 3 fingers 1x23xx E form leaves out 5"},
      {{"c", "--triads"}, "xx555x C/G G C E 5 1 3 fingers xx111x A form"},
      {{"c9", "--rootless"}, "xx2333 C9 rootless E Bb D G 3 b7 9 5 fingers xx1222 leaves out 1"},
      {{"c", "--strings", "4-1"}, "x-x-10-9-8-8 C E G C 1 3 5 1 fingers xx3211 E form"},
      {{"c", "--form", "a"}, "x35553 C G C E G 1 5 1 3 5 fingers x13331 A form"},
  };
  for (const Case& c : cases) {
    const test::CommandRun out = Command(RunShapesCommand, c.args);
    ASSERT_EQ(out.Status, 0) << out.Err;
    // The failure text is cut to 600 characters because a chord may list many shapes; it is enough
    // to see which lines came instead.
    EXPECT_TRUE(HasLine(out.Out, c.line)) << c.args[0] << " " << c.args.back() << ":\n"
                                          << out.Out.substr(0, 600);
  }
  // Only the form asked for, on only the strings asked for.
  for (const std::string& line : LinesOf(Command(RunShapesCommand, {"c", "--form", "E"}).Out)) {
    // These are raw lines, so the two blanks that separate the form column belong to the text
    // searched for.
    EXPECT_NE(line.find("  E form"), std::string::npos) << line;
  }
  for (const std::string& line :
       LinesOf(Command(RunShapesCommand, {"c", "--strings", "1-3"}).Out)) {
    // String 1 is the highest and the tab is written from the lowest, so strings 1 to 3 are the
    // last three characters and the first three must be muted. The range is given here as 1-3 and
    // above as 4-1: both orders are taken.
    EXPECT_EQ(FirstWord(line).substr(0, 3), "xxx") << line;
  }
  // The boxes say the form under the tab.
  EXPECT_NE(Command(RunShapesCommand, {"c", "--svg", "--limit", "2"}).Out.find(">x35553  A form<"),
            std::string::npos);
}

// A left hand's boxes are the right hand's mirrored: every dot as far from
// the box's middle on the other side; the tab stays written from the lowest
// string.
TEST(ShapesCommand, LeftHandedBoxesAreMirrored) {
  // Collects the cx of the circles in the order they are drawn. That order matters, since the
  // comparison below pairs the i-th dot of one picture with the i-th of the other.
  const auto dots = [](const std::string& svg) {
    std::vector<int> xs;
    for (std::size_t at = svg.find("<circle"); at != std::string::npos;
         at = svg.find("<circle", at + 1)) {
      // The 4 is the length of the text cx=" so that stoi starts at the first digit; it stops by
      // itself at the closing quote or at a decimal point.
      const std::size_t cx = svg.find("cx=\"", at) + 4;
      xs.push_back(std::stoi(svg.substr(cx)));
    }
    return xs;
  };
  for (const Runner runner : {RunShapesCommand, RunChordsCommand}) {
    // The shapes are held to one box, which has a single mirror axis. The chords command has no
    // --limit, so its picture has many boxes and gets the weaker check further down.
    const std::vector<std::string> args = runner == RunShapesCommand
                                              ? std::vector<std::string>{"c", "--svg", "--limit=1"}
                                              : std::vector<std::string>{"c", "--svg"};
    std::vector<std::string> left = args;
    left.push_back("--left-hand");
    const test::CommandRun right = Command(runner, args);
    const test::CommandRun mirrored = Command(runner, left);
    ASSERT_EQ(mirrored.Status, 0) << mirrored.Err;
    const std::vector<int> a = dots(right.Out);
    const std::vector<int> b = dots(mirrored.Out);
    // Equal lengths let the loop below index both lists with one counter, and a non-empty list is
    // needed before front() is called.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    if (runner == RunShapesCommand) {
      // One box: x32010's dots and open strings about the box's middle.
      const int middle2 = a.front() + b.front();
      for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i] + b[i], middle2) << i;
      EXPECT_NE(mirrored.Out.find(">x32010  C form<"), std::string::npos);
    }
    // For both commands the positions must change at all. Otherwise an ignored --left-hand would
    // pass for chords, where the sums are not checked.
    EXPECT_NE(a, b);
  }
  // Here the option stands outside the chart's words, as an option of the sheet, and still has to
  // reach the boxes of the chart.
  const test::CommandRun sheet = Command(RunSheetCommand, {"shapes c --limit 1", "--left-hand"});
  ASSERT_EQ(sheet.Status, 0) << sheet.Err;
  // The page scales a chart as a whole, so the dots inside keep the chart's own pixel coordinates
  // and can be compared directly with the stand-alone picture.
  EXPECT_EQ(dots(sheet.Out),
            dots(Command(RunShapesCommand, {"c", "--svg", "--limit=1", "--left-hand"}).Out));
}

TEST(ShapesCommand, BoxesOnePerShape) {
  const test::CommandRun out = Command(RunShapesCommand, {"Cmaj7", "--svg", "--limit", "5"});
  ASSERT_EQ(out.Status, 0) << out.Err;
  // The class attribute marks a box's group, so the count of this tag is the number of boxes
  // drawn, whatever else the picture holds.
  EXPECT_EQ(Count(out.Out, "<g class=\"box\">"), 5U);
  EXPECT_NE(out.Out.find("<title>Shapes of Cmaj7 (C E G B), tuning E A D G B E</title>"),
            std::string::npos);
  // For C major the label 3 belongs to the tone E. The surrounding > and </text> make the match a
  // complete label instead of a digit inside a longer text.
  const std::string degrees =
      Command(RunShapesCommand, {"c", "--svg", "--limit=1", "--degrees"}).Out;
  EXPECT_NE(degrees.find(">3</text>"), std::string::npos);
}

// The text lists every shape; a picture draws 48 unless --limit asks for
// more, a sheet's chart 12 unless its own --limit says, and a picture cut
// short by its own number says how many it left out.
TEST(ShapesCommand, APictureDrawsItsNumberOfBoxesAndSaysWhatItLeftOut) {
  // The text output prints one line a shape and has no default limit, so its line count is the
  // total against which the pictures are measured.
  const std::size_t found = LinesOf(Command(RunShapesCommand, {"g"}).Out).size();
  // More than 60 shapes are needed for the table to mean something: the picture limited to 60 must
  // really leave some out, and the unsigned subtraction of boxes from the total below must not
  // wrap.
  ASSERT_GT(found, 60U);
  struct Case {
    Runner runner;
    std::vector<std::string> args;
    std::size_t boxes;
    // True where the picture's default number cut the list short. A cut the user asked for with
    // --limit is not announced, even though shapes are missing there too.
    bool toldLeftOut;
  };
  // The C case expects as many boxes as there are text lines, which holds while C has no more than
  // 48 shapes, so that the default does not cut it. A limit of 999 likewise draws what was found,
  // without a note.
  const std::vector<Case> cases = {
      {RunShapesCommand, {"g", "--svg"}, 48, true},
      {RunShapesCommand, {"g", "--svg", "--limit", "60"}, 60, false},
      {RunShapesCommand, {"g", "--svg", "--limit", "999"}, found, false},
      {RunShapesCommand, {"g", "--svg", "--limit", "5"}, 5, false},
      {RunShapesCommand,
       {"c", "--svg"},
       LinesOf(Command(RunShapesCommand, {"c"}).Out).size(),
       false},
      {RunSheetCommand, {"shapes g"}, 12, true},
      {RunSheetCommand, {"shapes g --limit 20"}, 20, false},
  };
  for (const Case& c : cases) {
    const test::CommandRun out = Command(c.runner, c.args);
    ASSERT_EQ(out.Status, 0) << out.Err;
    EXPECT_EQ(Count(out.Out, "<g class=\"box\">"), c.boxes) << c.args[0] << " " << c.args.size();
    // Checked in both directions: one note when the default cut the list, and none otherwise.
    EXPECT_EQ(Count(out.Out, " left out</title>"), c.toldLeftOut ? 1U : 0U) << c.args[0];
    if (c.toldLeftOut) {
      // Both cases that carry the note are charts of G, which is why the total counted for G fits
      // them: 48 drawn leaves the total less 48, and the sheet's 12 leaves the total less 12.
      const std::string told = "; " + std::to_string(c.boxes) + " drawn, " +
                               std::to_string(found - c.boxes) + " left out</title>";
      EXPECT_NE(out.Out.find(told), std::string::npos)
          << c.args[0] << ": " << out.Out.substr(0, 400);
    }
  }
}

// Pins the names and their ranking for notes typed one by one and for shapes given as a tab. Typed
// notes take the first as the bass, so e c g bb is C7/E, while a shape takes its lowest string.
TEST(NameCommand, FirstNamesOfNotesAndShapes) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;  // the first lines, in order
  };
  // A line gives the name, the tones from the chord's own root, their degrees and the tone left
  // out, if one is. So x02010, which sounds A E G C E, is first Am7 with A C E G and then C6/A
  // with C E G A. The same three notes can end differently by input: c e g# typed gives Eaug/C,
  // keeping the C as typed, while the shape x321xx gives Eaug/B#, spelled by the chord.
  const std::vector<Case> cases = {
      {{"c", "e", "g", "bb"}, {"C7 C E G Bb 1 3 5 b7"}},
      {{"e", "c", "g", "bb"}, {"C7/E C E G Bb 1 3 5 b7"}},
      {{"x02010"}, {"Am7 A C E G 1 b3 5 b7", "C6/A C E G A 1 3 5 6"}},
      {{"x32010"}, {"C C E G 1 3 5"}},
      {{"022100"}, {"E E G# B 1 3 5"}},
      {{"x-3-5-5-5-3"}, {"C C E G 1 3 5"}},
      {{"g", "b", "f", "a"}, {"G9 G B F A 1 3 b7 9 leaves out 5"}},
      {{"c", "f", "g"}, {"Csus4 C F G 1 4 5", "Fsus2/C F G C 1 2 5"}},
      {{"f#", "a", "c", "e"}, {"F#m7b5 F# A C E 1 b3 b5 b7"}},
      // Spelled by the chord, whatever the spelling typed.
      {{"c", "d#", "f#", "a"}, {"Cdim7 C Eb Gb Bbb 1 b3 b5 bb7"}},
      {{"x3x010", "--tuning", "standard"}, {"C C E G 1 3 5"}},
      {{"x32010", "--capo", "2"}, {"D D F# A 1 3 5"}},
      {{"x-10-12-12-12-10", "--capo", "12"}, {"G G B D 1 3 5"}},
      {{"x320", "--tuning", "bass"}, {"C C E G 1 3 5"}},
      // The ukulele by name sounds its G above the C and so has no bass
      // string: its shapes are named by their root. Typed as names each
      // string lies above the one before it, so that G is the bass.
      {{"0003", "--tuning", "ukulele"}, {"C C E G 1 3 5"}},
      {{"2000", "--tuning", "ukulele"}, {"Am A C E 1 b3 5"}},
      {{"0232", "--tuning", "ukulele"}, {"G G B D 1 3 5"}},
      {{"0003", "--tuning", "G C E A"}, {"C/G C E G 1 3 5"}},
      // The bass of a slash chord as it was typed.
      {{"c", "eb", "gb", "a"},
       {"Cdim7 C Eb Gb Bbb 1 b3 b5 bb7", "Ebdim7/C Eb Gb Bbb Dbb 1 b3 b5 bb7",
        "Gbdim7/C Gb Bbb Dbb Fbb 1 b3 b5 bb7", "Adim7/C A C Eb Gb 1 b3 b5 bb7"}},
      {{"c", "e", "g#"}, {"Caug C E G# 1 3 #5", "Eaug/C E G# B# 1 3 #5"}},
      // A shape's bass as the chord spells it, unless that takes two
      // accidentals; its roots spelled so that the chord needs none where the
      // other spelling of the root avoids them: F#dim7, not Gbdim7.
      {{"x3424x"},
       {"Cdim7 C Eb Gb Bbb 1 b3 b5 bb7", "F#dim7/C F# A C Eb 1 b3 b5 bb7",
        "Adim7/C A C Eb Gb 1 b3 b5 bb7", "D#dim7/C D# F# A C 1 b3 b5 bb7"}},
      {{"244222"}, {"F#m F# A C# 1 b3 5"}},
      {{"x-4-6-4-5-4"}, {"C#m7 C# E G# B 1 b3 5 b7"}},
      {{"xx2222"}, {"F#m7/E F# A C# E 1 b3 5 b7"}},
      {{"xx4444"}, {"G#m7/F# G# B D# F# 1 b3 5 b7", "B6/F# B D# F# G# 1 3 5 6"}},
      {{"244222", "--flats"}, {"Gbm Gb Bbb Db 1 b3 5"}},
      {{"x-4-6-4-5-4", "--sharps"}, {"C#m7 C# E G# B 1 b3 5 b7"}},
      {{"gb", "bb", "db", "--sharps"}, {"F# F# A# C# 1 3 5"}},
      // The fifth left out of a seventh; a complete reading over another bass
      // before one that leaves a tone out.
      {{"x32310"}, {"C7 C E Bb 1 3 b7 leaves out 5"}},
      {{"c", "e", "bb"}, {"C7 C E Bb 1 3 b7 leaves out 5"}},
      {{"d", "c", "e", "g"}, {"Cadd9/D C E G D 1 3 5 9", "D9sus4 D G C E 1 4 b7 9 leaves out 5"}},
      // Inversions: the bass first as typed, the lowest note of a shape.
      {{"e", "g", "c"}, {"C/E C E G 1 3 5"}},
      {{"g", "c", "e"}, {"C/G C E G 1 3 5"}},
      {{"032010"}, {"C/E C E G 1 3 5"}},
      {{"332010"}, {"C/G C E G 1 3 5"}},
      {{"bb", "c", "e", "g"}, {"C7/Bb C E G Bb 1 3 5 b7"}},
      {{"x321xx"}, {"Caug C E G# 1 3 #5", "Eaug/B# E G# B# 1 3 #5", "Abaug/C Ab C E 1 3 #5"}},
  };
  for (const Case& c : cases) {
    const test::CommandRun out = Command(RunNameCommand, c.args);
    ASSERT_EQ(out.Status, 0) << c.args[0] << ": " << out.Err;
    const std::vector<std::string> lines = CollapsedLines(out.Out);
    // The expected lines are a prefix: more names may follow and are not compared. The size is
    // asserted first because the loop indexes both lists.
    ASSERT_GE(lines.size(), c.lines.size()) << out.Out;
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[i], c.lines[i]) << c.args[0];
  }
}

// A slash chord's shapes: those whose lowest pitch, whichever string sounds
// it, is the bass asked for, each named as the chord over it.
TEST(ShapesCommand, ASlashChordsShapesHaveItsBassLowest) {
  // The open strings from low to high as semitone numbers in which multiples of 12 are C. So 40 is
  // E, since 40 % 12 is 4, and adding a fret adds that many semitones. None of the cases below
  // sets a tuning, so this one applies to them all.
  constexpr int StandardPitches[] = {40, 45, 50, 55, 59, 64};
  struct Case {
    std::vector<std::string> args;
    std::string name;
    int bass;  // its pitch class, C = 0
  };
  // Fb is pitch class 4, the same as E, because the check is by sound and not by spelling.
  const std::vector<Case> cases = {
      {{"C/E"}, "C/E", 4},
      {{"c/g"}, "C/G", 7},
      {{"Am7/G", "--to", "7"}, "Am7/G", 7},
      {{"Gbm7/Fb"}, "Gbm7/Fb", 4},
      {{"D/F#", "--capo", "2"}, "D/F#", 6},
  };
  for (const Case& c : cases) {
    const test::CommandRun out = Command(RunShapesCommand, c.args);
    ASSERT_EQ(out.Status, 0) << c.args[0] << ": " << out.Err;
    // Both the --to case and the --capo case have three arguments, so the option's name has to be
    // looked at too; otherwise --to 7 would raise each pitch by seven semitones.
    const int capo = c.args.size() == 3 && c.args[1] == "--capo" ? std::stoi(c.args[2]) : 0;
    for (const std::string& line : CollapsedLines(out.Out)) {
      const std::string tab = FirstWord(line);
      // After collapsing, the name begins one blank past the tab. Comparing it with a trailing
      // blank makes the match end where the name ends, so a longer name that starts the same would
      // not pass.
      EXPECT_EQ(line.substr(tab.size() + 1, c.name.size() + 1), c.name + " ") << line;
      // One character a string, or hyphens between them when a fret is above 9.
      std::vector<std::string> frets;
      // In the short form a character is a whole fret, as in 032010. With hyphens the cells may
      // have two digits, as in x-10-12, and reading them character by character would split 10
      // into 1 and 0.
      if (tab.find('-') == std::string::npos) {
        for (const char fret : tab) frets.emplace_back(1, fret);
      } else {
        std::istringstream cells(tab);
        for (std::string cell; std::getline(cells, cell, '-');) frets.push_back(cell);
      }
      // The start value lies above any pitch a fretted string can reach here, so the first
      // sounding string replaces it.
      int lowest = 1000;
      // The position in the tab picks the open pitch, and muted strings are skipped before stoi,
      // which would throw on "x". With capo 2, the shape 032010 has its lowest note at 40 + 2 + 0
      // = 42, and 42 % 12 is 6, the F# of D/F#.
      for (std::size_t s = 0; s < frets.size(); ++s) {
        if (frets[s] != "x")
          lowest = std::min(lowest, StandardPitches[s] + capo + std::stoi(frets[s]));
      }
      EXPECT_EQ(lowest % 12, c.bass) << c.name << " " << line;
    }
  }
  // The title names the chord with its bass but lists the tones from the root, so C/E still reads
  // C E G.
  const test::CommandRun boxes = Command(RunShapesCommand, {"C/E", "--svg", "--limit", "2"});
  EXPECT_NE(boxes.Out.find("<title>Shapes of C/E (C E G), tuning E A D G B E</title>"),
            std::string::npos);
}

// Every command reads a quoted argument's words as it reads words apart.
TEST(ChordCommands, AQuotedArgumentIsItsWords) {
  struct Case {
    Runner runner;
    std::vector<std::string> quoted, apart;
  };
  // Inner quotes keep words together after the outer argument is split: f# 'Minor (Harmonic)' has
  // to equal the two arguments f# and Minor (Harmonic). The cases also cover an option's value, as
  // in --chord "e 7", and options that follow a quoted chord.
  const std::vector<Case> cases = {
      {RunNameCommand, {"c e g bb"}, {"c", "e", "g", "bb"}},
      {RunNameCommand, {"c e", "g"}, {"c", "e", "g"}},
      {RunShapesCommand, {"c 7", "--limit", "2"}, {"c", "7", "--limit", "2"}},
      {RunShapesCommand, {"g Dominant 7th", "--limit=1"}, {"g", "Dominant", "7th", "--limit=1"}},
      {RunChordsCommand, {"c major"}, {"c", "major"}},
      {RunChordsCommand, {"f# 'Minor (Harmonic)'"}, {"f#", "Minor (Harmonic)"}},
      {RunPrintCommand, {"key", "c minor"}, {"key", "c", "minor"}},
      {RunPrintCommand, {"chord", "g 7", "--svg"}, {"chord", "g", "7", "--svg"}},
      {RunPrintCommand, {"key", "a", "--chord", "e 7"}, {"key", "a", "--chord", "e", "7"}},
  };
  for (const Case& c : cases) {
    const test::CommandRun quoted = Command(c.runner, c.quoted);
    // Equal output alone could come from two runs that both failed and printed nothing, so success
    // is checked as well.
    EXPECT_EQ(quoted.Status, 0) << c.quoted[0] << ": " << quoted.Err;
    EXPECT_EQ(quoted.Out, Command(c.runner, c.apart).Out) << c.quoted[0];
  }
}

// Input that reads well but has no name ends with status 1, not the 2 of a wrong command line. So
// xxxxx0, with one string sounding, belongs here, while xxxxxx, which sounds none, is among the
// wrong command lines.
TEST(NameCommand, NotesThatMakeNoChord) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"c", "db"}, {"c", "e"}, {"c", "db", "d", "eb"}, {"xxxxx0"}}) {
    const test::CommandRun out = Command(RunNameCommand, args);
    EXPECT_EQ(out.Status, 1) << args[0];
    EXPECT_EQ(out.Out, "");
    // The reason is one line: exactly one newline in the whole error text.
    EXPECT_EQ(std::count(out.Err.begin(), out.Err.end(), '\n'), 1) << out.Err;
    EXPECT_NE(out.Err.find("no chord"), std::string::npos) << out.Err;
  }
}

// Compares the complete answer: seven lines, one a degree, with the triad on the left and the
// seventh chord on the right.
TEST(ChordsCommand, TheChordsOfAKey) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  };
  // Blanks are significant here, since the lines are compared uncollapsed. Padding has to count
  // characters and not bytes: ° and ø take more than one byte in UTF-8, yet "vii°" with two blanks
  // lines up with "vi" and four. The sharp keys also pin the spelling, such as E# rather than F in
  // F# harmonic minor.
  const std::vector<Case> cases = {
      {{"c", "major"},
       {"I     C     C E G  Imaj7   Cmaj7  C E G B", "ii    Dm    D F A  ii7     Dm7    D F A C",
        "iii   Em    E G B  iii7    Em7    E G B D", "IV    F     F A C  IVmaj7  Fmaj7  F A C E",
        "V     G     G B D  V7      G7     G B D F", "vi    Am    A C E  vi7     Am7    A C E G",
        "vii°  Bdim  B D F  viiø7   Bm7b5  B D F A"}},
      {{"c", "harmonic"},
       {"i     Cm     C Eb G   i(maj7)   CmMaj7    C Eb G B",
        "ii°   Ddim   D F Ab   iiø7      Dm7b5     D F Ab C",
        "III+  Ebaug  Eb G B   III+maj7  Ebmaj7#5  Eb G B D",
        "iv    Fm     F Ab C   iv7       Fm7       F Ab C Eb",
        "V     G      G B D    V7        G7        G B D F",
        "VI    Ab     Ab C Eb  VImaj7    Abmaj7    Ab C Eb G",
        "vii°  Bdim   B D F    vii°7     Bdim7     B D F Ab"}},
      {{"f#", "harmonic"},
       {"i     F#m    F# A C#   i(maj7)   F#mMaj7  F# A C# E#",
        "ii°   G#dim  G# B D    iiø7      G#m7b5   G# B D F#",
        "III+  Aaug   A C# E#   III+maj7  Amaj7#5  A C# E# G#",
        "iv    Bm     B D F#    iv7       Bm7      B D F# A",
        "V     C#     C# E# G#  V7        C#7      C# E# G# B",
        "VI    D      D F# A    VImaj7    Dmaj7    D F# A C#",
        "vii°  E#dim  E# G# B   vii°7     E#dim7   E# G# B D"}},
      {{"eb", "major"},
       {"I     Eb    Eb G Bb  Imaj7   Ebmaj7  Eb G Bb D",
        "ii    Fm    F Ab C   ii7     Fm7     F Ab C Eb",
        "iii   Gm    G Bb D   iii7    Gm7     G Bb D F",
        "IV    Ab    Ab C Eb  IVmaj7  Abmaj7  Ab C Eb G",
        "V     Bb    Bb D F   V7      Bb7     Bb D F Ab",
        "vi    Cm    C Eb G   vi7     Cm7     C Eb G Bb",
        "vii°  Ddim  D F Ab   viiø7   Dm7b5   D F Ab C"}},
      // A mode's numerals against the major scale on its tonic.
      {{"c", "phrygian"},
       {"i     Cm    C Eb G   i7       Cm7     C Eb G Bb",
        "bII   Db    Db F Ab  bIImaj7  Dbmaj7  Db F Ab C",
        "bIII  Eb    Eb G Bb  bIII7    Eb7     Eb G Bb Db",
        "iv    Fm    F Ab C   iv7      Fm7     F Ab C Eb",
        "v°    Gdim  G Bb Db  vø7      Gm7b5   G Bb Db F",
        "bVI   Ab    Ab C Eb  bVImaj7  Abmaj7  Ab C Eb G",
        "bvii  Bbm   Bb Db F  bvii7    Bbm7    Bb Db F Ab"}},
      {{"c", "mixolydian"},
       {"I     C     C E G   I7        C7      C E G Bb",
        "ii    Dm    D F A   ii7       Dm7     D F A C",
        "iii°  Edim  E G Bb  iiiø7     Em7b5   E G Bb D",
        "IV    F     F A C   IVmaj7    Fmaj7   F A C E",
        "v     Gm    G Bb D  v7        Gm7     G Bb D F",
        "vi    Am    A C E   vi7       Am7     A C E G",
        "bVII  Bb    Bb D F  bVIImaj7  Bbmaj7  Bb D F A"}},
  };
  for (const Case& c : cases) {
    const test::CommandRun out = Command(RunChordsCommand, c.args);
    ASSERT_EQ(out.Status, 0) << out.Err;
    EXPECT_EQ(LinesOf(out.Out), c.lines) << c.args[0] << " " << c.args[1];
  }
  const test::CommandRun boxes = Command(RunChordsCommand, {"c", "major", "--svg"});
  // Seven triads and seven seventh chords make the 14 boxes.
  EXPECT_EQ(Count(boxes.Out, "<g class=\"box\">"), 14U);
}

// Runs sheets of one to three charts and checks how many were placed, the paper's size, and that
// quoted values inside a chart's words arrive whole.
TEST(SheetCommand, AsManyChartsAsAskedOnThePageAsked) {
  struct Case {
    std::vector<std::string> args;
    std::size_t charts;
    std::string size;
  };
  // A chart may start with the word print or leave it out. Without --page the paper is A4, 210 by
  // 297 mm; letter is 215.9 by 279.4 mm, which is 8.5 by 11 inches.
  const std::vector<Case> cases = {
      {{"chord e 7"}, 1, "width=\"210mm\" height=\"297mm\""},
      {{"key a minor-pentatonic --from 5 --to 8", "chord e 7", "shapes am --limit 3"},
       3,
       "width=\"210mm\" height=\"297mm\""},
      {{"print key c", "chords c major", "--page", "letter", "--columns", "1"},
       2,
       "width=\"215.9mm\" height=\"279.4mm\""},
      // A chart's words as a shell reads them.
      {{"key a --tuning \"D A D G B E\"", "shapes c --tuning 'D A D G B E' --limit 2",
        "chord \"e\" '7'"},
       3,
       "width=\"210mm\" height=\"297mm\""},
      {{"progression bb major ii7 V7 Imaj7", "key bb major"},
       2,
       "width=\"210mm\" height=\"297mm\""},
  };
  for (const Case& c : cases) {
    const test::CommandRun out = Command(RunSheetCommand, c.args);
    ASSERT_EQ(out.Status, 0) << out.Err;
    // The page is itself an svg element with one nested svg for each chart, hence the one added.
    EXPECT_EQ(Count(out.Out, "<svg "), c.charts + 1) << c.args[0];
    EXPECT_NE(out.Out.find(c.size), std::string::npos) << c.args[0];
    if (c.args[0].starts_with("progression")) {
      // Three chords in the progression give three boxes, and the key chart beside it adds none.
      // In Bb major the ii7 is Cm7, the label looked for next.
      EXPECT_EQ(Count(out.Out, "<g class=\"box\">"), 3U);
      EXPECT_NE(out.Out.find(">ii7  Cm7<"), std::string::npos);
    }
  }
  // The title shows the tuning that was in fact used, which proves that the quoted text reached
  // the option as one value and not as six words.
  const std::string quoted = Command(RunSheetCommand, {"key a --tuning \"D A D G B E\""}).Out;
  EXPECT_NE(quoted.find("<title>Key: A Major, Tuning: D A D G B E</title>"), std::string::npos);
  const std::string boxes = Command(RunSheetCommand, {"shapes c --tuning 'D A D G B E'"}).Out;
  // The closing tag is left out of the search because a picture that its default number cuts short
  // adds the counts drawn and left out at that place.
  EXPECT_NE(boxes.find("<title>Shapes of C (C E G), tuning D A D G B E"), std::string::npos);
}

// Compares the same two charts with and without --quiz: a neck and a row of boxes. The circles
// must stay as many as before, and the roots must stay marked.
TEST(SheetCommand, AQuizEmptiesEveryCircleButTheRoot) {
  const test::CommandRun plain = Command(RunSheetCommand, {"chord e 7", "shapes am --limit 2"});
  const test::CommandRun quiz =
      Command(RunSheetCommand, {"chord e 7", "shapes am --limit 2", "--quiz"});
  ASSERT_EQ(quiz.Status, 0) << quiz.Err;
  // The searched text stops before the closing quote of the class, so it matches "note tonic",
  // "note hollow" and the other note classes alike and counts them together.
  EXPECT_EQ(Count(plain.Out, "<circle class=\"note"), Count(quiz.Out, "<circle class=\"note"));
  EXPECT_EQ(Count(quiz.Out, "class=\"note tonic\""), Count(plain.Out, "class=\"note tonic\""));
  // Only the roots keep a fill and a label; every other circle is hollow.
  EXPECT_EQ(Count(quiz.Out, "<circle class=\"note hollow\""),
            Count(quiz.Out, "<circle class=\"note") - Count(quiz.Out, "class=\"note tonic\""));
  // The neck is run alone so that empty labels can be matched with hollow circles one to one,
  // without the boxes of the other chart in the count.
  const test::CommandRun neck = Command(RunSheetCommand, {"chord e 7", "--quiz"});
  EXPECT_EQ(Count(neck.Out, "\"></text>"), Count(neck.Out, "<circle class=\"note hollow\""));
  // Two zeros would satisfy the equality above, so some hollow circle has to exist.
  EXPECT_GT(Count(neck.Out, "<circle class=\"note hollow\""), 0U);
}

// A chart as a page places it: its own width in its pixels, and the place in
// the page's tenths of a millimetre.
struct PlacedChart {
  // Width divided by Own is the chart's scale in tenths of a millimetre a pixel, the figure that
  // the layout checks rest on.
  double Own, X, Y, Width, Height;
};

// Reads the number that starts right after name and ends at the next quote or blank, so viewBox="0
// 0 640 300" with the name viewBox="0 0 gives 640. The name has to include the opening quote and
// has to occur in the text, since the result of find is used without a check.
double NumberAfter(std::string_view text, std::string_view name) {
  const std::size_t at = text.find(name) + name.size();
  return std::stod(std::string(text.substr(at, text.find_first_of("\" ", at) - at)));
}

std::vector<PlacedChart> ChartsOf(std::string_view page) {
  std::vector<PlacedChart> charts;
  // The first svg tag is the page, so the search starts behind it; a page without nested charts
  // gives an empty list.
  for (std::size_t at = page.find("<svg ", page.find("<svg ") + 1); at != std::string_view::npos;
       at = page.find("<svg ", at + 1)) {
    // Cutting out the opening tag keeps the attribute searches from running on into the shapes
    // drawn inside the chart.
    const std::string_view tag = page.substr(at, page.find('>', at) - at);
    // The blank before x, y, width and height matters: without it x=" would match the end of
    // viewBox=" and read its leading 0 as the position.
    charts.push_back({NumberAfter(tag, "viewBox=\"0 0 "), NumberAfter(tag, " x=\""),
                      NumberAfter(tag, " y=\""), NumberAfter(tag, " width=\""),
                      NumberAfter(tag, " height=\"")});
  }
  return charts;
}

// The least font-size any text of the page's charts is given, in their pixels.
double SmallestType(std::string_view page) {
  // Starts far above a real font size; text that has no font-size attribute returns this value
  // unchanged.
  double least = 1e9;
  for (std::size_t at = page.find("font-size=\""); at != std::string_view::npos;
       at = page.find("font-size=\"", at + 1)) {
    least = std::min(least, NumberAfter(page.substr(at), "font-size=\""));
  }
  return least;
}

// Every chart at one scale, the smallest text printing at 6 points or more
// (a point is 254/72 tenths of a millimetre), within the page's margins, as
// large as the page lets them be; a page rule of the paper's size.
TEST(SheetCommand, OneScaleTheSmallestTextReadableOnPaperAndThePageFilled) {
  struct Case {
    std::vector<std::string> args;
    double width, height;  // the paper's, in tenths of a millimetre
  };
  // Six equal charts in four columns make a row that is not full. The options are appended
  // afterwards because they belong to the sheet and not to a chart.
  std::vector<std::string> six(6, "key a minor --from 5 --to 8");
  six.emplace_back("--columns");
  six.emplace_back("4");
  // The cases mix one chart with several, wide necks with small boxes and A4 with letter, so that
  // at times the width, at times the height and at times the upper size bound may decide the
  // scale.
  const std::vector<Case> cases = {
      {{"key a minor-pentatonic --from 5 --to 8", "chord e 7", "shapes am --limit 3",
        "chords c major", "--quiz"},
       2100,
       2970},
      {{"key e minor --frets 24", "--page", "letter", "--columns", "1"}, 2159, 2794},
      {six, 2100, 2970},
      {{"shapes c --limit 2"}, 2100, 2970},
      {{"chords c major --tuning ukulele", "key c --tuning 8-string --frets 15"}, 2100, 2970},
  };
  // 100 tenths is a margin of 10 mm, which leaves 1900 by 2770 tenths on A4.
  constexpr double Margin = 100;
  constexpr double TenthsPerPoint = 254.0 / 72;
  // There are 96 CSS pixels and 72 points to an inch of 254 tenths of a millimetre, so a pixel is
  // about 2.65 tenths and a point about 3.53.
  constexpr double TenthsPerPixel = 254.0 / 96;
  for (const Case& c : cases) {
    const test::CommandRun out = Command(RunSheetCommand, c.args);
    ASSERT_EQ(out.Status, 0) << c.args[0] << ": " << out.Err;
    const std::vector<PlacedChart> charts = ChartsOf(out.Out);
    ASSERT_FALSE(charts.empty());
    // A chart 950 pixels wide that is placed 1900 wide has scale 2. Its 11 pixel text then prints
    // 22 tenths high, just over the 21.17 that 6 points come to.
    const double scale = charts[0].Width / charts[0].Own;  // tenths of a millimetre a pixel
    // These grow into the box around the charts: left starts high and falls, while right and
    // bottom start at 0 and rise.
    double right = 0, bottom = 0, left = 1e9;
    for (const PlacedChart& chart : charts) {
      // The allowance of one part in 500 absorbs the rounding of the numbers written in the SVG; a
      // chart scaled by itself would miss by more. The margin checks below allow a tenth for the
      // same reason.
      EXPECT_NEAR(chart.Width / chart.Own, scale, scale / 500) << c.args[0];
      EXPECT_GE(chart.X, Margin - 0.1) << c.args[0];
      EXPECT_GE(chart.Y, Margin - 0.1) << c.args[0];
      EXPECT_LE(chart.X + chart.Width, c.width - Margin + 0.1) << c.args[0];
      EXPECT_LE(chart.Y + chart.Height, c.height - Margin + 0.1) << c.args[0];
      left = std::min(left, chart.X);
      right = std::max(right, chart.X + chart.Width);
      bottom = std::max(bottom, chart.Y + chart.Height);
    }
    // One scale for the whole page, checked in the loop above, is what allows the smallest text of
    // all the charts to be multiplied by a single number.
    EXPECT_GE(SmallestType(out.Out) * scale, 6 * TenthsPerPoint - 0.01) << c.args[0];
    // As large as they can be: across the page, down it, or twice their size.
    const bool filled = right - left >= 0.95 * (c.width - 2 * Margin) ||
                        bottom - Margin >= 0.95 * (c.height - 2 * Margin) ||
                        scale >= 2 * TenthsPerPixel - 0.01;
    // One of three conditions is enough. On A4 the charts must span at least 1805 of the 1900
    // tenths across, or reach 2631.5 of the 2770 down, or be drawn at twice their natural size,
    // about 5.29 tenths a pixel. The message prints the scale as a multiple of the natural size.
    EXPECT_TRUE(filled) << c.args[0] << ": " << right - left << " across, " << bottom - Margin
                        << " down at " << scale / TenthsPerPixel;
    // Writes the width as the page rule does, without needless zeros: 2100 becomes "210.000000",
    // loses its zeros back to the point and then the point itself, giving 210mm; 2159 gives
    // 215.9mm. The erase stops at the point, so the zero of 210 stays.
    const std::string mm = [](double tenths) {
      std::string n = std::to_string(tenths / 10);
      n.erase(n.find_last_not_of('0') + 1);
      if (n.back() == '.') n.pop_back();
      return n + "mm";
    }(c.width);
    EXPECT_NE(out.Out.find("<style>@page { size: " + mm + " "), std::string::npos) << c.args[0];
    EXPECT_NE(out.Out.find("; margin: 0 }</style>"), std::string::npos) << c.args[0];
  }
}

// Charts that need more than one page at the least readable scale, or one
// taller than a page: refused as one SVG with the reason and the way out.
TEST(SheetCommand, MorePagesThanOneAreRefusedAsOneSvg) {
  // 24 is the largest number of charts the sheet command takes, so the refusal has to come from
  // the pages needed and not from the count.
  const std::vector<std::string> many(24, "key a minor");
  const test::CommandRun out = Command(RunSheetCommand, many);
  EXPECT_EQ(out.Status, 2);
  EXPECT_EQ(out.Out, "");
  // An rfind from position 0 can match only at the start, which makes this a prefix test. The
  // number of pages is left out of both searched texts, so a change of layout that alters it does
  // not break the test.
  EXPECT_EQ(out.Err.rfind("korvu sheet: the charts take ", 0), 0U) << out.Err;
  EXPECT_NE(out.Err.find(" pages with their smallest text at 6 pt; --pdf draws them all"),
            std::string::npos)
      << out.Err;
  // A single chart that does not fit gets its own message: more pages would not help it, so the
  // advice is to draw fewer shapes.
  const test::CommandRun tall = Command(RunSheetCommand, {"shapes c --limit 200 --inversions"});
  EXPECT_EQ(tall.Status, 2);
  EXPECT_NE(tall.Err.find("is taller than a page with its smallest text at 6 pt; give it fewer "
                          "shapes with --limit"),
            std::string::npos)
      << tall.Err;
}

// --colour degree in the boxes: each dot's class the role of its tone's
// degree, the number from the letters of the chord's root and the dot's name;
// a legend of the roles the dots have. Without a picture it is refused.
TEST(ShapesCommand, DotsColouredByDegreeWithALegend) {
  // The letters in order from C, so that the distance between two of them is the degree less one,
  // whatever accidentals the notes carry.
  constexpr std::string_view Letters = "CDEFGAB";
  // Indexed by that distance: 0 is the root, 2 the third, 4 the fifth and 6 the seventh. The
  // second, fourth and sixth steps share one role, which is where a ninth falls.
  constexpr std::array<std::string_view, 7> Roles = {"note tonic",  "note other", "note third",
                                                     "note other",  "note fifth", "note other",
                                                     "note seventh"};
  struct Case {
    std::vector<std::string> args;
    char root;
    std::size_t legend;
  };
  // The last number is how many different roles the chord's tones have. C7 has root, third, fifth
  // and seventh, so 4; Am9 adds B as its ninth in the role "note other", so 5; a plain triad has
  // 3. --names is needed because the check reads the letter in the dot.
  const Case cases[] = {
      {{"c", "7", "--names", "--limit", "4"}, 'C', 4},
      {{"a", "m9", "--names", "--limit", "3", "--tuning", "7-string"}, 'A', 5},
      {{"f#", "--names", "--limit", "2"}, 'F', 3},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // The shared options go in at the end, which leaves the chord's words in front and c.args
    // unchanged for the messages.
    args.insert(args.end(), {"--svg", "--colour", "degree"});
    const test::CommandRun out = Command(RunShapesCommand, args);
    ASSERT_EQ(out.Status, 0) << out.Err;
    std::size_t dots = 0;
    // The legend's circles have the class "key", so this search passes over them and visits just
    // the dots in the boxes.
    for (std::size_t at = out.Out.find("<circle class=\"note"); at != std::string::npos;
         at = out.Out.find("<circle class=\"note", at + 1), ++dots) {
      const std::size_t cls = out.Out.find('"', at) + 1;
      const std::string role = out.Out.substr(cls, out.Out.find('"', cls) - cls);
      // The label is the text element that follows its circle. The last > before its closing tag
      // ends the opening tag, so the next character is the note's letter; a sharp or flat behind
      // it is not read.
      const std::size_t end = out.Out.find("</text>", at);
      const char name = out.Out[out.Out.rfind('>', end) + 1];
      // Adding 7 before subtracting keeps the unsigned value from wrapping below zero. For root A
      // and a dot C it is (0 + 7 - 5) % 7 = 2, the third; for root F# and a dot A# it is (5 + 7 -
      // 3) % 7 = 2 as well.
      const auto step = (Letters.find(name) + 7 - Letters.find(c.root)) % 7;
      EXPECT_EQ(role, Roles[step]) << c.args[0] << " " << name;
    }
    // Without this, a picture with no dots would pass, because the loop would not run.
    EXPECT_GT(dots, 0U);
    EXPECT_EQ(Count(out.Out, "<circle class=\"key\""), c.legend) << c.args[0];
  }
  EXPECT_EQ(Count(Command(RunChordsCommand, {"c", "major", "--svg", "--colour", "degree"}).Out,
                  "<circle class=\"key\""),
            4U)
      << "the triads' roles and the sevenths'";
  // Status 2 is that of a wrong command line. The first two lack --svg; the third has it but names
  // a colouring that does not exist.
  EXPECT_EQ(Command(RunShapesCommand, {"c", "--colour", "degree"}).Status, 2);
  EXPECT_EQ(Command(RunChordsCommand, {"c", "major", "--colour", "degree"}).Status, 2);
  EXPECT_EQ(Command(RunShapesCommand, {"c", "--svg", "--colour", "rainbow"}).Status, 2);
}

// Every command answers --help and -h wherever an option may stand, with its
// own usage and nothing else: the words after it are not read.
TEST(ChordCommands, HelpOfEachCommand) {
  struct Case {
    Runner runner;
    // A pointer to the command's usage function, so the expected text comes from the function
    // itself and a new option needs no change here.
    std::string (*usage)();
    std::string firstLine;
  };
  const Case cases[] = {
      {RunPrintCommand, PrintUsage, "Usage: korvu print [VIEW] [OPTIONS]"},
      {RunShapesCommand, ShapesUsage, "Usage: korvu shapes CHORD [OPTIONS]"},
      {RunNameCommand, NameUsage, "Usage: korvu name NOTE... | SHAPE [OPTIONS]"},
      {RunChordsCommand, ChordsUsage, "Usage: korvu chords TONIC [SCALE] [OPTIONS]"},
      {RunSheetCommand, SheetUsage, "Usage: korvu sheet CHART... [OPTIONS]"},
  };
  // The last placing has an unknown option after -h, which must not be reached. Words in front of
  // the request do not prevent it either: 7 is no note, yet name answers its usage. An unknown
  // option in front does prevent it, as the last of the wrong command lines shows.
  const std::vector<std::vector<std::string>> placings = {
      {"--help"}, {"-h"}, {"c", "7", "--help"}, {"-h", "nonsense", "--bogus"}};
  for (const Case& c : cases) {
    for (const std::vector<std::string>& args : placings) {
      const test::CommandRun out = Command(c.runner, args);
      EXPECT_EQ(out.Status, 0) << c.firstLine << " / " << args[0] << ": " << out.Err;
      EXPECT_EQ(out.Err, "") << c.firstLine;
      EXPECT_EQ(out.Out, c.usage()) << c.firstLine << " / " << args[0];
      // The usage function alone could not show that a command was given another's text, so the
      // first line is also compared with a literal.
      EXPECT_EQ(LinesOf(out.Out).at(0), c.firstLine);
    }
  }
}

// Every wrong command line: status 2, one line naming the command, nothing on
// standard output.
TEST(ChordCommands, WrongCommandLines) {
  struct Case {
    Runner runner;
    std::vector<std::string> args;
    // The beginning of the error line, not necessarily the whole of it, so long messages can be
    // given up to the part that matters.
    std::string message;
  };
  // Several cases stand just outside a limit: --span 2 and 7 around 3 to 6, --limit 0 and 1000
  // around 1 to 999, --frets 25 and --capo 13. With the capo at 12, the 24 frets leave 12 above
  // it, so a shape with fret 13 is refused, while the naming test accepts one that reaches 12. A
  // fault inside a chart is reported by sheet with the chart's number, counted from 1, and usually
  // its words.
  const std::vector<Case> cases = {
      {RunShapesCommand, {}, "korvu shapes: a chord is needed"},
      // The voicings, the forms and the mirror.
      {RunShapesCommand,
       {"c", "--strings", "7-1"},
       "korvu shapes: --strings 7-1: the tuning E A D G B E has 6 strings"},
      {RunShapesCommand,
       {"c", "--strings", "4"},
       "korvu shapes: --strings takes two strings such as 4-1"},
      {RunShapesCommand, {"cmaj7", "--drop", "4"}, "korvu shapes: --drop takes 2 or 3, not '4'"},
      {RunShapesCommand,
       {"c", "--drop", "2"},
       "korvu shapes: --drop 2 takes a chord of four tones, not C"},
      {RunShapesCommand,
       {"c", "--form", "H"},
       "korvu shapes: --form takes C, A, G, E or D, not 'H'"},
      {RunShapesCommand,
       {"cmaj7", "--form", "E"},
       "korvu shapes: --form E: Cmaj7 has no CAGED forms"},
      {RunShapesCommand,
       {"c", "--form", "E", "--tuning", "drop-d"},
       "korvu shapes: --form E: the tuning D A D G B E has no CAGED forms"},
      {RunShapesCommand,
       {"c7", "--triads"},
       "korvu shapes: --triads takes a chord of three tones, not C7"},
      {RunShapesCommand,
       {"csus4", "--shell"},
       "korvu shapes: --shell takes a chord with a third and a seventh or a sixth, not Csus4"},
      {RunShapesCommand,
       {"c", "--rootless"},
       "korvu shapes: --rootless takes a chord of four tones or more, not C"},
      {RunShapesCommand,
       {"c", "--triads", "--shell"},
       "korvu shapes: --triads and --shell both choose the voicing; choose one"},
      {RunShapesCommand,
       {"c", "--left-hand"},
       "korvu shapes: --left-hand mirrors the boxes: it needs --svg"},
      {RunChordsCommand,
       {"c", "--left-hand"},
       "korvu chords: --left-hand mirrors the boxes: it needs --svg"},
      {RunShapesCommand, {"h"}, "korvu shapes: 'h' is no chord: a root and a type"},
      {RunShapesCommand, {"C/D"}, "korvu shapes: 'C/D' is no chord: its bass D is no tone of C"},
      {RunShapesCommand, {"c e\""}, "korvu shapes: 'c e\"': a double quote is left open"},
      {RunNameCommand, {"c 'e g"}, "korvu name: 'c 'e g': a single quote is left open"},
      {RunChordsCommand, {"c", "\"major"}, "korvu chords: '\"major': a double quote is left open"},
      {RunShapesCommand, {"c", "nonsense"}, "korvu shapes: unknown chord type 'nonsense'"},
      {RunShapesCommand,
       {"c", "--span", "7"},
       "korvu shapes: --span takes a number of frets from 3 to 6, not '7'"},
      {RunShapesCommand, {"c", "--span", "2"}, "korvu shapes: --span takes"},
      {RunShapesCommand, {"c", "--limit", "0"}, "korvu shapes: --limit takes"},
      {RunShapesCommand,
       {"c", "--limit", "1000"},
       "korvu shapes: --limit takes a number of shapes from 1 to 999, not '1000'"},
      {RunShapesCommand, {"c", "--limit"}, "korvu shapes: --limit needs a value"},
      {RunShapesCommand, {"c", "--svg", "--svg"}, "korvu shapes: --svg is given twice"},
      {RunShapesCommand, {"c", "--svg=1"}, "korvu shapes: --svg takes no value"},
      {RunShapesCommand, {"c", "--degrees", "--names"}, "korvu shapes: --degrees and --names"},
      {RunShapesCommand, {"c", "--bogus"}, "korvu shapes: unknown option '--bogus'"},
      {RunShapesCommand, {"c", "--tuning", "E A D"}, "korvu shapes: --tuning takes"},
      {RunShapesCommand, {"c", "--tuning", "E A D G B E A D G"}, "korvu shapes: --tuning takes"},
      {RunShapesCommand,
       {"c", "--tuning", "lute"},
       "korvu shapes: --tuning takes a tuning's name (standard"},
      {RunShapesCommand, {"c", "--tuning", "E A D G B H"}, "korvu shapes: --tuning: 'H'"},
      {RunShapesCommand, {"c", "--frets", "25"}, "korvu shapes: --frets takes a fret from 1 to 24"},
      {RunShapesCommand,
       {"c", "--from", "9", "--to", "5"},
       "korvu shapes: --from 9 lies above --to 5"},
      {RunShapesCommand, {"c", "--to", "20"}, "korvu shapes: --to 20 lies beyond the last fret"},
      {RunShapesCommand, {"c", "--capo", "13"}, "korvu shapes: --capo takes a fret from 1 to 12"},
      {RunShapesCommand,
       {"c", "--capo", "12", "--frets", "15"},
       "korvu shapes: --capo 12 leaves 12"},
      {RunNameCommand, {}, "korvu name: name needs notes"},
      {RunNameCommand, {"c", "h"}, "korvu name: 'h' is no note"},
      {RunNameCommand,
       {"x3201"},
       "korvu name: 'x3201' is no note (a letter A to G, then b, bb, #, ## or x) or shape "
       "(x32010, x-10-12-12-12-10) for the 6 strings"},
      {RunNameCommand, {"x32010", "--tuning", "bass"}, "korvu name: 'x32010' is no note"},
      {RunNameCommand, {"xxxxxx"}, "korvu name: 'xxxxxx' sounds no string"},
      {RunNameCommand, {"c", "e", "--capo"}, "korvu name: --capo needs a value"},
      {RunNameCommand,
       {"24-24-24-24-24-24", "--capo", "12"},
       "korvu name: --capo 12 leaves 12 frets above it, not 24 ('24-24-24-24-24-24')"},
      {RunNameCommand,
       {"x-13-12-10-11-10", "--capo=12"},
       "korvu name: --capo 12 leaves 12 frets above it, not 13"},
      {RunChordsCommand, {}, "korvu chords: chords needs a key"},
      {RunChordsCommand, {"h", "major"}, "korvu chords: tonic 'h' is not a note name"},
      {RunChordsCommand,
       {"c", "blues"},
       "korvu chords: chords are built on a scale of seven notes, not 'blues'"},
      {RunChordsCommand, {"c", "nonsense"}, "korvu chords: unknown scale type 'nonsense'"},
      {RunChordsCommand, {"c", "major", "--limit", "2"}, "korvu chords: unknown option '--limit'"},
      {RunChordsCommand,
       {"c", "major", "--quiz"},
       "korvu chords: --quiz empties the boxes' dots: it needs --svg"},
      {RunShapesCommand,
       {"c", "--quiz"},
       "korvu shapes: --quiz empties the boxes' dots: it needs --svg"},
      {RunShapesCommand,
       {"c", "--names"},
       "korvu shapes: --names puts the notes' names in the boxes' dots: it needs --svg"},
      {RunShapesCommand,
       {"c", "--degrees", "--limit", "3"},
       "korvu shapes: --degrees puts the degrees in the boxes' dots: it needs --svg"},
      {RunSheetCommand, {}, "korvu sheet: sheet takes 1 to 24 charts"},
      {RunSheetCommand,
       {"chord e", "--columns", "5"},
       "korvu sheet: --columns takes a number from 1 to 4, not '5'"},
      {RunSheetCommand,
       {"chord e", "--page", "a3"},
       "korvu sheet: --page takes a4 or letter, not 'a3'"},
      {RunSheetCommand, {"chord e", " "}, "korvu sheet: chart 2 is empty"},
      {RunSheetCommand,
       {"key a --tuning \"D A D G B E"},
       "korvu sheet: chart 1 ('key a --tuning \"D A D G B E'): a double quote is left open"},
      {RunSheetCommand,
       {"chord e", "shapes c --tuning 'D A"},
       "korvu sheet: chart 2 ('shapes c --tuning 'D A'): a single quote is left open"},
      {RunShapesCommand,
       {"c", "--tuning", "D A D \"G B E"},
       "korvu shapes: --tuning 'D A D \"G B E': a double quote is left open"},
      {RunSheetCommand, {"shapes h"}, "korvu sheet: chart 1 ('shapes h'): 'h' is no chord:"},
      {RunSheetCommand,
       {"chords c blues"},
       "korvu sheet: chart 1 ('chords c blues'): chords are built"},
      {RunSheetCommand,
       {"key c --indent 2"},
       "korvu sheet: chart 1 ('key c --indent 2'): --indent is for the text"},
      {RunSheetCommand,
       {"shapes c --help"},
       "korvu sheet: chart 1 ('shapes c --help') asks for help, which is no chart"},
      {RunSheetCommand, {"chord e", "key a -h"}, "korvu sheet: chart 2 ('key a -h') asks for help"},
      {RunShapesCommand, {"c", "--bogus", "--help"}, "korvu shapes: unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    const test::CommandRun out = Command(c.runner, c.args);
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(out.Status, 2) << c.message;
    EXPECT_EQ(out.Out, "") << c.message;
    // An rfind from position 0 tests that the error begins with the message, so the command's name
    // has to come first.
    EXPECT_EQ(out.Err.rfind(c.message, 0), 0U) << out.Err;
    // One newline in total means a single line: no usage text or second error may follow it.
    EXPECT_EQ(std::count(out.Err.begin(), out.Err.end(), '\n'), 1) << out.Err;
  }
}

}  // namespace
}  // namespace korvu
