#include "drawing/chord_boxes.h"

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

void Dot(platform::TextSink& out, int x, int y, const DotStyle& style, std::string_view label) {
  out.Write("<circle class=\"" + std::string(style.Class) + "\" cx=\"" + Num(x) + "\" cy=\"" +
            Num(y) + "\" r=\"" + Num(DotRadius) + "\" fill=\"" + std::string(style.Fill) +
            "\" stroke=\"" + std::string(style.Stroke) + "\" stroke-width=\"1.5\"/>\n");
  if (!label.empty()) {
    out.Write("<text x=\"" + Num(x) + "\" y=\"" + Num(y + 4) + "\" fill=\"" +
              std::string(style.Text) + "\">" + svg::Escaped(label) + "</text>\n");
  }
}

// A finger on several strings of one fret: one bar under their dots.
void Barres(platform::TextSink& out, const ShapeBox& box, const Grid& grid, int left, int top) {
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
    out.Write("<line class=\"barre\" x1=\"" + Num(left + low * StringGap) + "\" y1=\"" + Num(y) +
              "\" x2=\"" + Num(left + high * StringGap) + "\" y2=\"" + Num(y) +
              "\" stroke=\"#1f3b73\" stroke-width=\"" + Num(2 * DotRadius - 4) +
              "\" stroke-linecap=\"round\"/>\n");
  }
}

void Box(platform::TextSink& out, const ShapeBox& box, int x, int y, int cellWidth, bool quiz) {
  const ChordShape& shape = box.Shape;
  const Grid grid = GridOf(shape);
  const int width = (grid.Strings - 1) * StringGap;
  const int left = x + (cellWidth - width) / 2;
  const int marks = y + TitleHeight + MarkHeight / 2;
  const int top = y + TitleHeight + MarkHeight;
  const int bottom = top + grid.Rows * FretGap;
  out.Write("<g class=\"box\">\n");
  out.Write("<text x=\"" + Num(x + cellWidth / 2) + "\" y=\"" + Num(y + TitleHeight - 10) +
            "\" font-size=\"14\" font-weight=\"bold\">" + svg::Escaped(box.Title) + "</text>\n");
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
    out.Write("<text class=\"fret\" x=\"" + Num(left - 8) + "\" y=\"" + Num(top + FretGap / 2 + 4) +
              "\" font-size=\"11\" text-anchor=\"end\">" + Num(grid.First) + "</text>\n");
  }
  out.Write("<g font-size=\"12\">\n");
  for (int s = 0; s < shape.Strings; ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)];
    if (fret == MutedString) out.Write(Text(left + s * StringGap, marks + 4, "x"));
    if (fret == 0) {
      out.Write("<circle class=\"open\" cx=\"" + Num(left + s * StringGap) + "\" cy=\"" +
                Num(marks) +
                "\" r=\"4\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\"/>\n");
    }
  }
  out.Write("</g>\n");
  Barres(out, box, grid, left, top);
  out.Write("<g font-size=\"10\" font-weight=\"bold\">\n");
  for (int s = 0; s < shape.Strings; ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)];
    if (fret <= 0) continue;
    const bool root = (box.RootStrings & (1U << s)) != 0;
    const DotStyle& style = root ? RootDot : quiz ? QuizDot : PlainDot;
    const std::string_view label =
        quiz && !root ? "" : std::string_view(box.Labels[static_cast<std::size_t>(s)]);
    Dot(out, left + s * StringGap, top + (fret - grid.First) * FretGap + FretGap / 2, style, label);
  }
  out.Write("</g>\n");
  if (!box.Caption.empty()) {
    out.Write("<text x=\"" + Num(x + cellWidth / 2) + "\" y=\"" + Num(bottom + CaptionHeight - 6) +
              "\" font-size=\"11\" fill=\"#404040\">" + svg::Escaped(box.Caption) + "</text>\n");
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
  out.Write("<text x=\"" + Num(width / 2) + "\" y=\"22\" font-size=\"13\" font-weight=\"bold\" " +
            "text-anchor=\"middle\">" + svg::Escaped(picture.Title) + "</text>\n");
  out.Write("<g text-anchor=\"middle\">\n");
  for (int i = 0; i < boxes; ++i) {
    fill(static_cast<std::size_t>(i), box);
    Box(out, box, (i % columns) * cellWidth, PictureTitleHeight + (i / columns) * cellHeight,
        cellWidth, picture.Quiz);
  }
  out.Write("</g>\n</svg>\n");
}

}  // namespace korvu
