// korvu shapes: the playable shapes of a chord, as lines of tab or as chord
// boxes.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/chord_words.h"
#include "print/print_command.h"
#include "print/shape_boxes.h"

namespace korvu {

enum class DotLabel { Finger, Degree, Name };

struct ShapesRequest {
  TypedChord Chord;
  NeckWords Neck{ChordNeck};
  ShapeRules Rules;
  int Limit = 0;  // 0: every shape
  bool Svg = false;
  bool Quiz = false;  // every dot of the boxes empty but the root's
  DotLabel Label = DotLabel::Finger;
};

struct ParsedShapes {
  bool Ok = false;
  ShapesRequest Request;
  std::string Error;  // one line, without the command's name and the line end
  bool Help = false;  // --help or -h: the words after it are not read
};

// The options korvu shapes takes, as --help lists them.
std::vector<OptionText> ShapesOptionTexts();

// The arguments after "shapes".
ParsedShapes ParseShapesCommand(std::span<const std::string_view> args);

// The shapes of the request on the neck, ranked, within the limit.
std::vector<ChordShape> ShapesOf(const ShapesRequest& request, const ChosenNeck& neck);

// A shape's box: titled with the chord's name (a slash name for another
// bass), the tab under it, the label asked for in each dot.
ShapeBox BoxOf(const ChordShape& shape, const TypedChord& chord, DotLabel label);

// The chord's symbol as the shape sounds it: "C" or, another tone in the
// bass, "C/E".
std::string ShapeName(const ChordShape& shape, const TypedChord& chord);

// "leaves out 5" for the tones of the chord a shape does not sound; empty
// where it sounds them all.
std::string LeftOutText(const ChordShape& shape, const TypedChord& chord);

// One line a shape: the tab, the name with inversions, the notes and degrees
// of the sounding strings, the fingers, what it leaves out.
std::string ShapeLines(std::span<const ChordShape> shapes, const TypedChord& chord, bool named);

// The whole command; startUp fills a state with the settings file's values.
PrintOutcome RunShapesCommand(std::span<const std::string_view> args, const StartUpState& startUp);

}  // namespace korvu
