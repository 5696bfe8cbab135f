// Chord boxes as an SVG picture: one grid of strings by frets a shape, many
// to a picture in rows, each titled with its name.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/chord_shapes.h"

namespace korvu {

struct ShapeBox {
  std::string Title;    // "C", "C/E", "V7  G7"
  std::string Caption;  // under the box: the tab
  ChordShape Shape;
  std::vector<std::string> Labels;  // inside each string's dot: a finger, degree or name
  unsigned RootStrings = 0;         // a bit per string that sounds the root
  bool BarBefore = false;           // a bar line on its left, as a progression's
  bool BarAfter = false;            // and on its right
};

struct BoxPicture {
  std::string Title;  // above the rows
  int Columns = 6;
  bool Quiz = false;  // every dot empty but the root's
};

// The boxes in rows of picture.Columns, the lowest string on the left.
std::string ShapeBoxesSvg(const BoxPicture& picture, std::span<const ShapeBox> boxes);

}  // namespace korvu
