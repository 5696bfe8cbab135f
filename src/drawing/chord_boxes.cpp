#include "drawing/chord_boxes.h"

#include <algorithm>
#include <utility>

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
constexpr int PictureTitleY = 22;
constexpr int DotRadius = 8;
constexpr int OpenRadius = 4;
constexpr int NutFrets = 5;  // a shape within them is drawn from the nut

using svg::Attribute;
using svg::Line;
using svg::Num;
using svg::Text;

struct Grid {
  int Strings = 0;
  int First = 1;  // the fret of the top row
  int Rows = MinRows;
  bool Nut = true;
};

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

// Where a string is drawn: the strings from the lowest, left to right, or
// right to left for a left hand.
struct Columns {
  int Left = 0;
  int Strings = 0;
  bool LeftHand = false;
  int X(int s) const { return Left + (LeftHand ? Strings - 1 - s : s) * StringGap; }
};

// A finger on several strings of one fret: one bar under their dots.
void Barres(platform::TextSink& out, const ShapeBox& box, const Grid& grid, const Columns& at,
            int top) {
  const ChordShape& shape = box.Shape;
  for (int finger = 1; finger <= MaxFingers; ++finger) {
    int low = -1;
    int high = -1;
    for (int s = 0; s < shape.Strings; ++s) {
      if (shape.Fingers[static_cast<std::size_t>(s)] != finger) continue;
      if (low < 0) low = s;
      high = s;
    }
    if (low < 0 || low == high) continue;
    const int fret = shape.Frets[static_cast<std::size_t>(low)];
    const int y = top + (fret - grid.First) * FretGap + FretGap / 2;
    out.Write(Line(at.X(low), y, at.X(high), y,
                   Attribute("stroke", svg::PlainNote.Stroke) +
                       Attribute("stroke-width", 2 * DotRadius - 4) +
                       Attribute("stroke-linecap", "round"),
                   "barre"));
  }
}

void Box(platform::TextSink& out, const ShapeBox& box, int x, int y, int cellWidth,
         const BoxPicture& picture) {
  const bool quiz = picture.Quiz;
  const ChordShape& shape = box.Shape;
  const Grid grid = GridOf(shape);
  const int width = (grid.Strings - 1) * StringGap;
  const int left = x + (cellWidth - width) / 2;
  const Columns column{.Left = left, .Strings = grid.Strings, .LeftHand = picture.LeftHand};
  const int marks = y + TitleHeight + MarkHeight / 2;
  const int top = y + TitleHeight + MarkHeight;
  const int bottom = top + grid.Rows * FretGap;
  out.Write("<g class=\"box\">\n");
  // A progression's bar lines stand at the cell's edges, as tall as the grid.
  for (const auto& [drawn, at] :
       {std::pair{box.BarBefore, x}, std::pair{box.BarAfter, x + cellWidth}}) {
    if (drawn) {
      out.Write(Line(at, top, at, bottom,
                     svg::Attribute("stroke", "#000000") + svg::Attribute("stroke-width", 2),
                     "bar"));
    }
  }
  out.Write(Text(x + cellWidth / 2, y + TitleHeight - 10, box.Title,
                 Attribute("font-size", 14) + Attribute("font-weight", "bold")));
  out.Write("<g stroke=\"#404040\" stroke-width=\"1.5\">\n");
  for (int row = 0; row <= grid.Rows; ++row) {
    out.Write(Line(left, top + row * FretGap, left + width, top + row * FretGap));
  }
  for (int s = 0; s < grid.Strings; ++s) {
    out.Write(Line(left + s * StringGap, top, left + s * StringGap, bottom));
  }
  out.Write("</g>\n");
  if (grid.Nut) {
    out.Write("<g stroke=\"#000000\" stroke-width=\"5\">\n" +
              Line(left - 1, top, left + width + 1, top) + "</g>\n");
  } else {
    out.Write(Text(left - 8, top + FretGap / 2 + 4, Num(grid.First),
                   Attribute("font-size", 11) + Attribute("text-anchor", "end"), "fret"));
  }
  out.Write("<g font-size=\"12\">\n");
  for (int s = 0; s < shape.Strings; ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)];
    if (fret == MutedString) out.Write(Text(column.X(s), marks + 4, "x"));
    if (fret == 0) {
      out.Write(svg::Circle("open", column.X(s), marks, OpenRadius,
                            Attribute("fill", "none") + Attribute("stroke", "#000000") +
                                Attribute("stroke-width", svg::PlainNote.StrokeWidth)));
    }
  }
  out.Write("</g>\n");
  Barres(out, box, grid, column, top);
  out.Write("<g font-size=\"10\" font-weight=\"bold\">\n");
  for (int s = 0; s < shape.Strings; ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)];
    if (fret <= 0) continue;
    const bool root = (box.RootStrings & (1U << s)) != 0;
    // The root's outline as thin as the others', the dots being small.
    const svg::NoteStyle& style = root   ? svg::Thin(svg::TonicNote)
                                  : quiz ? svg::HollowNote
                                         : svg::PlainNote;
    const std::string_view label =
        quiz && !root ? "" : std::string_view(box.Labels[static_cast<std::size_t>(s)]);
    out.Write(svg::NoteCircle(column.X(s), top + (fret - grid.First) * FretGap + FretGap / 2,
                              DotRadius, style, {.Text = label}));
  }
  out.Write("</g>\n");
  if (!box.Caption.empty()) {
    out.Write(Text(x + cellWidth / 2, bottom + CaptionHeight - 6, box.Caption,
                   Attribute("font-size", 11) + Attribute("fill", "#404040")));
  }
  out.Write("</g>\n");
}

}  // namespace

void WriteShapeBoxesSvg(const BoxPicture& picture, std::size_t count, const BoxFiller& fill,
                        platform::TextSink& out) {
  ShapeBox box;
  int rows = MinRows;
  int strings = 1;
  for (std::size_t i = 0; i < count; ++i) {
    fill(i, box);
    rows = std::max(rows, GridOf(box.Shape).Rows);
    strings = std::max(strings, box.Shape.Strings);
  }
  const int boxes = static_cast<int>(count);
  const int columns = std::max(1, std::min(picture.Columns, boxes));
  const int cellWidth = 2 * SideMargin + (strings - 1) * StringGap;
  const int cellHeight = TitleHeight + MarkHeight + rows * FretGap + CaptionHeight;
  const int width = std::max(columns * cellWidth, 2 * cellWidth);
  const int height = PictureTitleHeight + std::max((boxes + columns - 1) / columns, 1) * cellHeight;
  out.Write(svg::Head(Num(width), Num(height), width, height, picture.Title));
  out.Write(svg::Title(width / 2, PictureTitleY, picture.Title));
  out.Write("<g text-anchor=\"middle\">\n");
  for (int i = 0; i < boxes; ++i) {
    fill(static_cast<std::size_t>(i), box);
    Box(out, box, (i % columns) * cellWidth, PictureTitleHeight + (i / columns) * cellHeight,
        cellWidth, picture);
  }
  out.Write("</g>\n</svg>\n");
}

}  // namespace korvu
