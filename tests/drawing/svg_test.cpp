// The pieces every picture is written with, and what the pictures share
// through them: a note of the neck and a dot of a chord box in one style.
#include "drawing/svg.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "drawing/column_table.h"
#include "support/command_run.h"

namespace korvu {
namespace {

// The value of an attribute of the element that starts at `at`.
std::string AttributeAt(std::string_view svg, std::size_t at, std::string_view name) {
  const std::size_t start = svg.find(std::string(name) + "=\"", at) + name.size() + 2;
  return std::string(svg.substr(start, svg.find('"', start) - start));
}

TEST(SvgPieces, EachElementItsClassFirstAndItsTextEscaped) {
  EXPECT_EQ(svg::Line(1, 2, 3, 4), "<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>\n");
  EXPECT_EQ(svg::Line(1, 2, 3, 4, svg::Attribute("stroke", "#000000"), "barre"),
            "<line class=\"barre\" x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" stroke=\"#000000\"/>\n");
  EXPECT_EQ(svg::Text(5, 6, "A & <B> \"C\""),
            "<text x=\"5\" y=\"6\">A &amp; &lt;B&gt; &quot;C&quot;</text>\n");
  EXPECT_EQ(svg::Text(5, 6, "3", svg::Attribute("font-size", 11), "fret"),
            "<text class=\"fret\" x=\"5\" y=\"6\" font-size=\"11\">3</text>\n");
  EXPECT_EQ(svg::Circle("marker", 7, 8, 5),
            "<circle class=\"marker\" cx=\"7\" cy=\"8\" r=\"5\"/>\n");
  EXPECT_EQ(svg::Attribute("title", "a \"b\""), " title=\"a &quot;b&quot;\"");
}

// A heading is whole on one line where it fits, each run its own <text>;
// else each part on lines of its own, broken after a comma, then between
// words; a word too wide for any line sets every line smaller.
TEST(SvgPieces, ATitleOnOneLineOrBrokenIntoLinesOfItsOwn) {
  const svg::Heading whole = svg::Title(240, 22, 456, "Chords of C");
  EXPECT_EQ(whole.Svg,
            "<text x=\"240\" y=\"22\" font-size=\"13\" font-weight=\"bold\" "
            "text-anchor=\"middle\">Chords of C</text>\n");
  EXPECT_EQ(whole.Extra(), 0);
  const svg::Heading two = svg::Title(240, 26, 456, "Key: C Major", "Tuning: E A D G B E");
  EXPECT_EQ(two.Lines, 1);
  EXPECT_EQ(two.Svg.find("<tspan"), std::string::npos);
  EXPECT_EQ(two.Svg.find(" dx="), std::string::npos);
  const std::size_t second = two.Svg.find("<text", 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(two.Svg.find("font-weight=\"bold\" text-anchor=\"start\">Key: C Major</text>"),
            std::string::npos);
  EXPECT_NE(two.Svg.find("text-anchor=\"start\">Tuning: E A D G B E</text>"), std::string::npos);
  // The runs side by side, the rest after the bold part and a gap, the whole centred.
  const auto x = [&](std::size_t at) { return std::stoi(AttributeAt(two.Svg, at, "x")); };
  EXPECT_GT(x(second) - x(0), svg::TextWidth("Key: C Major", 13, svg::Weight::Bold));
  const double right = x(second) + svg::TextWidth("Tuning: E A D G B E", 13);
  EXPECT_NEAR((x(0) + right) / 2, 240, 1);

  const svg::Heading broken = svg::Title(
      150, 26, 276, "Key: A Minor (Natural), chord E7 (E G# B D)", "Tuning: E A D G B E");
  EXPECT_EQ(broken.Svg,
            "<text x=\"150\" y=\"26\" font-size=\"13\" font-weight=\"bold\" "
            "text-anchor=\"middle\">Key: A Minor (Natural),</text>\n"
            "<text x=\"150\" y=\"43\" font-size=\"13\" font-weight=\"bold\" "
            "text-anchor=\"middle\">chord E7 (E G# B D)</text>\n"
            "<text x=\"150\" y=\"60\" font-size=\"13\" text-anchor=\"middle\">Tuning: E A D G B "
            "E</text>\n");
  EXPECT_EQ(broken.Extra(), 2 * svg::TitleLeading);
  const svg::Heading small = svg::Title(50, 20, 100, "Mixolydian-Dorian-Lydian");
  EXPECT_LT(small.Size, svg::TitleSize);
  EXPECT_GE(small.Size, svg::LeastType);
}

TEST(SvgPieces, ANoteCircleHoldsItsLabelInItsStyle) {
  EXPECT_EQ(svg::NoteCircle(10, 20, 14, svg::TonicNote, {.Text = "C#", .Size = 10, .Drop = 3}),
            "<circle class=\"note tonic\" cx=\"10\" cy=\"20\" r=\"14\" fill=\"#5c0e0e\" "
            "stroke=\"#000000\" stroke-width=\"3\"/>\n"
            "<text x=\"10\" y=\"23\" fill=\"#ffffff\" font-size=\"10\">C#</text>\n");
  // A hollow note's outline is dashed.
  EXPECT_NE(svg::NoteCircle(0, 0, 8, svg::HollowNote, {}).find(" stroke-dasharray=\"3 2\""),
            std::string::npos);
  // An empty label is written only where it is kept for a quiz.
  const std::string empty = svg::NoteCircle(0, 0, 8, svg::PlainNote, {});
  EXPECT_EQ(empty.find("<text"), std::string::npos);
  EXPECT_NE(
      svg::NoteCircle(0, 0, 8, svg::PlainNote, {.Text = {}, .KeepEmpty = true}).find("\"></text>"),
      std::string::npos);
  // A thin style keeps its colours, its outline two thirds as wide.
  const svg::NoteStyle thin = svg::Thin(svg::TonicNote);
  EXPECT_EQ(thin.Fill, svg::TonicNote.Fill);
  EXPECT_DOUBLE_EQ(thin.StrokeWidth, 2);
}

struct Paint {
  std::string Fill, Stroke, Text;
  bool operator==(const Paint&) const = default;
};

// How the picture paints its first note circle of a class, and its label.
Paint PaintOf(std::string_view svg, std::string_view cls) {
  const std::size_t at = svg.find("<circle class=\"" + std::string(cls) + "\"");
  EXPECT_NE(at, std::string_view::npos) << cls;
  if (at == std::string_view::npos) return {};
  return {AttributeAt(svg, at, "fill"), AttributeAt(svg, at, "stroke"),
          AttributeAt(svg, svg.find("<text", at), "fill")};
}

// A chord's tone on the neck and a dot of a chord box are painted alike, the
// tonic as the root: a change of a note's style is made in one place for both.
TEST(SvgPieces, TheNeckAndTheBoxesPaintTheirNotesAlike) {
  const test::CommandRun neck = test::RunCommandIn(test::ScratchDir(), RunPrintCommand,
                                                   std::vector<std::string>{"chord", "c", "--svg"});
  const test::CommandRun boxes =
      test::RunCommandIn(test::ScratchDir(), RunShapesCommand,
                         std::vector<std::string>{"c", "--svg", "--limit", "1", "--names"});
  ASSERT_EQ(neck.Status, 0);
  ASSERT_EQ(boxes.Status, 0);
  EXPECT_EQ(PaintOf(neck.Out, "note chord"), PaintOf(boxes.Out, "note chord"));
  EXPECT_EQ(PaintOf(neck.Out, "note tonic"), PaintOf(boxes.Out, "note tonic"));
  EXPECT_NE(PaintOf(neck.Out, "note chord"), PaintOf(neck.Out, "note tonic"));
}

class Lines final : public platform::TextSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  void EndReport() override {}
  std::string text;
};

TEST(ColumnTable, EachColumnAsWideAsItsWidestCellInCharacters) {
  const std::vector<std::vector<std::string>> rows = {
      {"vii\xc2\xb0", "Bdim", "B D F"}, {"I", "Cmaj7", "C E G B"}, {"ii", "", ""}};
  Lines out;
  WriteColumnTable(
      rows.size(), [&rows](std::size_t r, RowCells& cells) { cells = rows[r]; }, out);
  EXPECT_EQ(out.text,
            "vii\xc2\xb0  Bdim   B D F\n"
            "I     Cmaj7  C E G B\n"
            "ii\n");
  EXPECT_EQ(Columns("vii\xc2\xb0"), 4U);
}

}  // namespace
}  // namespace korvu
