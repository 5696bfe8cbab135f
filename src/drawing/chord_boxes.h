// Chord boxes as an SVG picture: one grid of strings by frets a shape, many
// to a picture in rows, each titled with its name.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/svg.h"
#include "platform/text_sink.h"
#include "theory/shape_search.h"

namespace korvu {

struct ShapeBox {
  std::string Title;    // "C", "C/E", "V7  G7"
  std::string Caption;  // under the box: the tab
  ChordShape Shape;
  std::vector<std::string> Labels;     // inside each string's dot: a finger, degree or name
  std::vector<svg::DegreeRole> Roles;  // each string's tone's, for --colour degree
  unsigned RootStrings = 0;            // a bit per string that sounds the root
  bool BarBefore = false;              // a bar line on its left, as a progression's
  bool BarAfter = false;               // and on its right
};

struct BoxPicture {
  std::string Title;  // above the rows
  int Columns = 6;
  bool Quiz = false;           // every dot empty but the root's
  bool LeftHand = false;       // mirrored, the lowest string on the right
  bool DegreeColours = false;  // each dot in the colour of its degree's role, with a legend
  // 0 for none; else fewer columns where need be, so that the picture is no
  // wider than this (a sheet's page at its scale), down to one.
  int MaxWidth = 0;
};

// Fills `box` with the box numbered `at`, keeping what strings it can.
using BoxFiller = std::function<void(std::size_t at, ShapeBox& box)>;

// `count` boxes in rows of picture.Columns, the lowest string on the left,
// each written as it is drawn: `fill` is asked for every box twice, once to
// size the rows and once to draw it.
void WriteShapeBoxesSvg(const BoxPicture& picture, std::size_t count, const BoxFiller& fill,
                        platform::TextSink& out);

}  // namespace korvu
