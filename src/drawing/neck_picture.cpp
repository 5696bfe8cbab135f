#include "drawing/neck_picture.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "drawing/svg.h"

namespace korvu {

namespace {

// The picture in pixels, scaled by its viewBox: as wide as its strings with
// room for the fret numbers either side (the neck stays in the middle), and
// no narrower than a heading of a few words needs; as tall as the frets shown.
constexpr int MinWidth = 300;
constexpr int SideRoom = 52;
constexpr int StringGap = 44;
constexpr int FretGap = 40;
constexpr int TitleY = 26;
constexpr int OpenNameTop = 58;
constexpr int OpenNoteTop = 82;
constexpr int NutTop = 104;
constexpr int BottomMargin = 26;
constexpr int LegendRow = svg::LegendRow;
constexpr int NoteRadius = 14;  // the least: a longer label than most widens it
// Between two strings, clear of the note circles on either side.
constexpr int MarkerRadius = 5;

// Where a guitar has its dots: one, or two at the octaves.
struct GuitarMarker {
  int Fret;
  bool Double;
};
constexpr std::array<GuitarMarker, 10> GuitarMarkers = {{{3, false},
                                                         {5, false},
                                                         {7, false},
                                                         {9, false},
                                                         {12, true},
                                                         {15, false},
                                                         {17, false},
                                                         {19, false},
                                                         {21, false},
                                                         {24, true}}};

// A label in the group's type where it fits its circle, else in a smaller one.
constexpr int LabelType = 12;
constexpr std::array<int, 3> LabelSizes = {LabelType, 11, svg::LeastType};
// The heading keeps this far from the picture's sides.
constexpr int TitleMargin = 12;

using svg::Line;
using svg::Num;
using svg::Text;

int WidthOf(int strings) {
  return std::max(MinWidth, (strings - 1) * StringGap + 2 * SideRoom);
}

struct Geometry {
  int Strings;
  int FirstFret;
  int LastFret;
  int Drop = 0;  // how far a heading of more than one line moves the neck down
  int Radius = NoteRadius;
  int OpenNameY() const { return OpenNameTop + Drop; }
  int OpenNoteY() const { return OpenNoteTop + Drop; }
  int NutY() const { return NutTop + Drop; }
  int Width() const { return WidthOf(Strings); }
  int Left() const { return (Width() - (Strings - 1) * StringGap) / 2; }
  int Right() const { return Left() + (Strings - 1) * StringGap; }
  int StringX(int column) const { return Left() + column * StringGap; }
  int LegendRows = 0;
  int Height() const {
    return NutY() + (LastFret - FirstFret + 1) * FretGap + BottomMargin + LegendRows * LegendRow;
  }
  int FretY(int fret) const { return NutY() + (fret - FirstFret + 1) * FretGap; }
  int MiddleY(int fret) const { return FretY(fret) - FretGap / 2; }
};

// The label inside a note circle, written even when it is blank for a quiz.
svg::NoteLabel LabelOf(std::string_view text, const svg::NoteStyle& style, int radius) {
  svg::NoteLabel label{.Text = text, .KeepEmpty = true};
  const int size = svg::LabelSize(text, LabelSizes, radius, style.StrokeWidth);
  if (size != LabelType) {
    label.Size = size;
    label.Drop = svg::LabelDrop(size);
  }
  return label;
}

const svg::NoteStyle& StyleOf(const ChartCell& cell, bool degreeColours) {
  if (cell.Hollow) return svg::HollowNote;
  if (degreeColours) return svg::DegreeNotes[static_cast<std::size_t>(svg::RoleOf(cell.Degree))];
  return cell.Tonic ? svg::TonicNote : cell.ChordTone ? svg::ChordNote : svg::PlainNote;
}

std::string Note(int x, int y, int radius, const ChartCell& cell, bool degreeColours) {
  const svg::NoteStyle& style = StyleOf(cell, degreeColours);
  return svg::NoteCircle(x, y, radius, style,
                         LabelOf(cell.Blank ? "" : cell.Picture, style, radius));
}

std::string NotesOfRow(const Chart& c, const Geometry& g, const std::vector<ChartCell>& row,
                       int y) {
  std::string out;
  for (int column = 0; column < g.Strings; ++column) {
    const ChartCell& cell = row[static_cast<std::size_t>(column)];
    if (!cell.Picture.empty()) {
      out += Note(g.StringX(column), y, g.Radius, cell, c.DegreeColours);
    }
  }
  return out;
}

// The rows of the picture that hold notes: the open strings' at the nut, and
// the frets shown.
std::vector<const std::vector<ChartCell>*> RowsShown(const Chart& c) {
  std::vector<const std::vector<ChartCell>*> rows;
  if (c.FirstFret == 1) rows.push_back(&c.Rows[0]);
  for (int fret = c.FirstFret; fret <= c.LastFret; ++fret) {
    rows.push_back(&c.Rows[static_cast<std::size_t>(fret)]);
  }
  return rows;
}

// Under the neck, what each colour of --colour degree stands for: the roles
// the picture's filled notes have, in their order.
std::vector<svg::LegendEntry> LegendEntries(const Chart& c) {
  std::array<bool, svg::DegreeRoles> shown{};
  for (const std::vector<ChartCell>* row : RowsShown(c)) {
    for (const ChartCell& cell : *row) {
      if (!cell.Picture.empty() && !cell.Hollow) {
        shown[static_cast<std::size_t>(svg::RoleOf(cell.Degree))] = true;
      }
    }
  }
  std::vector<svg::LegendEntry> entries;
  for (std::size_t role = 0; role < svg::DegreeRoles; ++role) {
    if (shown[role]) entries.push_back({&svg::DegreeNotes[role], svg::DegreeRoleWords[role]});
  }
  return entries;
}

std::string TuningOf(const Chart& c) {
  return c.PictureTuning + (c.Capo != 0 ? ", capo at fret " + Num(c.Capo) : std::string());
}

svg::Heading HeadingOf(const Chart& c) {
  const int width = WidthOf(static_cast<int>(c.StringNames.size()));
  return svg::Title(width / 2, TitleY, width - 2 * TitleMargin, c.PictureTitle, TuningOf(c));
}

std::string OpenStringNames(const Chart& c, const Geometry& g) {
  std::string out = "<g font-size=\"14\" font-weight=\"bold\" text-anchor=\"middle\">\n";
  for (int column = 0; column < g.Strings; ++column) {
    out += Text(g.StringX(column), g.OpenNameY(), c.StringNames[static_cast<std::size_t>(column)]);
  }
  return out + "</g>\n";
}

std::string Marker(int x, int y) {
  return svg::Circle("marker", x, y, MarkerRadius);
}

// A guitar's dots, each in the middle of its fret, between two strings: on
// an even number of strings the single dots on the centre line, the pairs a
// string's gap to either side of it; on an odd number, where the centre line
// is a string, the pairs in the gaps either side of it and the single dots in
// the one towards the treble. The dots stand at the neck's own frets, the
// capo's counted in.
std::string Dots(const Chart& c, const Geometry& g) {
  const int centre = (g.StringX(0) + g.StringX(g.Strings - 1)) / 2;
  const bool onString = g.Strings % 2 == 1;
  const int pair = onString ? StringGap / 2 : StringGap;
  const int single = onString ? centre + StringGap / 2 : centre;
  std::string out;
  for (const GuitarMarker& marker : GuitarMarkers) {
    const int fret = marker.Fret - c.Capo;
    if (fret < g.FirstFret || fret > g.LastFret) continue;
    if (marker.Double) {
      out += Marker(centre - pair, g.MiddleY(fret));
      out += Marker(centre + pair, g.MiddleY(fret));
    } else {
      out += Marker(single, g.MiddleY(fret));
    }
  }
  return out;
}

// The nut, or the capo bar across the strings at it; a window above fret 1
// starts at a plain fret.
std::string TopOfNeck(const Chart& c, const Geometry& g) {
  if (c.FirstFret > 1) {
    return "<g stroke=\"#8c8c8c\" stroke-width=\"2\">\n" +
           Line(g.Left(), g.NutY(), g.Right(), g.NutY()) + "</g>\n";
  }
  std::string out = "<g stroke=\"#000000\" stroke-width=\"6\">\n" +
                    Line(g.Left() - 3, g.NutY(), g.Right() + 3, g.NutY()) + "</g>\n";
  if (c.Capo != 0) {
    out += "<rect class=\"capo\" x=\"" + Num(g.Left() - 12) + "\" y=\"" + Num(g.NutY() - 7) +
           "\" width=\"" + Num(g.Right() - g.Left() + 24) +
           "\" height=\"14\" rx=\"7\" fill=\"#3b3b3b\"/>\n";
  }
  return out;
}

std::string Frets(const Chart& c, const Geometry& g) {
  std::string out = "<g fill=\"#c8c8c8\">\n" + Dots(c, g);
  out += "</g>\n<g stroke=\"#8c8c8c\" stroke-width=\"2\">\n";
  for (int fret = g.FirstFret; fret <= g.LastFret; ++fret) {
    out += Line(g.Left(), g.FretY(fret), g.Right(), g.FretY(fret));
  }
  out += "</g>\n" + TopOfNeck(c, g);
  out += "<g stroke=\"#404040\" stroke-width=\"1.5\">\n";
  for (int column = 0; column < g.Strings; ++column) {
    out += Line(g.StringX(column), g.NutY(), g.StringX(column), g.FretY(g.LastFret));
  }
  out += "</g>\n<g font-size=\"12\" text-anchor=\"end\" fill=\"#404040\">\n";
  for (int fret = g.FirstFret; fret <= g.LastFret; ++fret) {
    out += Text(g.Left() - 26, g.MiddleY(fret) + 4, Num(fret), {}, "fret");
  }
  return out + "</g>\n";
}

}  // namespace

std::string NeckSvg(const Chart& c) {
  const svg::Heading heading = HeadingOf(c);
  int radius = NoteRadius;
  for (const std::vector<ChartCell>& row : c.Rows) {
    for (const ChartCell& cell : row) {
      radius = std::max(radius, svg::RadiusFor(cell.Picture, svg::LeastType, NoteRadius,
                                               svg::TonicNote.StrokeWidth));
    }
  }
  Geometry g{static_cast<int>(c.StringNames.size()), c.FirstFret, c.LastFret, heading.Extra(),
             radius};
  svg::Legend legend;
  if (c.DegreeColours) {
    const std::vector<svg::LegendEntry> entries = LegendEntries(c);
    legend = svg::LegendOf(g.Width() / 2, g.FretY(g.LastFret) + BottomMargin,
                           g.Width() - 2 * TitleMargin, entries);
    g.LegendRows = legend.Rows;
  }
  std::string out = svg::Head(Num(g.Width()), Num(g.Height()), g.Width(), g.Height(),
                              c.PictureTitle + ", " + TuningOf(c)) +
                    heading.Svg;
  out += OpenStringNames(c, g);
  out += Frets(c, g);
  out += "<g font-size=\"12\" font-weight=\"bold\" text-anchor=\"middle\">\n";
  if (c.FirstFret == 1) out += NotesOfRow(c, g, c.Rows[0], g.OpenNoteY());
  for (int fret = g.FirstFret; fret <= g.LastFret; ++fret) {
    out += NotesOfRow(c, g, c.Rows[static_cast<std::size_t>(fret)], g.MiddleY(fret));
  }
  return out + "</g>\n" + legend.Svg + "</svg>\n";
}

}  // namespace korvu
