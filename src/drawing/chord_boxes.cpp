/*
 * Draws chord shapes as one SVG page of equally sized boxes, in two passes over the filler. The
 * first pass keeps only measurements: the widest title, caption, fret number and label, the most
 * strings and rows, and the roles seen, which together fix one Layout. The page's width, height,
 * heading and legend follow from that, since the SVG head is written before the boxes. The second
 * pass fills each box again and writes it into its cell. The filler must therefore give the same
 * content for the same index both times.
 */
#include "drawing/chord_boxes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/svg.h"

namespace korvu {

namespace {

// The least a picture takes; labels, numbers and titles widen it.
constexpr int MinStringGap = 18;
constexpr int MinFretGap = 24;
constexpr int MinRows = 4;
constexpr int MinSideMargin = 16;
constexpr int TitleHeight = 28;
constexpr int MarkHeight = 16;
constexpr int CaptionHeight = 24;
constexpr int PictureTitleY = 22;
constexpr int PictureTitleHeight = 34;
constexpr int TitleMargin = 4;  // the heading's and a box title's room either side
constexpr int MinDotRadius = 8;
constexpr int OpenRadius = 4;
constexpr int NutFrets = 5;  // a shape within them is drawn from the nut

// The type of each text of a box.
constexpr int BoxTitleSize = 13;
constexpr int LabelSize = svg::LeastType;
constexpr int FretNumberSize = 11;
constexpr int CaptionSize = 11;
constexpr int MarkSize = 12;
// The fret number keeps this far from the lowest string's dot.
constexpr int FretNumberGap = 5;

using svg::Attribute;
using svg::Line;
using svg::Num;
using svg::Text;
using svg::TextWidth;
using svg::Weight;

// The dots are small: their outlines thin.
constexpr std::array<svg::NoteStyle, svg::DegreeRoles> ThinDegreeNotes = {
    svg::Thin(svg::DegreeNotes[0]), svg::Thin(svg::DegreeNotes[1]), svg::Thin(svg::DegreeNotes[2]),
    svg::Thin(svg::DegreeNotes[3]), svg::Thin(svg::DegreeNotes[4])};

// The root's style wins over the quiz's, so a quiz still shows where the root lies. The styles are
// static because the caller gets a reference to them.
const svg::NoteStyle& StyleOf(bool root, bool quiz) {
  static constexpr svg::NoteStyle Root = svg::Thin(svg::TonicNote);
  static constexpr svg::NoteStyle Tone = svg::Thin(svg::ChordNote);
  static constexpr svg::NoteStyle Quiz = svg::Thin(svg::HollowNote);
  return root ? Root : quiz ? Quiz : Tone;
}

// In a quiz a dot other than the root's keeps the quiz style even with degree colours, so its
// colour tells nothing; the root still takes its degree's colour. With degree colours Roles needs
// an entry for the string, as it is indexed without a check.
const svg::NoteStyle& DotStyle(const ShapeBox& box, int string, bool quiz, bool degreeColours) {
  const bool root = (box.RootStrings & (1U << string)) != 0;
  if (!degreeColours || (quiz && !root)) return StyleOf(root, quiz);
  return ThinDegreeNotes[static_cast<std::size_t>(box.Roles[static_cast<std::size_t>(string)])];
}

struct Grid {
  int Strings = 0;
  int First = 1;  // the fret of the top row
  int Rows = MinRows;
  bool Nut = true;
};

// The top row is fret 1 while the highest fret is at most NutFrets, else the shape's Position. A
// highest fret of 5 gives five rows from the nut; Position 7 with a highest fret of 9 spans three
// frets and is drawn with four rows.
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

// The sizes every box of a picture shares: the dots as large as the widest
// label needs, the strings and frets as far apart as the dots need, the
// cells as wide as the widest title, tab or fret number needs.
struct Layout {
  int Radius = MinDotRadius;
  int StringGap = MinStringGap;
  int FretGap = MinFretGap;
  int SideMargin = MinSideMargin;
  int CellWidth = 0;
  int CellHeight = 0;
  std::array<bool, svg::DegreeRoles> Roles{};  // the roles of the dots, for the legend
};

int Ceiling(double length) {
  return static_cast<int>(std::ceil(length));
}

// The widest measures may come from different boxes and are still combined into one cell size, so
// that each box fits it. With the least gaps and margins, short titles, six strings and four rows,
// a cell is 5 * 18 + 2 * 16 = 122 wide and 28 + 16 + 4 * 24 + 24 = 164 high.
Layout LayoutOf(std::size_t count, const BoxFiller& fill) {
  ShapeBox box;
  int rows = MinRows;
  int strings = 1;
  double widestText = 0;
  double widestNumber = 0;
  Layout l;
  for (std::size_t i = 0; i < count; ++i) {
    fill(i, box);
    const Grid grid = GridOf(box.Shape);
    rows = std::max(rows, grid.Rows);
    strings = std::max(strings, box.Shape.Strings);
    widestText = std::max({widestText, TextWidth(box.Title, BoxTitleSize, Weight::Bold),
                           TextWidth(box.Caption, CaptionSize)});
    if (!grid.Nut)
      widestNumber = std::max(widestNumber, TextWidth(Num(grid.First), FretNumberSize));
    for (int s = 0; s < box.Shape.Strings; ++s) {
      // Only a string with a fret above 0 gets a dot, so the others add no role to the legend. A
      // box without Roles is passed over here.
      if (box.Shape.Frets[static_cast<std::size_t>(s)] > 0 && !box.Roles.empty()) {
        l.Roles[static_cast<std::size_t>(box.Roles[static_cast<std::size_t>(s)])] = true;
      }
    }
    for (const std::string& label : box.Labels) {
      l.Radius = std::max(l.Radius, svg::RadiusFor(label, LabelSize, MinDotRadius,
                                                   StyleOf(true, false).StrokeWidth));
    }
  }
  // The gaps exceed a dot's diameter by at least 2 across and 8 down: a radius of 10 gives 22 and
  // 28.
  l.StringGap = std::max(MinStringGap, 2 * l.Radius + 2);
  l.FretGap = std::max(MinFretGap, 2 * l.Radius + 8);
  // The number ends left of the grid by a dot's radius and FretNumberGap, so the margin must hold
  // both, the number's width and 3 to spare. Radius 8 and a number 7 wide need 23, more than
  // MinSideMargin. It is 0 when no box has a number.
  const int numberRoom =
      widestNumber > 0 ? l.Radius + FretNumberGap + Ceiling(widestNumber) + 3 : 0;
  l.SideMargin = std::max({MinSideMargin, l.Radius + 4, numberRoom});
  l.CellWidth = std::max((strings - 1) * l.StringGap + 2 * l.SideMargin,
                         Ceiling(widestText) + 2 * TitleMargin);
  l.CellHeight = TitleHeight + MarkHeight + rows * l.FretGap + CaptionHeight;
  return l;
}

// Where a string is drawn: the strings from the lowest, left to right, or
// right to left for a left hand.
struct Columns {
  int Left = 0;
  int Gap = 0;
  int Strings = 0;
  bool LeftHand = false;
  // With six strings and a left hand, string 0 takes column 5 and string 5 column 0.
  int X(int s) const { return Left + (LeftHand ? Strings - 1 - s : s) * Gap; }
};

// A finger on several strings of one fret: one bar under their dots.
void Barres(platform::TextSink& out, const ShapeBox& box, const Grid& grid, const Layout& l,
            const Columns& column, int top) {
  const ChordShape& shape = box.Shape;
  // Fingers count from 1, so a string marked 0 joins no bar. The bar runs from the finger's lowest
  // string to its highest, passing under strings between them that other fingers hold.
  for (int finger = 1; finger <= MaxFingers; ++finger) {
    int low = -1;
    int high = -1;
    for (int s = 0; s < shape.Strings; ++s) {
      if (shape.Fingers[static_cast<std::size_t>(s)] != finger) continue;
      if (low < 0) low = s;
      high = s;
    }
    if (low < 0 || low == high) continue;
    // The fret is read from the lowest string alone, so the strings of one finger must share a
    // fret.
    const int fret = shape.Frets[static_cast<std::size_t>(low)];
    // Half a gap down is the middle of the fret: with First 5, fret 7 and gaps of 24, top + 60.
    // The dots use the same sum, and the two must stay alike for the bar to lie under them.
    const int y = top + (fret - grid.First) * l.FretGap + l.FretGap / 2;
    out.Write(Line(column.X(low), y, column.X(high), y,
                   Attribute("stroke", svg::PlainNote.Stroke) +
                       Attribute("stroke-width", 2 * l.Radius - 4) +
                       Attribute("stroke-linecap", "round"),
                   "barre"));
  }
}

// x and y are the cell's top left corner. A grid with fewer strings than the widest is centred
// across its cell; one with fewer rows starts at the same height as its neighbours and has its
// caption closer to the top, as bottom is its own.
void Box(platform::TextSink& out, const ShapeBox& box, const Layout& l, int x, int y,
         const BoxPicture& picture) {
  const bool quiz = picture.Quiz;
  const ChordShape& shape = box.Shape;
  const Grid grid = GridOf(shape);
  const int width = (grid.Strings - 1) * l.StringGap;
  const int left = x + (l.CellWidth - width) / 2;
  const Columns column{
      .Left = left, .Gap = l.StringGap, .Strings = grid.Strings, .LeftHand = picture.LeftHand};
  const int marks = y + TitleHeight + MarkHeight / 2;
  const int top = y + TitleHeight + MarkHeight;
  const int bottom = top + grid.Rows * l.FretGap;
  out.Write("<g class=\"box\">\n");
  // A progression's bar lines stand at the cell's edges, as tall as the grid.
  for (const auto& [drawn, at] :
       {std::pair{box.BarBefore, x}, std::pair{box.BarAfter, x + l.CellWidth}}) {
    if (drawn) {
      out.Write(Line(at, top, at, bottom,
                     svg::Attribute("stroke", "#000000") + svg::Attribute("stroke-width", 2),
                     "bar"));
    }
  }
  out.Write(Text(x + l.CellWidth / 2, y + TitleHeight - 10, box.Title,
                 Attribute("font-size", BoxTitleSize) + Attribute("font-weight", "bold")));
  out.Write("<g stroke=\"#404040\" stroke-width=\"1.5\">\n");
  // One line more than there are rows, to close the last fret.
  for (int row = 0; row <= grid.Rows; ++row) {
    out.Write(Line(left, top + row * l.FretGap, left + width, top + row * l.FretGap));
  }
  // The lines are evenly spaced, so they look the same for either hand; only marks, dots and bars
  // go through column.
  for (int s = 0; s < grid.Strings; ++s) {
    out.Write(Line(left + s * l.StringGap, top, left + s * l.StringGap, bottom));
  }
  out.Write("</g>\n");
  if (grid.Nut) {
    out.Write("<g stroke=\"#000000\" stroke-width=\"5\">\n" +
              Line(left - 1, top, left + width + 1, top) + "</g>\n");
  } else {
    out.Write(Text(left - l.Radius - FretNumberGap,
                   top + l.FretGap / 2 + svg::LabelDrop(FretNumberSize), Num(grid.First),
                   Attribute("font-size", FretNumberSize) + Attribute("text-anchor", "end"),
                   "fret"));
  }
  out.Write("<g font-size=\"" + Num(MarkSize) + "\">\n");
  for (int s = 0; s < shape.Strings; ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)];
    if (fret == MutedString) out.Write(Text(column.X(s), marks + 4, "x"));
    if (fret == 0) {
      out.Write(svg::Circle("open", column.X(s), marks, OpenRadius,
                            Attribute("fill", "none") + Attribute("stroke", "#000000") +
                                Attribute("stroke-width", "1.5")));
    }
  }
  out.Write("</g>\n");
  // SVG paints in the order written, so the bars come before the dots and labels that must cover
  // them.
  Barres(out, box, grid, l, column, top);
  out.Write("<g font-size=\"" + Num(LabelSize) + "\" font-weight=\"bold\">\n");
  for (int s = 0; s < shape.Strings; ++s) {
    const int fret = shape.Frets[static_cast<std::size_t>(s)];
    // An open string already has its circle above the grid and gets no dot.
    if (fret <= 0) continue;
    const bool root = (box.RootStrings & (1U << s)) != 0;
    const std::string_view label =
        quiz && !root ? "" : std::string_view(box.Labels[static_cast<std::size_t>(s)]);
    out.Write(svg::NoteCircle(column.X(s), top + (fret - grid.First) * l.FretGap + l.FretGap / 2,
                              l.Radius, DotStyle(box, s, quiz, picture.DegreeColours),
                              {.Text = label, .Drop = svg::LabelDrop(LabelSize)}));
  }
  out.Write("</g>\n");
  if (!box.Caption.empty()) {
    out.Write(Text(x + l.CellWidth / 2, bottom + CaptionHeight - 6, box.Caption,
                   Attribute("font-size", CaptionSize) + Attribute("fill", "#404040")));
  }
  out.Write("</g>\n");
}

}  // namespace

void WriteShapeBoxesSvg(const BoxPicture& picture, std::size_t count, const BoxFiller& fill,
                        platform::TextSink& out) {
  const Layout l = LayoutOf(count, fill);
  const int boxes = static_cast<int>(count);
  // At least one column, even for no boxes, as the sums below divide by it. With MaxWidth 500 and
  // cells of 122, four columns fit, or fewer if Columns or the boxes are fewer.
  int columns = std::max(1, std::min(picture.Columns, boxes));
  if (picture.MaxWidth > 0) columns = std::clamp(picture.MaxWidth / l.CellWidth, 1, columns);
  const int width = std::max(columns * l.CellWidth, 2 * l.CellWidth);
  const svg::Heading heading =
      svg::Title(width / 2, PictureTitleY, width - 2 * TitleMargin, picture.Title);
  const int first = PictureTitleHeight + heading.Extra();
  // The rows round up: 7 boxes in 6 columns take (7 + 5) / 6 = 2. No boxes still take the room of
  // one row.
  const int bottom = first + std::max((boxes + columns - 1) / columns, 1) * l.CellHeight;
  svg::Legend legend;
  if (picture.DegreeColours) {
    std::vector<svg::LegendEntry> entries;
    for (std::size_t role = 0; role < svg::DegreeRoles; ++role) {
      if (l.Roles[role]) entries.push_back({&ThinDegreeNotes[role], svg::DegreeRoleWords[role]});
    }
    legend =
        svg::LegendOf(width / 2, bottom + svg::LegendRow / 2, width - 2 * TitleMargin, entries);
  }
  const int height = bottom + legend.Rows * svg::LegendRow;
  out.Write(svg::Head(Num(width), Num(height), width, height, picture.Title));
  out.Write(heading.Svg);
  out.Write("<g text-anchor=\"middle\">\n");
  // One box serves all the calls, so the filler must set every field anew; a bar line or root bit
  // it leaves alone carries over from the box before.
  ShapeBox box;
  for (int i = 0; i < boxes; ++i) {
    fill(static_cast<std::size_t>(i), box);
    Box(out, box, l, (i % columns) * l.CellWidth, first + (i / columns) * l.CellHeight, picture);
  }
  out.Write("</g>\n" + legend.Svg + "</svg>\n");
}

}  // namespace korvu
