#include "commands/print_command.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fretboard/report_golden.h"
#include "print_support.h"

namespace korvu::test {
namespace {

// Both texts line by line, so that a failure names the first line that differs.
void ExpectSameLines(std::string_view expected, std::string_view actual, const std::string& what) {
  const std::vector<std::string> want = LinesOf(expected);
  const std::vector<std::string> got = LinesOf(actual);
  EXPECT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size() && i < got.size(); ++i) {
    EXPECT_EQ(got[i], want[i]) << what << ", line " << i + 1;
  }
  EXPECT_EQ(actual, expected) << what;
}

std::string Indented(std::string_view text, int blanks) {
  std::string out;
  for (const std::string& line : LinesOf(text)) {
    if (!line.empty()) out.append(static_cast<std::size_t>(blanks), ' ');
    out += line + "\n";
  }
  return out;
}

struct SameChart {
  Args Print;
  std::string_view Keys;  // from the first screen to the menu that saves the chart
  int Indent = 0;
};

TEST(PrintCommand, TextIsTheDiskReportTheMenusSave) {
  const SameChart cases[] = {
      // The chromatic scale in both spellings.
      {{}, ""},
      {{"--sharps"}, "5"},
      {{"--flats"}, ""},
      // A key of each type; names in any case, respelled as the Key menu respells them
      // when a table's spelling is asked for (by the key's own otherwise).
      {{"key", "c", "--flats"}, "2"},
      {{"key", "Ab", "minor", "--flats"}, "2ab2"},
      {{"key", "f#", "harmonic", "--flats"}, "2f#3"},
      {{"key", "BB", "Minor (Melodic)", "--sharps"}, "52bb4"},
      {{"key", "e", "blues", "--flats"}, "2e 5"},
      {{"key", "c#", "major key", "--flats"}, "2c#1"},
      {{"key", "b#", "natural", "minor", "--flats"}, "2b#2"},
      {{"key", "g", "Natural Minor", "--sharps"}, "52g 2"},
      // Chords of both chord menus.
      {{"chord", "g", "7", "--flats"}, "3g 3"},
      {{"chord", "c", "m", "--flats"}, "3c 2"},
      {{"chord", "a", "aug", "--flats"}, "3a 9"},
      {{"chord", "eb", "dim7", "--flats"}, "3eb8"},
      {{"chord", "d", "maj7", "--sharps"}, "53d 6"},
      {{"chord", "Bb", "9", "--flats"}, "3bbM2"},
      {{"chord", "f#", "7b5", "--sharps"}, "53f#M3"},
      {{"chord", "d", "Augmented 7th", "--flats"}, "3d M1"},
      {{"chord", "e", "minor", "6th", "--flats"}, "3e 7"},
      {{"chord", "fb", "--flats"}, "3fb"},
      // Free sets, in the order given, respelled as the Notes menu respells them;
      // none, as the Notes menu shows a set it has cleared.
      {{"notes"}, "4"},
      {{"notes"}, "4c -"},
      {{"notes", "c", "e", "g#"}, "4c e g#"},
      {{"notes", "E G B D"}, "4e g b d "},
      {{"notes", "a#", "C", "--sharps"}, "54a#c "},
      // Other tunings.
      {{"key", "g", "--tuning", "D A D G B E", "--flats"}, "16d R2g "},
      {{"--tuning=Eb Ab Db Gb Bb Eb"}, "11eb2bb3gb4db5ab6eb"},
      {{"--tuning", "eb ab db gb bb eb", "--sharps"}, "511eb2bb3gb4db5ab6eb"},
      {{"chord", "e", "m", "--left-hand", "--flats"}, "18R3e 2"},
      // Every spelling of a note and of a tuning the other commands take.
      {{"notes", "Cx", "e", "g"}, "4d e g "},
      {{"--tuning", "Ebb A D G B E"}, "16d R"},
      {{"--tuning", "DADGBE"}, "16d R"},
      {{"key", "g", "--tuning", "dadgbe", "--flats"}, "16d R2g "},
      // The indent, before every non-empty line.
      {{"key", "c", "--indent", "4", "--flats"}, "2", 4},
      {{"--indent=24", "--sharps"}, "5", 24},
      {{"notes", "c", "--indent", "0"}, "4c ", 0},
  };
  for (const SameChart& c : cases) {
    const CommandRun outcome = RunPrint(c.Print);
    EXPECT_EQ(outcome.Status, 0) << Describe(c.Print);
    EXPECT_EQ(outcome.Err, "") << Describe(c.Print);
    ExpectSameLines(Indented(SavedByMenus(c.Keys), c.Indent), outcome.Out, Describe(c.Print));
  }
}

// What has a key is spelled as typed, by the key, whatever the settings
// file spells; the chromatic scale and free notes keep its spelling.
TEST(PrintCommand, SpelledAsTyped) {
  struct Case {
    Args Print;
    std::string_view Line;  // a line of the text, from its start
  };
  const Case cases[] = {
      {{"chord", "F#m7b5"}, "Notes:     F#A C E"},
      {{"chord", "F#m7b5"}, "Chord:     F# Half-Diminished 7th"},
      {{"key", "d", "major"}, "Notes:     D E F#G A B C#"},
      {{"key", "ab", "minor"}, "Notes:     AbBbCbDbEbFbGb"},
      {{"formula", "c#", "1", "3", "5"}, "Notes:     C#E#G#"},
      {{"notes", "c#", "e", "g#", "--root", "db"}, "Notes:     C#E G#"},
      // A table asked for.
      {{"chord", "F#m7b5", "--flats"}, "Notes:     GbA C E"},
      {{"key", "d", "major", "--flats"}, "Notes:     D E GbG A B Db"},
      // Nothing has a key: the settings file's flats.
      {{"notes", "c#", "e"}, "Notes:     DbE"},
      {{}, "Notes:     A BbB C DbD EbE F GbG Ab"},
  };
  for (const Case& c : cases) {
    const CommandRun out = RunPrint(c.Print);
    ASSERT_EQ(out.Status, 0) << Describe(c.Print) << out.Err;
    bool found = false;
    for (const std::string& line : LinesOf(out.Out)) found = found || line.starts_with(c.Line);
    EXPECT_TRUE(found) << Describe(c.Print) << ":\n" << out.Out;
  }
  EXPECT_NE(RunPrint({"chord", "F#m7b5", "--svg"})
                .Out.find("<title>Chord: F# Half-Diminished 7th, Tuning: E A D G B E</title>"),
            std::string::npos);
}

TEST(PrintCommand, WithoutSettingsTheDefaultsHold) {
  EXPECT_EQ(RunPrint({}).Out, std::string(ChromaticDiskReport));
  EXPECT_EQ(RunPrint({"key", "C"}).Out, std::string(CMajorDiskReport));
}

// Start-up reads the settings file; print reads it the same way, damaged or not,
// and leaves it as it was.
TEST(PrintCommand, ReadsTheSettingsFileAsStartUpDoes) {
  struct Case {
    const char* what;
    std::string_view settings;
  };
  const Case cases[] = {
      {"sharps and a drop D tuning",
       "E B G D A D \r\nFALSE\r\nG#\r\nBlues\r\nC#\r\nMinor 7th\r\nC#F#\r\n    \r\n"},
      {"flats and a lowered tuning",
       "EbBbGbDbAbEb\r\nTRUE\r\nC \r\nMajor\r\nC \r\nMajor\r\n\r\n\r\n"},
      {"an empty file", ""},
      {"line feeds for line ends", "D A D G B E \nTRUE\nC \n"},
      {"names of no spelling and the other spelling", "X!B G D A Bb\r\nFALSE\r\nH \r\n"},
      {"lower-case true", "E B G D A E \r\ntrue\r\n"},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.dir.Write("KORVU.DAT", c.settings);
    rig.Run("SD\r");
    const CommandRun outcome = RunPrint({}, rig.dir);
    EXPECT_EQ(outcome.Status, 0) << c.what;
    EXPECT_EQ(outcome.Err, "") << c.what << ": a damaged file is never reported";
    ExpectSameLines(WithLf(rig.dir.Read("DEFAULT.NAM")), outcome.Out, c.what);
    EXPECT_EQ(rig.dir.Read("KORVU.DAT"), c.settings) << c.what;
  }
}

TEST(PrintCommand, ShowsTheTuningAndSpellingTheLastRunLeft) {
  Rig rig;
  ASSERT_EQ(rig.Run("516d RX"), 0);
  const std::string settings = rig.dir.Read("KORVU.DAT");
  const CommandRun chromatic = RunPrint({}, rig.dir);
  ExpectSameLines(SavedByMenus("516d R"), chromatic.Out, "the chart the user left");
  // The options override the file: its spelling and its tuning.
  const CommandRun overridden = RunPrint({"--flats", "--tuning", "E A D G B E"}, rig.dir);
  ExpectSameLines(ChromaticDiskReport, overridden.Out, "--flats and --tuning");
  EXPECT_EQ(rig.dir.Read("KORVU.DAT"), settings);
}

TEST(PrintCommand, NeverWritesASettingsFile) {
  const ScratchDir dir;
  EXPECT_EQ(RunPrint({"chord", "g", "7"}, dir).Status, 0);
  EXPECT_FALSE(dir.Exists("KORVU.DAT"));
}

// A capo high on the neck shortens the default chart to the frets left above it,
// rather than drawing frets past the 24th or refusing a command line that asked
// for no number of frets.
TEST(PrintCommand, ADefaultNeckEndsAtTheNecksLastFretAboveACapo) {
  struct Case {
    Args args;
    int rows;
  };
  const Case cases[] = {
      {{"key", "c", "--capo", "7"}, 24 - 7},
      {{"key", "c", "--capo", "6"}, 18},
      {{"key", "c", "--capo", "12", "--svg"}, 12},
  };
  for (const Case& c : cases) {
    const CommandRun outcome = RunPrint(c.args);
    ASSERT_EQ(outcome.Status, 0) << Describe(c.args) << outcome.Err;
    if (c.args.back() == "--svg") continue;
    // A fret's row starts with its number, right-aligned in two columns.
    const auto row = [](int fret) { return (fret < 10 ? "\n " : "\n") + std::to_string(fret); };
    EXPECT_NE(outcome.Out.find(row(c.rows)), std::string::npos) << Describe(c.args);
    EXPECT_EQ(outcome.Out.find(row(c.rows + 1)), std::string::npos) << Describe(c.args);
  }
}

// A chord's form draws its region of the neck: the hand's four frets from
// the lowest fret of the moved open shape (C's A form x35553 from fret 3, its
// E form 8-10-10-9-8-8 from fret 8), the open strings with the C form.
TEST(PrintCommand, AFormDrawsItsRegionOfTheNeck) {
  struct Case {
    std::string_view form;
    int first;
  };
  const Case cases[] = {{"C", 1}, {"A", 3}, {"G", 5}, {"E", 8}, {"D", 10}};
  for (const Case& c : cases) {
    const Args args = {"chord", "c", "--form", std::string(c.form)};
    const CommandRun out = RunPrint(args);
    ASSERT_EQ(out.Status, 0) << Describe(args) << out.Err;
    std::vector<int> frets;
    for (const std::string& line : LinesOf(out.Out)) {
      const std::size_t digit = line.find_first_not_of(' ');
      if (digit != std::string::npos && digit < 2 && line[digit] >= '0' && line[digit] <= '9') {
        frets.push_back(std::stoi(line.substr(digit)));
      }
    }
    ASSERT_EQ(frets.size(), 4U) << Describe(args) << ":\n" << out.Out;
    EXPECT_EQ(frets.front(), c.first) << Describe(args);
    EXPECT_EQ(frets.back(), c.first + 3) << Describe(args);
  }
}

TEST(PrintCommand, BadCommandLines) {
  struct Case {
    Args args;
    std::string_view message;
  };
  const Case cases[] = {
      {{"scale", "c"},
       "korvu print: unknown view 'scale' (views: key, chord, notes, formula; none for the "
       "chromatic scale)"},
      {{"chromatic"}, "unknown view 'chromatic'"},
      {{"key"}, "key needs a tonic, a note name such as C, F# or Bb"},
      {{"chord"}, "a chord is needed: a root and a type (c 7) or a symbol (Cmaj7)"},
      {{"key", "H"}, "tonic 'H' is not a note name (a letter A to G, then b, bb, #, ## or x)"},
      {{"key", "c###"}, "tonic 'c###' is not a note name"},
      {{"chord", "x7"}, "'x7' is no chord: a root and a type"},
      {{"chord", "cb55"}, "'cb55' is no chord: a root and a type"},
      {{"chord", "Am", "7"}, "'Am 7' is no chord"},
      {{"key", "c", "dorianx"},
       "unknown scale type 'dorianx' (types: major, minor, harmonic, melodic, blues, "
       "major-pentatonic, minor-pentatonic,"},
      {{"key", "c", "minor", "extra"}, "unknown scale type 'minor extra'"},
      {{"chord", "c", "sus5"},
       "unknown chord type 'sus5' (types: major, minor, 7, m7, 6, maj7, m6, dim7, aug, aug7, 9, "
       "7b5, dim, m7b5,"},
      {{"chord", "c", "M7B5"}, "unknown chord type 'M7B5'"},
      {{"notes", "c", "d", "e", "f", "g", "a", "b", "c#", "d#", "f#", "g#", "a#", "c"},
       "notes takes at most twelve note names, not 13"},
      {{"notes", "c#", "db"}, "notes: 'db' is a note given already"},
      {{"notes", "c", "h"}, "notes: 'h' is not a note name"},
      {{"--tuning", "E A D"},
       "or 4 to 8 note names, the lowest string first, apart or in one word (\"E A D G B E\" or "
       "EADGBE), not 'E A D'"},
      {{"--tuning", "E A D G B E E E E"}, "not 'E A D G B E E E E'"},
      {{"--tuning", "banjo5"},
       "--tuning takes a tuning's name (standard, drop-d, double-drop-d, open-d, open-e, "
       "open-g, open-a, open-c, dadgad, half-step-down, full-step-down, bass, bass5, bass6, "
       "ukulele, baritone-ukulele, mandolin, tenor-banjo, 7-string, 8-string) or 4 to 8 note "
       "names"},
      {{"--tuning", "E A D Gxx"}, "--tuning: 'Gxx' is not a note name"},
      {{"--tuning", "E A D G B X"}, "--tuning: 'X' is not a note name"},
      {{"--tuning"}, "--tuning needs a value"},
      {{"--tuning", "E A D G B 'E"}, "--tuning 'E A D G B 'E': a single quote is left open"},
      {{"notes", "c e \"g"}, "notes: 'c e \"g': a double quote is left open"},
      {{"formula", "c", "1 '3"}, "formula: '1 '3': a single quote is left open"},
      {{"--tuning", "E A D G B E", "--left-hand"}, "--tuning and --left-hand both give the tuning"},
      {{"--indent", "25"}, "--indent takes a number of blanks from 0 to 24, not '25'"},
      {{"--indent", "-1"}, "not '-1'"},
      {{"--indent", "four"}, "not 'four'"},
      {{"--indent="}, "not ''"},
      {{"--sharps", "--flats"}, "--sharps and --flats both give the spelling; choose one"},
      {{"--sharps", "--sharps"}, "--sharps is given twice"},
      {{"--svg=yes"}, "--svg takes no value"},
      {{"--color"},
       "unknown option '--color' (options: --tuning, --left-hand, --sharps, --flats, --spell, "
       "--indent, --svg, --midi, --tempo, --degrees, --frets, --from, --to, --capo, --root, "
       "--chord, --form, --pdf, --png, --dpi, --colour, --help)"},
      {{"-s"}, "unknown option '-s'"},
      {{"key", "\x1b[2J\x9b"}, "tonic '\\x1b[2J\\x9b' is not a note name"},
      {{"notes", "c", "\r"}, "notes: '\\x0d' is not a note name"},
      {{"--degrees"}, "--degrees needs a key or a chord view"},
      {{"--svg", "--degrees"}, "--degrees needs a key or a chord view"},
      {{"notes", "c", "--svg", "--degrees"}, "--degrees needs a key or a chord view"},
      {{"key", "c", "--svg", "--indent", "2"}, "--indent is for the text output, not --svg"},
      // The neck shown.
      {{"--frets", "25"}, "--frets takes the last fret shown from 1 to 24, not '25'"},
      {{"--frets", "0"}, "not '0'"},
      {{"--from", "x"}, "--from takes a fret from 0 to 24, not 'x'"},
      {{"--to", "-3"}, "--to takes a fret from 1 to 24, not '-3'"},
      {{"--capo", "13"}, "--capo takes a fret from 1 to 12, not '13'"},
      {{"--capo="}, "not ''"},
      // No fret beyond the neck's 24th: the capo leaves the frets above it.
      {{"--capo", "12", "--frets", "24"}, "--capo 12 leaves 12 frets above it, not 24 (--frets)"},
      {{"key", "c", "--capo", "7", "--frets", "18"},
       "--capo 7 leaves 17 frets above it, not 18 (--frets)"},
      {{"--capo", "12", "--svg", "--to", "13"}, "--capo 12 leaves 12 frets above it, not 13"},
      {{"--from", "8", "--to", "5"}, "--from 8 lies above the last fret shown, 5"},
      {{"--from", "15", "--svg"}, "--from 15 lies above the last fret shown, 12"},
      {{"--from", "5", "--to", "20", "--frets", "12"},
       "the window 5 to 20 is wider than the neck shown, frets 1 to 12"},
      // Spelling by the key, roots and formulas.
      {{"--spell", "key"}, "--spell key needs a key, a chord or a formula, or notes with --root"},
      {{"notes", "c", "e", "--spell", "key"}, "--spell key needs a key"},
      {{"key", "c", "--spell", "sharps"}, "--spell takes key (each note by its degree), not"},
      {{"key", "c", "--spell", "key", "--flats"},
       "--spell key and --flats both give the spelling; choose one"},
      {{"key", "c", "--root", "c"}, "--root gives the notes view a root"},
      {{"notes", "c", "--root", "h"}, "--root: 'h' is not a note name"},
      {{"formula", "a"}, "formula needs a root and degrees"},
      {{"formula", "h", "1"}, "formula: root 'h' is not a note name"},
      {{"formula", "a", "1", "b"}, "formula: 'b' is not a degree"},
      {{"formula", "a", "1", "14"}, "formula: '14' is not a degree"},
      {{"formula", "c", "bb1"}, "formula: 'bb1' is not a degree"},
      {{"formula", "a", "1", "#4", "b5"}, "formula: 'b5' is the note of a degree given already"},
      // A chord's form.
      {{"chord", "c", "--form", "H"}, "--form takes C, A, G, E or D, not 'H'"},
      {{"key", "c", "--form", "A"},
       "--form A draws the frets of a chord's form: it needs the chord"},
      {{"chord", "cmaj7", "--form", "E"}, "--form E: Cmaj7 has no CAGED forms"},
      {{"chord", "c", "--form", "A", "--to", "5"}, "--form A gives the frets shown; not with"},
      {{"chord", "c", "--form", "E", "--tuning", "D A D G B E"},
       "--form E: the tuning D A D G B E has no CAGED forms"},
  };
  for (const Case& c : cases) {
    const CommandRun outcome = RunPrint(c.args);
    EXPECT_EQ(outcome.Status, 2) << Describe(c.args);
    EXPECT_EQ(outcome.Out, "") << Describe(c.args);
    EXPECT_EQ(outcome.Err.rfind("korvu print: ", 0), 0U) << outcome.Err;
    EXPECT_NE(outcome.Err.find(c.message), std::string::npos) << outcome.Err;
    EXPECT_EQ(outcome.Err.find('\n'), outcome.Err.size() - 1) << "one line: " << outcome.Err;
  }
}

}  // namespace
}  // namespace korvu::test
