/*
 * Draws shapes as chord boxes in one SVG, in rows of equal cells. The cell's size comes from the
 * widest and the tallest grid among the boxes, so the whole list is measured before a box is
 * drawn. GridOf decides which frets a grid shows, and the measuring, the lines, the barres and the
 * dots go by it. Later elements cover earlier ones in SVG, so a box is written from the bottom
 * layer up: lines, marks, barres, then dots.
 */
#include "print/shape_boxes.h"

#include <algorithm>

#include "drawing/svg.h"

namespace korvu {

namespace {

constexpr int StringGap = 18;
constexpr int FretGap = 24;
constexpr int MinRows = 4;
constexpr int SideMargin = 26;
constexpr int TitleHeight = 28;
constexpr int MarkHeight = 16;
constexpr int CaptionHeight = 24;
constexpr int PictureTitleHeight = 34;
constexpr int DotRadius = 8;
constexpr int NutFrets = 5;  // a shape within them is drawn from the nut

// As the neck picture draws notes: fill and outline differ, so the root stays
// apart in print.
struct DotStyle {
  std::string_view Class;
  std::string_view Fill;
  std::string_view Stroke;
  std::string_view Text;
};
constexpr DotStyle PlainDot = {"note", "#dbe5f3", "#1f3b73", "#000000"};
constexpr DotStyle RootDot = {"note tonic", "#a61e1e", "#000000", "#ffffff"};
constexpr DotStyle QuizDot = {"note", "#ffffff", "#1f3b73", "#000000"};

using svg::Line;
using svg::Num;
using svg::Text;

struct Grid {
  int Strings = 0;
  int First = 1;  // the fret of the top row
  int Rows = MinRows;
  bool Nut = true;
};

// The highest fret starts at 0, so a shape without a fretted string gets four rows from the nut. A
// highest fret of 5 still keeps the nut, with five rows; a shape at Position 7 reaching fret 10
// starts at 7 and has 10 - 7 + 1 = 4. Away from the nut, Position must not exceed the lowest
// fretted fret, or a dot would land above the grid.
Grid GridOf(const ChordShape& shape) {
  int high = 0;
  for (int s = 0; s < shape.Strings; ++s)
    high = std::max(high, shape.Frets[static_cast<std::size_t>(s)]);
  Grid grid{.Strings = shape.Strings};
  grid.Nut = high <= NutFrets;
  grid.First = grid.Nut ? 1 : shape.Position;
  grid.Rows = std::max(MinRows, high - grid.First + 1);
  return grid;
}

int MaxRows(std::span<const ShapeBox> boxes) {
  int rows = MinRows;
  for (const ShapeBox& box : boxes) rows = std::max(rows, GridOf(box.Shape).Rows);
  return rows;
}

// Starts at 1 so that an empty list gives a grid of no width instead of a negative one.
int MaxStringsOf(std::span<const ShapeBox> boxes) {
  int strings = 1;
  for (const ShapeBox& box : boxes) strings = std::max(strings, box.Shape.Strings);
  return strings;
}

std::string Dot(int x, int y, const DotStyle& style, std::string_view label) {
  std::string out = "<circle class=\"" + std::string(style.Class) + "\" cx=\"" + Num(x) +
                    "\" cy=\"" + Num(y) + "\" r=\"" + Num(DotRadius) + "\" fill=\"" +
                    std::string(style.Fill) + "\" stroke=\"" + std::string(style.Stroke) +
                    "\" stroke-width=\"1.5\"/>\n";
  if (!label.empty()) {
    // The y of an SVG text is its baseline, so 4 more sets the label near the middle of the dot;
    // the horizontal centring comes from the group that ShapeBoxesSvg opens.
    out += "<text x=\"" + Num(x) + "\" y=\"" + Num(y + 4) + "\" fill=\"" + std::string(style.Text) +
           "\">" + svg::Escaped(label) + "</text>\n";
  }
  return out;
}

// A finger on several strings of one fret: one bar under their dots.
std::string Barres(const ShapeBox& box, const Grid& grid, int left, int top) {
  std::string out;
  const ChordShape& shape = box.Shape;
  for (int finger = 1; finger <= MaxFingers; ++finger) {
    int low = -1;
    int high = -1;
    for (int s = 0; s < shape.Strings; ++s) {
      if (shape.Fingers[static_cast<std::size_t>(s)] != finger) continue;
      if (low < 0) low = s;
      high = s;
    }
    // One string needs no bar. The fret below is read from the finger's first string alone, which
    // relies on a finger lying on one fret.
    if (low < 0 || low == high) continue;
    const int fret = shape.Frets[static_cast<std::size_t>(low)];
    // The middle of the fret's row: fret 8 in a grid starting at 7 lies 24 + 12 = 36 below the
    // top. The dots use the same sum, so they sit on the bar.
    const int y = top + (fret - grid.First) * FretGap + FretGap / 2;
    out += "<line class=\"barre\" x1=\"" + Num(left + low * StringGap) + "\" y1=\"" + Num(y) +
           "\" x2=\"" + Num(left + high * StringGap) + "\" y2=\"" + Num(y) +
           "\" stroke=\"#1f3b73\" stroke-width=\"" + Num(2 * DotRadius - 4) +
           "\" stroke-linecap=\"round\"/>\n";
  }
  return out;
}

std::string Box(const ShapeBox& box, int x, int y, int cellWidth, bool quiz) {
  const ChordShape& shape = box.Shape;
  const Grid grid = GridOf(shape);
  const int width = (grid.Strings - 1) * StringGap;
  // Centres the grid in a cell sized for the widest one: in a cell of 142, six strings (90 wide)
  // start 26 in, and four (54 wide) 44 in.
  const int left = x + (cellWidth - width) / 2;
  const int marks = y + TitleHeight + MarkHeight / 2;
  const int top = y + TitleHeight + MarkHeight;
  const int bottom = top + grid.Rows * FretGap;
  std::string out = "<g class=\"box\">\n";
  // A progression's bar lines stand at the cell's edges, as tall as the grid.
  for (const auto& [drawn, at] :
       {std::pair{box.BarBefore, x}, std::pair{box.BarAfter, x + cellWidth}}) {
    if (drawn)
      out += Line(at, top, at, bottom,
                  svg::Attribute("stroke", "#000000") + svg::Attribute("stroke-width", 2), "bar");
  }
  out += "<text x=\"" + Num(x + cellWidth / 2) + "\" y=\"" + Num(y + TitleHeight - 10) +
         "\" font-size=\"14\" font-weight=\"bold\">" + svg::Escaped(box.Title) + "</text>\n";
  out += "<g stroke=\"#404040\" stroke-width=\"1.5\">\n";
  for (int row = 0; row <= grid.Rows; ++row) {
    out += Line(left, top + row * FretGap, left + width, top + row * FretGap);
  }
  for (int s = 0; s < grid.Strings; ++s) {
    out += Line(left + s * StringGap, top, left + s * StringGap, bottom);
  }
  out += "</g>\n";
  if (grid.Nut) {
    out += "<g stroke=\"#000000\" stroke-width=\"5\">\n" +
           Line(left - 1, top, left + width + 1, top) + "</g>\n";
  } else {
    out += "<text class=\"fret\" x=\"" + Num(left - 8) + "\" y=\"" + Num(top + FretGap / 2 + 4) +
           "\" font-size=\"11\" text-anchor=\"end\">" + Num(grid.First) + "</text>\n";
  }
  out += "<g font-size=\"12\">\n";
  for (int s = 0; s < shape.Strings; ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)];
    if (fret == MutedString) out += Text(left + s * StringGap, marks + 4, "x");
    if (fret == 0) {
      out += "<circle class=\"open\" cx=\"" + Num(left + s * StringGap) + "\" cy=\"" + Num(marks) +
             "\" r=\"4\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\"/>\n";
    }
  }
  out += "</g>\n" + Barres(box, grid, left, top);
  out += "<g font-size=\"10\" font-weight=\"bold\">\n";
  for (int s = 0; s < shape.Strings; ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)];
    // Open and muted strings have their marks above the grid and get no dot, so an open root shows
    // as a plain ring.
    if (fret <= 0) continue;
    const bool root = (box.RootStrings & (1U << s)) != 0;
    // The root is tested first, so a quiz leaves its colours and its label as they are.
    const DotStyle& style = root ? RootDot : quiz ? QuizDot : PlainDot;
    const std::string_view label =
        quiz && !root ? "" : std::string_view(box.Labels[static_cast<std::size_t>(s)]);
    out +=
        Dot(left + s * StringGap, top + (fret - grid.First) * FretGap + FretGap / 2, style, label);
  }
  out += "</g>\n";
  if (!box.Caption.empty()) {
    out += "<text x=\"" + Num(x + cellWidth / 2) + "\" y=\"" + Num(bottom + CaptionHeight - 6) +
           "\" font-size=\"11\" fill=\"#404040\">" + svg::Escaped(box.Caption) + "</text>\n";
  }
  return out + "</g>\n";
}

}  // namespace

std::string ShapeBoxesSvg(const BoxPicture& picture, std::span<const ShapeBox> boxes) {
  // At least one column, since an empty list would otherwise make the next line divide by 0. That
  // line rounds up: ten boxes in eight columns are (10 + 7) / 8 = 2 rows.
  const int columns = std::max(1, std::min(picture.Columns, static_cast<int>(boxes.size())));
  const int rows = (static_cast<int>(boxes.size()) + columns - 1) / columns;
  const int cellWidth = 2 * SideMargin + (MaxStringsOf(boxes) - 1) * StringGap;
  const int cellHeight = TitleHeight + MarkHeight + MaxRows(boxes) * FretGap + CaptionHeight;
  // Two cells wide even for a single box, which leaves the title more room.
  const int width = std::max(columns * cellWidth, 2 * cellWidth);
  const int height = PictureTitleHeight + std::max(rows, 1) * cellHeight;
  std::string out = svg::Head(Num(width), Num(height), width, height, picture.Title);
  out += "<text x=\"" + Num(width / 2) + "\" y=\"22\" font-size=\"13\" font-weight=\"bold\" " +
         "text-anchor=\"middle\">" + svg::Escaped(picture.Title) + "</text>\n";
  out += "<g text-anchor=\"middle\">\n";
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    out += Box(boxes[i], column * cellWidth, PictureTitleHeight + row * cellHeight, cellWidth,
               picture.Quiz);
  }
  return out + "</g>\n</svg>\n";
}

}  // namespace korvu
