#include "drawing/neck_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "commands/shapes_command.h"
#include "drawing/svg.h"
#include "fretboard/notes.h"
#include "print_support.h"
#include "support/golden.h"

namespace korvu::test {
namespace {

// One marked note of the picture, in drawing order.
struct DrawnNote {
  bool Tonic;
  int X, Y;
  std::string Label;
};

std::string AttributeAt(std::string_view text, std::size_t from, std::string_view name) {
  const std::size_t at = text.find(std::string(name) + "=\"", from) + name.size() + 2;
  return std::string(text.substr(at, text.find('"', at) - at));
}

// Where each note circle of a picture starts, in drawing order.
std::vector<std::size_t> NoteCirclesOf(std::string_view svg) {
  std::vector<std::size_t> starts;
  constexpr std::string_view Circle = "<circle class=\"note";
  for (std::size_t at = svg.find(Circle); at != std::string_view::npos;
       at = svg.find(Circle, at + 1)) {
    starts.push_back(at);
  }
  return starts;
}

std::vector<DrawnNote> NotesOf(std::string_view svg) {
  std::vector<DrawnNote> notes;
  for (const std::size_t at : NoteCirclesOf(svg)) {
    const std::size_t labelEnd = svg.find("</text>", at);
    const std::size_t labelStart = svg.rfind('>', labelEnd) + 1;
    notes.push_back({AttributeAt(svg, at, "class") == "note tonic",
                     std::stoi(AttributeAt(svg, at, "cx")), std::stoi(AttributeAt(svg, at, "cy")),
                     std::string(svg.substr(labelStart, labelEnd - labelStart))});
  }
  return notes;
}

// One marked cell of the text output: its row (0 the open strings, then the
// frets), its column (0 string 6) and its name without the blank.
struct MarkedCell {
  int Row, Column;
  std::string Name;
};

// The open row and frets 1 to 12 of the disk layout: the line above the
// neck's top and every other line below it.
std::vector<MarkedCell> MarkedCellsOf(std::string_view text) {
  const std::vector<std::string> lines = LinesOf(text);
  const auto top = std::find(lines.begin(), lines.end(), "     ======================");
  if (top == lines.begin() || lines.end() - top < 25) return {};
  std::vector<std::string> rows = {*(top - 1)};
  for (std::ptrdiff_t fret = 1; fret <= 12; ++fret) rows.push_back(*(top + 2 * fret - 1));
  std::vector<MarkedCell> cells;
  for (int row = 0; row < 13; ++row) {
    for (int column = 0; column < 6; ++column) {
      std::string cell = rows[static_cast<std::size_t>(row)].substr(5 + 4 * column, 2);
      if (cell == ". ") continue;
      if (cell[1] == ' ') cell.pop_back();
      cells.push_back({row, column, cell});
    }
  }
  return cells;
}

Args With(Args args, std::initializer_list<std::string> more) {
  args.insert(args.end(), more);
  return args;
}

// Every marked cell of the text is one circle with that name, at the place of
// its string and fret: one x a string, one y a row, in the screen's order.
TEST(NeckSvg, EveryMarkedCellIsOneNamedCircle) {
  struct Case {
    Args args;
    std::string tonic;  // the name of the circles in the second colour; "" for none
  };
  const Case cases[] = {
      {{}, ""},
      {{"--sharps", "--left-hand"}, ""},
      {{"key", "Ab", "minor"}, "Ab"},
      {{"key", "g#", "blues", "--sharps"}, "G#"},
      {{"key", "e", "--tuning", "D A D G B E"}, "E"},
      {{"chord", "g", "7"}, "G"},
      // Spelled as typed: the root is C#, not the flats' Db.
      {{"chord", "c#", "dim7", "--tuning", "Eb Ab Db Gb Bb Eb"}, "C#"},
      {{"notes", "c", "e", "g"}, ""},
  };
  for (const Case& c : cases) {
    const std::vector<MarkedCell> cells = MarkedCellsOf(RunPrint(c.args).Out);
    const CommandRun picture = RunPrint(With(c.args, {"--svg"}));
    ASSERT_EQ(picture.Status, 0) << Describe(c.args);
    const std::vector<DrawnNote> notes = NotesOf(picture.Out);
    ASSERT_EQ(notes.size(), cells.size()) << Describe(c.args);
    std::map<int, int> xOfColumn, yOfRow;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const MarkedCell& cell = cells[i];
      const DrawnNote& note = notes[i];
      EXPECT_EQ(note.Label, cell.Name) << Describe(c.args) << ", note " << i;
      EXPECT_EQ(note.Tonic, cell.Name == c.tonic) << Describe(c.args) << ", note " << i;
      EXPECT_EQ(xOfColumn.emplace(cell.Column, note.X).first->second, note.X) << Describe(c.args);
      EXPECT_EQ(yOfRow.emplace(cell.Row, note.Y).first->second, note.Y) << Describe(c.args);
    }
    for (auto it = xOfColumn.begin(); it != xOfColumn.end() && std::next(it) != xOfColumn.end();
         ++it) {
      EXPECT_LT(it->second, std::next(it)->second) << Describe(c.args) << ": string 6 on the left";
    }
    for (auto it = yOfRow.begin(); it != yOfRow.end() && std::next(it) != yOfRow.end(); ++it) {
      EXPECT_LT(it->second, std::next(it)->second) << Describe(c.args) << ": frets downward";
    }
  }
}

// A title or label may hold what the markup gives a meaning to; the apostrophe
// is left, as every attribute is in double quotes.
TEST(NeckSvg, TextsEscapeTheMarkupCharacters) {
  EXPECT_EQ(svg::Escaped("Tom & \"Jerry\" <b>'s"), "Tom &amp; &quot;Jerry&quot; &lt;b&gt;'s");
  EXPECT_EQ(svg::Escaped("C#m7b5"), "C#m7b5");
}

// The pictures of the menus' charts keep their bytes: tests/golden holds them
// as the program draws them, so that any change to them is one made on purpose.
TEST(NeckSvg, TheMenusChartsKeepTheirBytes) {
  struct Case {
    Args args;
    std::string_view golden;
  };
  const Case cases[] = {
      {{"key", "ab", "minor", "--svg", "--degrees", "--flats"}, "ab-minor-degrees.svg"},
      {{"--sharps", "--left-hand", "--svg"}, "chromatic-sharps-left-hand.svg"},
      {{"notes", "c", "e", "g", "bb", "--svg", "--tuning", "D A D G B E"}, "notes-drop-d.svg"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunPrint(c.args).Out, Golden(c.golden)) << c.golden;
}

// One note circle with its label as drawn: the circle's radius and outline,
// the label's type size (the group's unless it gives its own).
struct DrawnLabel {
  double Radius, Stroke, Size;
  std::string Label;
};

std::vector<DrawnLabel> LabelsOf(std::string_view svg, double groupSize) {
  std::vector<DrawnLabel> labels;
  for (const std::size_t at : NoteCirclesOf(svg)) {
    const std::size_t text = svg.find("<text", at);
    const std::size_t labelStart = svg.find('>', text) + 1;
    const std::size_t labelEnd = svg.find("</text>", labelStart);
    const std::string_view tag = svg.substr(text, labelStart - text);
    const double size = tag.find("font-size") == std::string_view::npos
                            ? groupSize
                            : std::stod(AttributeAt(svg, text, "font-size"));
    labels.push_back({std::stod(AttributeAt(svg, at, "r")),
                      std::stod(AttributeAt(svg, at, "stroke-width")), size,
                      std::string(svg.substr(labelStart, labelEnd - labelStart))});
  }
  return labels;
}

// How wide a label is set in the bold type the pictures name first, DejaVu
// Sans Bold: its advances in 2048ths of the em, of the characters a note's
// name, a degree or a finger is written with.
double BoldWidth(std::string_view label, double size) {
  static const std::map<char, int> Advance = {
      {'A', 1585}, {'B', 1561}, {'C', 1503}, {'D', 1700}, {'E', 1399}, {'F', 1399}, {'G', 1681},
      {'b', 1466}, {'x', 1321}, {'#', 1716}, {'0', 1425}, {'1', 1425}, {'2', 1425}, {'3', 1425},
      {'4', 1425}, {'5', 1425}, {'6', 1425}, {'7', 1425}, {'8', 1425}, {'9', 1425}};
  double units = 0;
  for (const char c : label) units += Advance.at(c);
  return units * size / 2048;
}

// Every label lies inside its circle: the box of its capitals, as wide as
// the type sets it and as tall as a capital (0.73 of the size), centred in the
// circle within its outline's inner edge.
// The longest label's length.
std::size_t ExpectLabelsInsideTheirCircles(const Args& args, const std::string& svg,
                                           double groupSize) {
  std::size_t longest = 0;
  for (const DrawnLabel& l : LabelsOf(svg, groupSize)) {
    const double inner = l.Radius - l.Stroke / 2;
    EXPECT_LE(std::hypot(BoldWidth(l.Label, l.Size) / 2, 0.73 * l.Size / 2), inner)
        << Describe(args) << ": " << l.Label << " at " << l.Size << " in " << l.Radius;
    longest = std::max(longest, l.Label.size());
  }
  return longest;
}

TEST(NeckSvg, EveryLabelFitsItsCircle) {
  const Args cases[] = {
      {"chord", "eb", "7b5", "--spell", "key"},
      {"chord", "c", "dim7", "--degrees"},
      {"chord", "c", "7#11", "--degrees"},
      {"key", "fb", "harmonic", "--spell", "key"},
      {"formula", "c", "1", "bb13", "#11", "bb7", "b3", "--degrees"},
      {"key", "a", "minor", "--chord", "c#dim7", "--degrees"},
  };
  for (const Args& args : cases) {
    EXPECT_GE(ExpectLabelsInsideTheirCircles(args, RunPrint(With(args, {"--svg"})).Out, 12), 3U)
        << Describe(args) << ": no label of three characters";
  }
}

// The boxes' dots grow to hold their widest label in the boxes' type.
TEST(NeckSvg, EveryLabelFitsItsDotInTheBoxes) {
  struct Case {
    Args args;
    std::size_t longest;
  };
  const Case cases[] = {
      {{"c", "dim7", "--degrees"}, 3},
      {{"e", "--capo", "2", "--from", "7", "--to", "14", "--tuning", "7-string", "--names",
        "--inversions"},
       2},
      {{"Fbb", "--names", "--limit", "3"}, 3},
      {{"c", "--limit", "3"}, 1},
  };
  for (const Case& c : cases) {
    const ScratchDir empty;
    const CommandRun boxes = RunCommandIn(empty, RunShapesCommand, With(c.args, {"--svg"}));
    ASSERT_EQ(boxes.Status, 0) << boxes.Err;
    EXPECT_EQ(ExpectLabelsInsideTheirCircles(c.args, boxes.Out, 10), c.longest);
  }
}

TEST(NeckSvg, AStandalonePictureWithItsTitle) {
  struct Case {
    Args args;
    std::string_view title;
  };
  const Case cases[] = {
      {{"chord", "g", "7", "--tuning", "D A D G B E"},
       "<title>Chord: G Dominant 7th, Tuning: D A D G B E</title>"},
      // Spelled as typed: C# minor, though the settings file spells with flats.
      {{"key", "c#", "minor", "--tuning", "eb ab db gb bb eb"},
       "<title>Key: C# Minor (Natural), Tuning: Eb Ab Db Gb Bb Eb</title>"},
      {{"--sharps"}, "<title>Chromatic Scale (Sharps), Tuning: E A D G B E</title>"},
      {{"notes", "ab", "bb", "c"}, "<title>Notes: Ab Bb C, Tuning: E A D G B E</title>"},
  };
  for (const Case& c : cases) {
    const std::string svg = RunPrint(With(c.args, {"--svg"})).Out;
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0U);
    for (const std::string_view part :
         {std::string_view("xmlns=\"http://www.w3.org/2000/svg\""),
          std::string_view("version=\"1.1\""), std::string_view("viewBox=\"0 0 "), c.title}) {
      EXPECT_NE(svg.find(part), std::string::npos) << Describe(c.args) << ": " << part;
    }
    // Nothing from outside: no links, images, scripts, styles or fonts to fetch.
    for (const std::string_view part : {"href", "<image", "<script", "<style", "url(", "@font"}) {
      EXPECT_EQ(svg.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  }
}

// The semitones above the tonic a musician's degree name stands for: the
// number's step of the major scale, a flat or a sharp for each sign before it.
int DegreeSemitones(std::string_view degree) {
  constexpr int MajorSteps[] = {0, 0, 2, 4, 5, 7, 9, 11, 12, 14};
  int shift = 0;
  for (; degree.front() == 'b' || degree.front() == '#'; degree.remove_prefix(1)) {
    shift += degree.front() == 'b' ? -1 : 1;
  }
  return (MajorSteps[std::stoi(std::string(degree))] + shift + 12) % 12;
}

int PitchClass(std::string_view name) {
  const std::string cell = name.size() == 1 ? std::string(name) + " " : std::string(name);
  const std::size_t sharp = SharpTableText.find(cell);
  return static_cast<int>(sharp != std::string_view::npos ? sharp : FlatTableText.find(cell)) / 2;
}

std::string IntervalsLine(std::string_view text) {
  const std::size_t at = text.find("Intervals: ") + 11;
  return std::string(text.substr(at, 12));
}

TEST(NeckSvg, DegreesAreTheIntervalsOfTheMask) {
  struct Case {
    Args args;
    std::string_view tonic;
  };
  const Case cases[] = {
      {{"key", "d", "harmonic", "--flats"}, "D"}, {{"key", "a", "blues", "--sharps"}, "A"},
      {{"chord", "bb", "9", "--flats"}, "Bb"},    {{"chord", "c#", "dim7", "--sharps"}, "C#"},
      {{"chord", "e", "aug7", "--flats"}, "E"},
  };
  for (const Case& c : cases) {
    const std::string mask = IntervalsLine(RunPrint(c.args).Out);
    const std::vector<DrawnNote> named = NotesOf(RunPrint(With(c.args, {"--svg"})).Out);
    const std::vector<DrawnNote> degrees =
        NotesOf(RunPrint(With(c.args, {"--svg", "--degrees"})).Out);
    ASSERT_EQ(degrees.size(), named.size()) << Describe(c.args);
    std::set<int> shown;
    for (std::size_t i = 0; i < named.size(); ++i) {
      const int semitones = DegreeSemitones(degrees[i].Label);
      EXPECT_EQ((PitchClass(named[i].Label) - PitchClass(c.tonic) + 12) % 12, semitones)
          << Describe(c.args) << ": " << named[i].Label << " as " << degrees[i].Label;
      EXPECT_EQ(mask[static_cast<std::size_t>(semitones)], 'o') << degrees[i].Label;
      EXPECT_EQ(degrees[i].Tonic, degrees[i].Label == "1") << Describe(c.args);
      shown.insert(semitones);
    }
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(shown.count(k) == 1, mask[static_cast<std::size_t>(k)] == 'o')
          << Describe(c.args) << ": interval " << k;
    }
  }
}

TEST(NeckSvg, DegreesAsMusiciansNameThem) {
  const auto labels = [](const Args& args) {
    std::set<std::string> found;
    for (const DrawnNote& note : NotesOf(RunPrint(args).Out)) found.insert(note.Label);
    return found;
  };
  using Labels = std::set<std::string>;
  EXPECT_EQ(labels({"key", "c", "minor", "--svg", "--degrees"}),
            (Labels{"1", "2", "b3", "4", "5", "b6", "b7"}));
  EXPECT_EQ(labels({"chord", "c", "7b5", "--svg", "--degrees"}), (Labels{"1", "3", "b5", "b7"}));
  EXPECT_EQ(labels({"chord", "c", "aug", "--svg", "--degrees"}), (Labels{"1", "3", "#5"}));
  EXPECT_EQ(labels({"chord", "c", "dim7", "--svg", "--degrees"}), (Labels{"1", "b3", "b5", "bb7"}));
  EXPECT_EQ(labels({"chord", "c", "9", "--svg", "--degrees"}), (Labels{"1", "9", "3", "5", "b7"}));
}

// The degrees of free notes with a root: a note at the root's pitch is 1,
// the others by the root's letters while the notes follow them, else by the
// semitones above the root.
TEST(NeckSvg, DegreesOfNotesWithARoot) {
  struct Case {
    Args args;
    std::set<std::string> degrees;
  };
  const Case cases[] = {
      // C# is the root Db under another name: the notes do not follow its letters.
      {{"notes", "c#", "e", "g#", "--root", "db"}, {"1", "b3", "5"}},
      {{"notes", "e", "g", "b", "--root", "fb"}, {"1", "b3", "5"}},
      {{"notes", "c", "d#", "e", "--root", "c"}, {"1", "#2", "3"}},
      {{"notes", "c", "eb", "gb", "bbb", "--root", "c"}, {"1", "b3", "b5", "bb7"}},
      {{"notes", "e", "g#", "--root", "db"}, {"#2", "5"}},
  };
  for (const Case& c : cases) {
    std::set<std::string> shown;
    for (const DrawnNote& note : NotesOf(RunPrint(With(c.args, {"--svg", "--degrees"})).Out)) {
      shown.insert(note.Label);
    }
    EXPECT_EQ(shown, c.degrees) << Describe(c.args);
  }
}

// How a kind of note is drawn: its fill and its outline.
struct Mark {
  std::string Fill, Stroke, Width, Dash;
  bool operator<(const Mark& other) const {
    return std::tie(Fill, Stroke, Width, Dash) <
           std::tie(other.Fill, other.Stroke, other.Width, other.Dash);
  }
};

// The ink a fill takes in grey, as a photocopier sees it: 1 less its luma
// (ITU-R BT.601), from 0 for white to 1 for black.
double InkOf(std::string_view hex) {
  const auto channel = [&](std::size_t at) {
    return std::stoi(std::string(hex.substr(at, 2)), nullptr, 16) / 255.0;
  };
  return 1 - (0.299 * channel(1) + 0.587 * channel(3) + 0.114 * channel(5));
}

// The root, a chord's tone, another note of the key and a hollow note stay
// apart in grey: a quarter of the ink or more between neighbours, and each
// outlined in a way of its own.
TEST(NeckSvg, TheMarksStayApartInGrey) {
  std::map<std::string, Mark> byClass;
  for (const Args& args : {Args{"key", "a", "minor", "--chord", "e", "7", "--svg"},
                           Args{"key", "a", "minor", "--svg"}}) {
    const std::string svg = RunPrint(args).Out;
    for (const std::size_t at : NoteCirclesOf(svg)) {
      const std::string tag = svg.substr(at, svg.find("/>", at) - at);
      const std::string dash = tag.find("stroke-dasharray") == std::string::npos
                                   ? std::string()
                                   : AttributeAt(tag, 0, "stroke-dasharray");
      byClass[AttributeAt(tag, 0, "class")] = {AttributeAt(tag, 0, "fill"),
                                               AttributeAt(tag, 0, "stroke"),
                                               AttributeAt(tag, 0, "stroke-width"), dash};
    }
  }
  ASSERT_EQ(byClass.size(), 4U) << "a root, a chord's tone, a key's note and a hollow one";
  std::vector<std::pair<double, Mark>> inked;
  std::set<std::tuple<std::string, std::string, std::string>> outlines;
  for (const auto& [cls, mark] : byClass) {
    inked.emplace_back(InkOf(mark.Fill), mark);
    outlines.insert({mark.Stroke, mark.Width, mark.Dash});
  }
  std::sort(inked.begin(), inked.end());
  for (std::size_t i = 1; i < inked.size(); ++i) {
    EXPECT_GE(inked[i].first - inked[i - 1].first, 0.25)
        << inked[i - 1].second.Fill << " and " << inked[i].second.Fill;
  }
  EXPECT_EQ(inked.front().second.Fill, "#ffffff") << "the hollow note takes no ink";
  EXPECT_EQ(byClass.at("note tonic").Fill, inked.back().second.Fill) << "the root the darkest";
  EXPECT_EQ(outlines.size(), 4U) << "an outline of its own for each";
}

// --colour degree: each note's class the role of its degree from the tonic or
// root, the degree's number worked out here from the letters of the names
// (A to F is a sixth, C to G# a fifth): root, third, fifth, seventh, the
// rest; with a legend of the roles shown; the five fills a fifth of the ink
// or near it apart in grey, the root the darkest.
TEST(NeckSvg, ColoursByDegreeWithALegend) {
  const auto roleOf = [](std::string_view root, std::string_view name) -> std::string {
    constexpr std::string_view Letters = "CDEFGAB";
    const auto step = static_cast<int>((Letters.find(name[0]) + 7 - Letters.find(root[0])) % 7);
    constexpr std::array<std::string_view, 7> Roles = {"note tonic",  "note other", "note third",
                                                       "note other",  "note fifth", "note other",
                                                       "note seventh"};
    return std::string(Roles[static_cast<std::size_t>(step)]);
  };
  struct Case {
    Args args;
    std::string_view root;
    std::set<std::string> legend;
  };
  const Case cases[] = {
      {{"key", "a", "minor"}, "A", {"root", "third", "fifth", "seventh", "other"}},
      {{"chord", "g", "7"}, "G", {"root", "third", "fifth", "seventh"}},
      {{"chord", "c", "aug", "--tuning", "ukulele", "--spell", "key"},
       "C",
       {"root", "third", "fifth"}},
      {{"key", "a", "minor", "--chord", "e", "7"}, "E", {"root", "third", "fifth", "seventh"}},
  };
  for (const Case& c : cases) {
    const std::string svg = RunPrint(With(c.args, {"--svg", "--colour", "degree"})).Out;
    std::map<std::string, std::string> fills;
    for (const std::size_t at : NoteCirclesOf(svg)) {
      const std::string cls = AttributeAt(svg, at, "class");
      if (cls == "note hollow") continue;  // the key's other notes under a chord
      const std::size_t labelEnd = svg.find("</text>", at);
      const std::string label =
          svg.substr(svg.rfind('>', labelEnd) + 1, labelEnd - svg.rfind('>', labelEnd) - 1);
      EXPECT_EQ(cls, roleOf(c.root, label)) << Describe(c.args) << ": " << label;
      fills[cls] = AttributeAt(svg, at, "fill");
    }
    std::set<std::string> legend;
    for (std::size_t at = svg.find("<circle class=\"key\""); at != std::string::npos;
         at = svg.find("<circle class=\"key\"", at + 1)) {
      const std::size_t end = svg.find("</text>", at);
      legend.insert(svg.substr(svg.rfind('>', end) + 1, end - svg.rfind('>', end) - 1));
    }
    EXPECT_EQ(legend, c.legend) << Describe(c.args);
    if (fills.size() == 5) {
      std::vector<double> inks;
      for (const std::string_view cls :
           {"note tonic", "note third", "note fifth", "note seventh", "note other"}) {
        inks.push_back(InkOf(fills.at(std::string(cls))));
      }
      for (std::size_t i = 1; i < inks.size(); ++i) {
        EXPECT_GE(inks[i - 1] - inks[i], 0.17) << "role " << i << " against the one before";
      }
    }
  }
  const Args bad[] = {{"key", "a", "--colour", "red", "--svg"},
                      {"key", "a", "--colour", "degree"},
                      {"--colour", "degree", "--svg"}};
  for (const Args& args : bad) EXPECT_EQ(RunPrint(args).Status, 2) << Describe(args);
  EXPECT_NE(RunPrint(bad[0]).Err.find("--colour takes degree"), std::string::npos);
}

}  // namespace
}  // namespace korvu::test
