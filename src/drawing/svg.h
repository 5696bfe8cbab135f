// The pieces every SVG picture of the program is written with: the document's
// head and title, lines, texts, circles and the note circle with its label,
// in the styles the pictures share, and text escaped.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "drawing/type_metrics.h"

namespace korvu::svg {

// No text of any picture is set smaller, so that a sheet knows the least
// scale its charts print readably at.
inline constexpr int LeastType = 10;

std::string Num(int n);
// At most two decimals, without trailing zeros: 1.5 -> "1.5", 3 -> "3".
std::string Decimal(double n);

// Text and attributes escaped: & < > and ".
std::string Escaped(std::string_view text);

// The XML declaration and the root element's opening tag sized `width` by
// `height` (with their units, if any) over a view box of the given pixels,
// then the title and a white ground over the whole box. The picture ends with
// "</svg>\n".
std::string Head(std::string_view width, std::string_view height, int viewWidth, int viewHeight,
                 std::string_view title);

// ` name="value"`, the value escaped: an attribute with its leading blank.
std::string Attribute(std::string_view name, std::string_view value);
std::string Attribute(std::string_view name, int value);

// Each with its attributes after its place (a string of Attribute), and a
// class, if any, before it.
std::string Line(int x1, int y1, int x2, int y2, std::string_view attributes = {},
                 std::string_view cls = {});
std::string Text(int x, int y, std::string_view text, std::string_view attributes = {},
                 std::string_view cls = {});
std::string Circle(std::string_view cls, int x, int y, int radius,
                   std::string_view attributes = {});

// The picture's heading, centred on x within `width` pixels, its first
// baseline at y: the bold part, then the rest apart from it, on one line
// where they fit; else each part on lines of its own, broken after its
// commas and then between words, each line its own <text> so that every
// renderer places it alike. A word wider than the width sets every line
// smaller, down to LeastType.
inline constexpr int TitleSize = 13;
inline constexpr int TitleLeading = 17;  // from a line's baseline to the next
struct Heading {
  std::string Svg;
  int Lines = 1;
  int Size = TitleSize;
  // How far the heading reaches below a heading of one line.
  int Extra() const { return (Lines - 1) * TitleLeading; }
};
Heading Title(int x, int y, int width, std::string_view bold, std::string_view rest = {});

// How a note is drawn: fill and outline differ, not only the hue, so that
// the marks stay apart in print and on a photocopy too.
struct NoteStyle {
  std::string_view Class;
  std::string_view Fill;
  std::string_view Stroke;
  double StrokeWidth;
  std::string_view Text;       // the label's colour
  std::string_view Dash = {};  // the outline's dashes; none for a whole line
};
// From the hollow note up, each a quarter of the ink or more darker than the
// one before in grey (as a photocopier sees it), each outlined its own way:
// the tonic or root, a chord's tone, any other note, a note left hollow.
inline constexpr NoteStyle TonicNote = {"note tonic", "#5c0e0e", "#000000", 3, "#ffffff"};
inline constexpr NoteStyle ChordNote = {"note chord", "#4a6dab", "#0f2147", 2, "#ffffff"};
inline constexpr NoteStyle PlainNote = {"note", "#9fb5dc", "#1f3b73", 1, "#000000"};
inline constexpr NoteStyle HollowNote = {"note hollow", "#ffffff", "#1f3b73",
                                         1.5,           "#000000", "3 2"};
// The same marks under outlines two thirds as wide, for a small circle.
constexpr NoteStyle Thin(NoteStyle style) {
  style.StrokeWidth = style.StrokeWidth * 2 / 3;
  return style;
}

// --colour degree: a chord's or a key's root, third, fifth and seventh in
// fills of their own and the rest in one more, from the darkest each about a
// fifth of the ink lighter in grey, and outlined each its own way.
enum class DegreeRole { Root, Third, Fifth, Seventh, Other };
inline constexpr std::size_t DegreeRoles = 5;
inline constexpr std::array<NoteStyle, DegreeRoles> DegreeNotes = {{
    {"note tonic", TonicNote.Fill, "#000000", 3, "#ffffff"},
    {"note third", "#2f7a36", "#0d2e10", 2.5, "#ffffff"},
    {"note fifth", "#5d95d6", "#0f2147", 2, "#000000"},
    {"note seventh", "#f0bb5a", "#6b4300", 1.5, "#000000"},
    {"note other", "#f2f2f2", "#595959", 1, "#000000"},
}};
inline constexpr std::array<std::string_view, DegreeRoles> DegreeRoleWords = {
    "root", "third", "fifth", "seventh", "other"};
// A degree's role by its number, whatever its accidentals: "b3" and "#5"
// have a role, "9" and "b13" are the rest.
DegreeRole RoleOf(std::string_view degree);

// A row of small circles in the styles given, each beside its words,
// centred on x within `width` pixels, the first row's circles' centres at y;
// as many rows as the width needs.
struct LegendEntry {
  const NoteStyle* Style;
  std::string_view Words;
};
inline constexpr int LegendRow = 18;  // from a row's centre to the next
struct Legend {
  std::string Svg;
  int Rows = 0;
};
Legend LegendOf(int x, int y, int width, std::span<const LegendEntry> entries);

// What a note circle holds: its label, in the group's type or a smaller one,
// its baseline `Drop` below the centre; an empty one is written only where
// `KeepEmpty` asks.
struct NoteLabel {
  std::string_view Text;
  int Size = 0;  // 0: the group's
  int Drop = 4;
  bool KeepEmpty = false;
};

// A note: its circle in the style and its label inside.
std::string NoteCircle(int x, int y, int radius, const NoteStyle& style, const NoteLabel& label);

// The largest of `sizes` (largest first) at which the label in bold lies
// inside a circle of `radius` under an outline of `stroke`; the last where
// none does.
int LabelSize(std::string_view label, std::span<const int> sizes, double radius, double stroke);

// The least radius, `least` or more, of a circle the label in bold at `size`
// lies inside under an outline of `stroke`.
int RadiusFor(std::string_view label, int size, int least, double stroke);

}  // namespace korvu::svg
