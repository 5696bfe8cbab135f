// The charts of the theory: spelled by the key, every type of the vocabulary,
// any stretch of the neck, any number of strings, degrees in the text; and
// the charts the menus draw, drawn the same by the theory.
#include "drawing/chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "print_support.h"
#include "support/theory_by_hand.h"
#include "theory/vocabulary.h"

namespace korvu::test {
namespace {

std::string Printed(const Args& args) {
  const CommandRun outcome = RunPrint(args);
  EXPECT_EQ(outcome.Status, 0) << Describe(args) << ": " << outcome.Err;
  return outcome.Out;
}

std::string LineAfter(std::string_view text, std::string_view label) {
  for (const std::string& line : LinesOf(text)) {
    if (line.rfind(label, 0) == 0) return line.substr(label.size());
  }
  return "<no " + std::string(label) + ">";
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : std::string(text) + " ") {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// The names a line lists: two columns each, run together as the report
// lists them, or one blank apart where a name is longer.
std::vector<std::string> NamesListed(std::string_view line) {
  bool columns = true;
  for (std::size_t i = 0; i < line.size(); i += 2) {
    const bool letter = line[i] >= 'A' && line[i] <= 'G';
    const bool blankCell = line.substr(i, 2) == "  ";
    const char next = i + 1 < line.size() ? line[i + 1] : ' ';
    columns = columns && (letter || blankCell) &&
              std::string_view(" b#x").find(next) != std::string_view::npos;
  }
  if (!columns) return Words(line);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < line.size(); i += 2) {
    std::string name(line.substr(i, 2));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

// The cells of the neck: the open row (if shown) and the fret rows, each a
// list of names or "." for none, with the fret's number (0 the open row).
struct NeckRowCells {
  int Fret;
  std::vector<std::string> Cells;
};

std::vector<NeckRowCells> NeckOf(std::string_view text) {
  std::vector<NeckRowCells> rows;
  const std::vector<std::string> lines = LinesOf(text);
  const auto blank = std::find(lines.begin(), lines.end(), "");
  for (auto line = blank + 1; line != lines.end() && !line->empty(); ++line) {
    if (line->find_first_not_of(" -=") == std::string::npos) continue;
    const bool open = line->rfind("     ", 0) == 0;
    const std::string label = line->substr(0, 5);
    rows.push_back({open ? 0 : std::stoi(label), Words(line->substr(5))});
  }
  return rows;
}

// Every type of the menus, on every tonic and in both spellings, in the text
// and the picture: the theory gives the bytes the menus' own computation gives.
TEST(Charts, TheTheoryDrawsWhatTheMenusDraw) {
  std::vector<Args> views = {
      {}, {"notes"}, {"notes", "c", "e", "g#"}, {"notes", "Bb", "d", "f", "ab"}};
  for (const std::string tonic :
       {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"}) {
    for (const VocabularyType& type : ScaleVocabulary) {
      if (type.MenuType != NoMenuType) views.push_back({"key", tonic, TypeWord(type)});
    }
    for (const VocabularyType& type : ChordVocabulary) {
      if (type.MenuType != NoMenuType) views.push_back({"chord", tonic, TypeWord(type)});
    }
  }
  for (const Args& view : views) {
    for (const std::string spelling : {"--sharps", "--flats"}) {
      Args text = view;
      text.push_back(spelling);
      Args theory = text;
      theory.insert(theory.end(), {"--frets", "18"});
      EXPECT_EQ(Printed(theory), Printed(text)) << Describe(text);
      Args picture = text;
      picture.push_back("--svg");
      Args theoryPicture = picture;
      theoryPicture.insert(theoryPicture.end(), {"--frets", "12"});
      EXPECT_EQ(Printed(theoryPicture), Printed(picture)) << Describe(picture);
    }
  }
}

TEST(Charts, SpelledByTheKey) {
  struct Case {
    Args Print;
    std::string_view Notes;
  };
  const Case cases[] = {
      {{"key", "ab", "harmonic"}, "Ab Bb Cb Db Eb Fb G"},
      {{"key", "c#", "major"}, "C# D# E# F# G# A# B#"},
      {{"key", "gb", "major"}, "Gb Ab Bb Cb Db Eb F"},
      {{"key", "g#", "harmonic"}, "G# A# B C# D# E Fx"},
      {{"chord", "c", "aug"}, "C E G#"},
      {{"chord", "a", "aug"}, "A C# E#"},
      {{"chord", "f#", "dim7"}, "F# A C Eb"},
      {{"chord", "eb", "7b5"}, "Eb G Bbb Db"},
      {{"key", "a", "blues"}, "A C D Eb E G"},
      {{"chord", "F#m7b5"}, "F# A C E"},
      {{"formula", "a", "1", "b3", "4", "5", "b7"}, "A C D E G"},
  };
  for (const Case& c : cases) {
    Args args = c.Print;
    args.insert(args.end(), {"--spell", "key"});
    const std::string listed = LineAfter(Printed(args), "Notes:     ");
    EXPECT_EQ(NamesListed(listed), Words(c.Notes)) << Describe(args) << ": " << listed;
    // Names of three characters stand one blank apart.
    const std::vector<std::string> names = Words(c.Notes);
    if (std::any_of(names.begin(), names.end(),
                    [](const std::string& w) { return w.size() == 3; })) {
      EXPECT_EQ(listed, c.Notes) << Describe(args);
    }
  }
}

// A formula is a set of degrees: they spell it unless a table is asked for.
TEST(Charts, AFormulaIsSpelledByItsDegrees) {
  struct Case {
    Args Print;
    std::string_view Notes;
  };
  const Case cases[] = {
      {{"formula", "c", "1", "#4", "b6"}, "C F# Ab"},
      {{"formula", "c", "1", "#4", "b6", "--flats"}, "C Gb Ab"},
      {{"formula", "c", "1", "#4", "b6", "--sharps"}, "C F# G#"},
      {{"formula", "g#", "1", "3", "#5"}, "G# B# Dx"},
      {{"formula", "db", "1", "b3", "bb7"}, "Db Fb Cbb"},
      {{"formula", "g#", "1", "3", "#5", "--flats"}, "Ab C E"},
  };
  for (const Case& c : cases) {
    const std::string text = Printed(c.Print);
    EXPECT_EQ(NamesListed(LineAfter(text, "Notes:     ")), Words(c.Notes)) << Describe(c.Print);
    EXPECT_EQ(Words(LineAfter(text, "Formula:   "))[0], Words(c.Notes)[0]) << Describe(c.Print);
  }
}

// Every type on awkward tonics: the names of the Notes line, rising from the
// tonic, are the letter rule's; each cell of the neck is one of them.
TEST(Charts, EveryTypeSpelledByTheLetterRule) {
  for (const std::string tonic : {"C#", "Gb", "G#", "Cb", "Fb", "E"}) {
    for (const auto& [view, types] :
         {std::pair{"key", std::span<const VocabularyType>(ScaleVocabulary)},
          std::pair{"chord", std::span<const VocabularyType>(ChordVocabulary)}}) {
      for (const VocabularyType& type : types) {
        const Args args = {view, tonic, TypeWord(type), "--spell", "key"};
        const std::string text = Printed(args);
        std::vector<std::pair<int, std::string>> expected;
        for (const std::string_view degree : DegreesOf(type)) {
          std::string name = SpelledByHand(tonic, degree);
          if (name.empty()) continue;  // three accidentals: the table's name
          expected.push_back({(SemitonesByHand(degree) % 12 + 12) % 12, name});
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const std::vector<std::string> listed = NamesListed(LineAfter(text, "Notes:     "));
        std::vector<std::string> names;
        names.reserve(expected.size());
        for (const auto& [semitones, name] : expected) names.push_back(name);
        if (expected.size() == DegreesOf(type).size()) {
          EXPECT_EQ(listed, names) << Describe(args);
        }
        for (const NeckRowCells& row : NeckOf(text)) {
          for (const std::string& cell : row.Cells) {
            if (cell == ".") continue;
            EXPECT_NE(std::find(listed.begin(), listed.end(), cell), listed.end())
                << Describe(args) << ": " << cell << " at fret " << row.Fret;
          }
        }
      }
    }
  }
}

// Cell by cell: a string's cell at a fret is marked exactly when the pitch
// there is one of the type's degrees above C, and then shows that degree.
TEST(Charts, EveryTypeMarksItsDegreesCellByCell) {
  const std::vector<int> strings = {PitchByHand("E"), PitchByHand("A"), PitchByHand("D"),
                                    PitchByHand("G"), PitchByHand("B"), PitchByHand("E")};
  for (const auto& [view, types] :
       {std::pair{"key", std::span<const VocabularyType>(ScaleVocabulary)},
        std::pair{"chord", std::span<const VocabularyType>(ChordVocabulary)}}) {
    for (const VocabularyType& type : types) {
      const Args args = {view, "c", TypeWord(type), "--degrees", "--frets", "24"};
      std::vector<std::string> degreeAt(12);
      for (const std::string_view d : DegreesOf(type)) {
        degreeAt[static_cast<std::size_t>(SemitonesByHand(d) % 12)] = std::string(d);
      }
      const std::vector<NeckRowCells> rows = NeckOf(Printed(args));
      ASSERT_EQ(rows.size(), 25U) << Describe(args);
      for (const NeckRowCells& row : rows) {
        ASSERT_EQ(row.Cells.size(), strings.size()) << Describe(args);
        for (std::size_t s = 0; s < strings.size(); ++s) {
          const std::string& want =
              degreeAt[static_cast<std::size_t>((strings[s] + row.Fret) % 12)];
          EXPECT_EQ(row.Cells[s], want.empty() ? "." : want)
              << Describe(args) << ", fret " << row.Fret << ", string " << s;
        }
      }
    }
  }
}

TEST(Charts, NewTypesChartedAsAGuitaristReadsThem) {
  const std::string pentatonic = Printed({"key", "a", "minor-pentatonic"});
  EXPECT_EQ(LineAfter(pentatonic, "Notes:     "), "A C D E G     ");
  EXPECT_EQ(LineAfter(pentatonic, "Intervals: "), "o..o.o.o..o.");
  EXPECT_EQ(LineAfter(pentatonic, "Key:       "), "A  Minor Pentatonic");
  EXPECT_EQ(LineAfter(pentatonic, " 5*  "), "A   D   G   C   E   A ");
  EXPECT_EQ(LineAfter(pentatonic, " 8   "), "C   .   .   .   G   C ");
  const std::string sus = Printed({"chord", "Gsus4"});
  EXPECT_EQ(LineAfter(sus, "Chord:     "), "G  Suspended 4th");
  EXPECT_EQ(LineAfter(sus, "Notes:     "), "G C D     ");
  EXPECT_EQ(LineAfter(Printed({"chord", "c", "M7"}), "Chord:     "), "C  Major 7th");
  EXPECT_EQ(LineAfter(Printed({"chord", "c", "m7"}), "Chord:     "), "C  Minor 7th");
  EXPECT_EQ(LineAfter(Printed({"chord", "Bbmaj7"}), "Chord:     "), "Bb Major 7th");
  EXPECT_EQ(LineAfter(Printed({"chord", "C#dim7", "--sharps"}), "Chord:     "),
            "C# Diminished 7th");
  const std::string formula = Printed({"formula", "a", "1 b3 4 5 b7"});
  EXPECT_EQ(LineAfter(formula, "Formula:   "), "A  1 b3 4 5 b7");
  EXPECT_EQ(LineAfter(formula, "Notes:     "), "A C D E G ");
  EXPECT_EQ(LineAfter(formula, "Intervals: "), "o..o.o.o..o.");
  const std::string rooted = Printed({"notes", "e", "g", "c", "--root", "c", "--degrees"});
  EXPECT_EQ(LineAfter(rooted, "Notes:     "), "E G C ");
  EXPECT_EQ(LineAfter(rooted, "Intervals: "), "o...o..o....");
  EXPECT_EQ(LineAfter(rooted, " 1   "), ".   .   .   .   1   . ");
  EXPECT_EQ(LineAfter(rooted, "     "), "3   .   .   5   .   3 ");
}

TEST(Charts, AnyStretchOfTheNeck) {
  const std::string whole = Printed({"key", "a", "minor-pentatonic", "--frets", "24"});
  const std::vector<NeckRowCells> neck = NeckOf(whole);
  ASSERT_EQ(neck.size(), 25U);
  EXPECT_EQ(neck[24].Fret, 24);
  EXPECT_EQ(neck[24].Cells, neck[0].Cells) << "fret 24 sounds the open strings";
  EXPECT_EQ(neck[19].Cells, neck[7].Cells);
  // A window: frets 5 to 8 as on the neck, no nut; in the open row's place
  // the strings' names, as the picture names them above its strings.
  const std::string box = Printed({"key", "a", "minor-pentatonic", "--from", "5", "--to", "8"});
  const std::vector<NeckRowCells> window = NeckOf(box);
  ASSERT_EQ(window.size(), 5U);
  EXPECT_EQ(window[0].Fret, 0);
  EXPECT_EQ(window[0].Cells, Words("E A D G B E"));
  for (std::size_t i = 1; i < window.size(); ++i) {
    EXPECT_EQ(window[i].Fret, static_cast<int>(i) + 4);
    EXPECT_EQ(window[i].Cells, neck[i + 4].Cells);
  }
  EXPECT_EQ(box.find("======"), std::string::npos);
  for (const std::string tuning : {"7-string", "bass", "D A D G B E"}) {
    const std::string named =
        Printed({"key", "e", "minor", "--from", "3", "--to", "5", "--tuning", tuning});
    const std::vector<NeckRowCells> rows = NeckOf(named);
    EXPECT_EQ(rows[0].Cells, Words(LineAfter(named, "Tuning:    "))) << tuning;
  }
  EXPECT_EQ(NeckOf(Printed({"--to", "3"})).size(), 4U) << "frets 1 to 3 and the open row";
  // Fret 0 is the open strings, as the chord commands count it: a stretch from
  // it is the one from fret 1, with the open row and the nut.
  for (const bool svg : {false, true}) {
    Args from0 = {"key", "e", "--from", "0", "--to", "5"};
    Args from1 = {"key", "e", "--from", "1", "--to", "5"};
    if (svg) {
      from0.emplace_back("--svg");
      from1.emplace_back("--svg");
    }
    EXPECT_EQ(Printed(from0), Printed(from1)) << Describe(from0);
  }
  EXPECT_EQ(NeckOf(Printed({"--from", "16"}))[1].Fret, 16) << "to the last fret shown, 18";
  EXPECT_EQ(NeckOf(Printed({"--from", "16"})).back().Fret, 18);
  // A capo: the open row is the notes at the capo, the frets count from it.
  const std::string capo = Printed({"chord", "g", "7", "--capo", "3"});
  const std::vector<NeckRowCells> capoed = NeckOf(capo);
  const std::vector<NeckRowCells> plain = NeckOf(Printed({"chord", "g", "7", "--frets", "21"}));
  EXPECT_EQ(LineAfter(capo, "Capo:      "), "3");
  EXPECT_EQ(LineAfter(capo, "Tuning:    "), "E A D G B E ");
  ASSERT_EQ(capoed.size(), 19U);
  for (std::size_t fret = 0; fret < capoed.size(); ++fret) {
    EXPECT_EQ(capoed[fret].Cells, plain[fret + 3].Cells) << "capo fret " << fret;
  }
  // The marks stay at the neck's frets 5, 7 and 12, as the picture's dots do:
  // two, four and nine above a capo at 3.
  for (const std::string_view label : {" 2*  ", " 4*  ", " 9*  "}) {
    EXPECT_NE(capo.find("\n" + std::string(label)), std::string::npos) << label;
  }
  for (const std::string_view label : {" 5*  ", " 7*  ", "12*  "}) {
    EXPECT_EQ(capo.find("\n" + std::string(label)), std::string::npos) << label;
  }
}

TEST(Charts, AnyNumberOfStrings) {
  struct Case {
    Args Print;
    std::string_view Tuning;
    std::string_view Open;
  };
  const Case cases[] = {
      {{"--tuning", "bass"}, "E A D G ", "E   A   D   G "},
      {{"--tuning", "B E A D G"}, "B E A D G ", "B   E   A   D   G "},
      {{"--tuning", "ukulele", "--sharps"}, "G C E A ", "G   C   E   A "},
      {{"--tuning", "7-string"}, "B E A D G B E ", "B   E   A   D   G   B   E "},
      {{"--tuning", "8-string", "--sharps"}, "F#B E A D G B E ", "F#  B   E   A   D   G   B   E "},
      {{"--tuning", "open-d", "--sharps"}, "D A D F#A D ", "D   A   D   F#  A   D "},
  };
  for (const Case& c : cases) {
    const std::string text = Printed(c.Print);
    EXPECT_EQ(LineAfter(text, "Tuning:    "), c.Tuning) << Describe(c.Print);
    EXPECT_EQ(LinesOf(text)[8], "     " + std::string(c.Open)) << Describe(c.Print);
    EXPECT_EQ(LinesOf(text)[9], "     " + std::string(4 * NamesListed(c.Tuning).size() - 2, '='))
        << Describe(c.Print);
    for (const NeckRowCells& row : NeckOf(text)) {
      EXPECT_EQ(row.Cells.size(), NamesListed(c.Tuning).size()) << Describe(c.Print);
    }
  }
  const std::string bass =
      Printed({"key", "e", "minor-pentatonic", "--tuning", "bass", "--frets", "24"});
  EXPECT_EQ(LineAfter(bass, "24   "), "E   A   D   G ");
  EXPECT_EQ(LineAfter(bass, " 5*  "), "A   D   G   . ");
}

struct Circle {
  std::string Class;
  double X, Y, R;
};

std::vector<Circle> CirclesOf(std::string_view svg) {
  const auto attribute = [&](std::size_t from, std::string_view name) {
    const std::size_t at = svg.find(" " + std::string(name) + "=\"", from) + name.size() + 3;
    return std::string(svg.substr(at, svg.find('"', at) - at));
  };
  std::vector<Circle> circles;
  for (std::size_t at = svg.find("<circle"); at != std::string_view::npos;
       at = svg.find("<circle", at + 1)) {
    circles.push_back({attribute(at, "class"), std::stod(attribute(at, "cx")),
                       std::stod(attribute(at, "cy")), std::stod(attribute(at, "r"))});
  }
  return circles;
}

// The gap between two neighbouring strings: the least between two notes'
// places across.
double StringGap(const std::vector<Circle>& notes) {
  double gap = 1e9;
  for (const Circle& a : notes) {
    for (const Circle& b : notes) {
      if (a.X != b.X) gap = std::min(gap, std::abs(a.X - b.X));
    }
  }
  return gap;
}

// A guitar's dots at the frets shown, never under a note circle: the
// chromatic scale marks every cell of the neck.
TEST(Charts, PictureMarkersWhereAGuitarHasThem) {
  for (const std::string tuning : {"bass", "bass5", "standard", "7-string", "8-string"}) {
    const Args args = {"--tuning", tuning, "--frets", "24", "--svg"};
    const std::vector<Circle> circles = CirclesOf(Printed(args));
    std::vector<Circle> notes, markers;
    for (const Circle& c : circles) (c.Class == "marker" ? markers : notes).push_back(c);
    EXPECT_EQ(markers.size(), 12U) << Describe(args) << ": eight single dots, two pairs";
    double left = 1e9, right = -1e9;
    for (const Circle& n : notes) {
      left = std::min(left, n.X);
      right = std::max(right, n.X);
    }
    for (const Circle& m : markers) {
      for (const Circle& n : notes) {
        EXPECT_GE(std::hypot(m.X - n.X, m.Y - n.Y), m.R + n.R) << Describe(args);
      }
    }
    // Pairs symmetric about the centre line; single dots on it where it runs
    // between two strings, else in the gap beside it; every dot in the middle
    // of a fret, where the notes of that fret stand.
    std::set<double> strings;
    for (const Circle& n : notes) strings.insert(n.X);
    const bool even = strings.size() % 2 == 0;
    const double centre = (left + right) / 2;
    std::map<double, std::vector<double>> byRow;
    for (const Circle& m : markers) byRow[m.Y].push_back(m.X);
    for (const auto& [y, xs] : byRow) {
      double sum = 0;
      for (const double x : xs) sum += x;
      const double mean = sum / static_cast<double>(xs.size());
      if (xs.size() == 2 || even) {
        EXPECT_DOUBLE_EQ(mean, centre) << Describe(args);
      } else {
        EXPECT_DOUBLE_EQ(std::abs(mean - centre), StringGap(notes) / 2) << Describe(args);
      }
      EXPECT_TRUE(
          std::any_of(notes.begin(), notes.end(), [y = y](const Circle& n) { return n.Y == y; }))
          << Describe(args) << ": a dot at " << y << " off the middle of its fret";
    }
  }
  // A window draws its own frets' numbers and no nut; a capo draws its bar.
  const std::string box =
      Printed({"key", "a", "minor-pentatonic", "--from", "5", "--to", "8", "--svg"});
  EXPECT_EQ(box.find("stroke-width=\"6\""), std::string::npos);
  EXPECT_NE(box.find(">5</text>"), std::string::npos);
  EXPECT_NE(box.find(">8</text>"), std::string::npos);
  EXPECT_EQ(box.find(">9</text>"), std::string::npos);
  EXPECT_NE(Printed({"chord", "g", "7", "--capo", "3", "--svg"}).find("<rect class=\"capo\""),
            std::string::npos);
}

// The frets the picture's dots stand at, each dot once, read by the fret
// numbers drawn level with them.
std::vector<int> DottedFrets(std::string_view svg) {
  std::vector<int> frets;
  for (const Circle& c : CirclesOf(svg)) {
    if (c.Class != "marker") continue;
    const std::string number = "y=\"" + std::to_string(static_cast<int>(c.Y) + 4) + "\">";
    const std::size_t at = svg.find(number);
    if (at == std::string_view::npos) {
      frets.push_back(-1);  // level with no fret number
      continue;
    }
    frets.push_back(std::stoi(std::string(svg.substr(at + number.size(), 2))));
  }
  std::sort(frets.begin(), frets.end());
  return frets;
}

// Every picture has a guitar's dots, the menus' own views as much as any
// other: the screen keeps its diamonds at 5, 7 and 12.
TEST(Charts, EveryPictureHasAGuitarsDots) {
  const std::vector<int> guitar = {3, 5, 7, 9, 12, 12};
  const Args cases[] = {
      {},
      {"chord", "g", "7"},
      {"chord", "g", "7", "--frets", "12"},
      {"key", "c", "major", "--degrees", "--from", "1", "--to", "12"},
      {"notes", "c", "e", "g", "--tuning", "D A D G B E"},
      {"chord", "F#m7b5", "--degrees"},
      {"key", "c", "dorian"},
      {"key", "ab", "harmonic", "--spell", "key"},
      {"formula", "a", "1", "b3", "5"},
      {"notes", "c", "e", "g", "--root", "c"},
      {"key", "a", "minor", "--chord", "e", "7"},
  };
  for (const Args& c : cases) {
    Args args = c;
    args.push_back("--svg");
    EXPECT_EQ(DottedFrets(Printed(args)), guitar) << Describe(args);
  }
}

TEST(Charts, HelpOnStandardOutput) {
  const CommandRun help = RunPrint({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Err, "");
  EXPECT_EQ(help.Out.rfind("Usage: korvu print", 0), 0U);
  EXPECT_EQ(help.Out, PrintUsage());
  EXPECT_EQ(RunPrint({"-h"}).Out, help.Out);
  EXPECT_EQ(RunPrint({"key", "c", "--help"}).Out, help.Out);
  EXPECT_EQ(RunPrint({"--frets", "99", "--help"}).Status, 2) << "a fault before the call for help";
}

}  // namespace
}  // namespace korvu::test
