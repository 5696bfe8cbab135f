/*
 * Checks how a chord laid over a key is printed, as text and as an SVG picture. The text's neck is
 * cut into cells, and each cell's letter case is held against the chord's notes. The picture is
 * then held against the text by counting: filled circles against capitals, hollow ones against
 * lower case. A table of refused command lines closes the set, each with status 2, no output and a
 * known start of the error.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "commands/print_support.h"

namespace korvu {
namespace {

using test::RunPrint;

// The cells of the text's neck rows (the open row and the frets), string by
// string: what stands in each four-column cell, blanks dropped.
std::vector<std::string> NeckCells(const std::string& text) {
  std::vector<std::string> cells;
  std::istringstream in(text);
  bool neck = false;
  for (std::string line; std::getline(in, line);) {
    // The line of the neck's top comes after the open row, so without this skip it would be cut
    // into cells of "===".
    if (line.find("=====") != std::string::npos) continue;
    if (line.size() > 5 && line.substr(0, 5) == "     " && line.find('-') == std::string::npos &&
        !neck) {
      neck = true;  // the open row
    } else if (!neck || line.empty() || line.find("---") != std::string::npos) {
      continue;
    }
    // Cells start at columns 5, 9, 13 and so on; three of the four columns are read, the fourth
    // being the gap.
    for (std::size_t at = 5; at < line.size(); at += 4) {
      std::string cell = line.substr(at, 3);
      // In a cell of blanks nothing is found, and npos + 1 wraps to 0, so the whole cell is
      // erased; "G# " keeps its first two characters.
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(cell);
    }
  }
  return cells;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ChordOverKey, TheTextMarksTheChordAndLowersTheRest) {
  const test::CommandRun out = RunPrint({"key", "a", "minor", "--chord", "e", "7"});
  ASSERT_EQ(out.Status, 0) << out.Err;
  EXPECT_NE(out.Out.find("Key:       A  Minor (Natural)  Chord: E7"), std::string::npos);
  // Counted so that the loop cannot pass by finding no chord tone at all.
  std::size_t chordTones = 0;
  for (const std::string& cell : NeckCells(out.Out)) {
    if (cell == "." || cell.empty()) continue;
    const bool upper = std::isupper(static_cast<unsigned char>(cell[0])) != 0;
    // E7 is E G# B D: those in capitals, A minor's A C F G in lower case.
    const bool chordTone = cell == "E" || cell == "G#" || cell == "B" || cell == "D";
    EXPECT_EQ(upper, chordTone) << cell;
    EXPECT_TRUE(chordTone || cell == "a" || cell == "c" || cell == "f" || cell == "g") << cell;
    chordTones += chordTone ? 1 : 0;
  }
  EXPECT_GT(chordTones, 0U);
  EXPECT_NE(out.Out.find(" G# "), std::string::npos);  // outside the key, still shown
}

TEST(ChordOverKey, ThePictureFillsTheChordAndHollowsTheRest) {
  // The counts can agree only if both outputs cover the same frets, so the text's number of frets
  // is given.
  const test::CommandRun text = RunPrint({"key", "a", "minor", "--chord", "E7", "--frets", "12"});
  const test::CommandRun svg = RunPrint({"key", "a", "minor", "--chord", "E7", "--svg"});
  ASSERT_EQ(svg.Status, 0) << svg.Err;
  std::size_t upper = 0;
  std::size_t lower = 0;
  for (const std::string& cell : NeckCells(text.Out)) {
    if (cell.empty() || cell == ".") continue;
    (std::isupper(static_cast<unsigned char>(cell[0])) != 0 ? upper : lower) += 1;
  }
  const std::size_t hollow = Count(svg.Out, "fill=\"#ffffff\" stroke=\"#1f3b73\"");
  // The quote is left open to match every class that begins with "note", hollow ones included.
  const std::size_t circles = Count(svg.Out, "<circle class=\"note");
  EXPECT_EQ(hollow, lower);
  EXPECT_EQ(circles - hollow, upper);
  EXPECT_NE(svg.Out.find("chord E7 (E G# B D)"), std::string::npos);
}

TEST(ChordOverKey, WrongCommandLines) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"chord", "c", "--chord", "e"}, "korvu print: --chord shows a chord over a key"},
      {{"key", "c", "--chord"}, "korvu print: --chord: a chord is needed"},
      {{"key", "c", "--chord", "h"}, "korvu print: --chord: 'h' is no chord"},
      {{"key", "c", "--chord", "e", "nonsense"}, "korvu print: --chord: unknown chord type"},
      {{"key", "c", "--chord", "e", "--chord", "g"}, "korvu print: --chord is given twice"},
  };
  for (const Case& c : cases) {
    const test::CommandRun out = RunPrint(c.args);
    EXPECT_EQ(out.Status, 2) << c.message;
    EXPECT_EQ(out.Out, "");
    EXPECT_EQ(out.Err.rfind(c.message, 0), 0U) << out.Err;
  }
}

}  // namespace
}  // namespace korvu
