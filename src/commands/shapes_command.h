// korvu shapes: the playable shapes of a chord, as lines of tab or as chord
// boxes.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_outcome.h"
#include "commands/midi_options.h"
#include "commands/neck_options.h"
#include "commands/options.h"
#include "commands/print_command.h"
#include "drawing/chord_boxes.h"
#include "drawing/column_table.h"
#include "theory/chord_symbols.h"
#include "theory/chord_tones.h"
#include "theory/degrees.h"
#include "theory/shape_forms.h"
#include "theory/tunings.h"

namespace korvu {

enum class DotLabel { Finger, Degree, Name };

// The boxes a picture of shapes draws unless --limit gives their number: a
// wide search finds hundreds of thousands.
inline constexpr int PictureBoxes = 48;
// The most shapes --limit asks for.
inline constexpr int MaxLimit = 999;

// Strings as a player numbers them, 1 the highest: --strings 4-1.
struct StringRange {
  int From = 0;
  int To = 0;
};

struct ShapesRequest {
  ChordSymbol Chord;
  NeckWords Neck{ChordNeck};
  ShapeRules Rules;
  int Limit = 0;  // 0: every line, and a picture's own number of boxes
  bool Svg = false;
  bool Quiz = false;  // every dot of the boxes empty but the root's
  DotLabel Label = DotLabel::Finger;
  ShapeForm Form = ShapeForm::None;  // None: every form
  std::optional<StringRange> Strings;
  std::string_view VoicingOption;  // the option that chose the voicing
  bool LeftHand = false;           // the boxes mirrored
  MidiWords Midi;
  bool DegreeColours = false;  // --colour degree
  PictureWords Picture;
};

// The lines of --help of the neck options korvu shapes and progression share,
// made from the bounds they name.
inline constexpr auto ShapeTuningHelp =
    Composed("a tuning's name, or ", MinStrings, " to ", MaxStrings,
             " names in one word, the lowest string first");
inline constexpr auto ShapeFretsHelp =
    Composed("the last fret, to ", MaxFret, " (", DefaultFrets, " by default)");
inline constexpr auto ShapeCapoHelp = Composed("a capo at fret N (1 to ", MaxCapo, ")");
inline constexpr auto ShapeSpanHelp =
    Composed("the frets a hand spans, ", MinShapeSpan, " to ", MaxShapeSpan, " (",
             ShapeRules{}.Span, " by default)");

// The options korvu shapes and korvu progression read alike, for a request
// with the shape rules, a limit and the dots' label: --span N, --limit N,
// --degrees and --names.
template <typename Request>
bool TakeSpan(Request& r, std::string_view value, std::string& error) {
  const std::optional<int> n =
      TakeCount({"--span", "a number of frets", MinShapeSpan, MaxShapeSpan}, value, error);
  if (n) r.Rules.Span = *n;
  return n.has_value();
}
template <typename Request>
bool TakeLimit(Request& r, std::string_view value, std::string& error) {
  const std::optional<int> n =
      TakeCount({"--limit", "a number of shapes", 1, MaxLimit}, value, error);
  if (n) r.Limit = *n;
  return n.has_value();
}
template <typename Request, DotLabel Label>
bool TakeLabel(Request& r, std::string_view /*value*/, std::string& error) {
  if (r.Label != DotLabel::Finger) {
    error = "--degrees and --names both label the dots; choose one";
    return false;
  }
  r.Label = Label;
  return true;
}

// The voicing and strings korvu shapes and progression read alike:
// --strings A-B, --drop 2|3 and --shell.
// The voicing is one choice: --triads, --drop, --shell or --rootless.
template <typename Request>
bool SetVoicing(Request& r, ShapeVoicing voicing, std::string_view option, std::string& error) {
  if (!r.VoicingOption.empty()) {
    error = std::string(r.VoicingOption) + " and " + std::string(option) +
            " both choose the voicing; choose one";
    return false;
  }
  r.VoicingOption = option;
  r.Rules.Voicing = voicing;
  return true;
}
template <typename Request>
bool TakeShell(Request& r, std::string_view /*value*/, std::string& error) {
  return SetVoicing(r, ShapeVoicing::Shell, "--shell", error);
}
// "2" or "3".
template <typename Request>
bool TakeDrop(Request& r, std::string_view value, std::string& error) {
  if (value == "2") return SetVoicing(r, ShapeVoicing::Drop2, "--drop 2", error);
  if (value == "3") return SetVoicing(r, ShapeVoicing::Drop3, "--drop 3", error);
  error = "--drop takes 2 or 3, not " + QuotedWord(value);
  return false;
}
// Two string numbers, 1 the highest, either first: "4-1" -> strings 4 to 1.
template <typename Request>
bool TakeStrings(Request& r, std::string_view value, std::string& error) {
  const std::size_t dash = value.find('-');
  std::string ignored;
  const CountOption number{"--strings", "a string", 1, MaxShapeStrings};
  const std::optional<int> from = dash == std::string_view::npos
                                      ? std::nullopt
                                      : TakeCount(number, value.substr(0, dash), ignored);
  const std::optional<int> to = dash == std::string_view::npos
                                    ? std::nullopt
                                    : TakeCount(number, value.substr(dash + 1), ignored);
  if (!from || !to) {
    error = "--strings takes two strings such as 4-1 (1 the highest, to " +
            std::to_string(MaxShapeStrings) + "), not " + QuotedWord(value);
    return false;
  }
  r.Strings = StringRange{*from, *to};
  return true;
}
// The strings asked for on the neck, a bit each from the lowest; the error
// line when the neck has no such strings.
template <typename Request>
std::optional<unsigned> StringsOnNeck(const Request& r, const ChosenNeck& neck,
                                      std::string& error) {
  const int strings = static_cast<int>(neck.OpenPitches.size());
  if (!r.Strings) return 0U;
  const int low = std::max(r.Strings->From, r.Strings->To);
  const int high = std::min(r.Strings->From, r.Strings->To);
  if (low > strings) {
    error = "--strings " + std::to_string(r.Strings->From) + "-" + std::to_string(r.Strings->To) +
            ": the tuning " + NamesOfTuning(neck.Tuning) + " has " + std::to_string(strings) +
            " strings";
    return std::nullopt;
  }
  unsigned mask = 0;
  for (int number = high; number <= low; ++number) mask |= 1U << (strings - number);
  return mask;
}

struct ParsedShapes {
  bool Ok = false;
  ShapesRequest Request;
  std::string Error;  // one line, without the command's name and the line end
  bool Help = false;  // --help or -h: the words after it are not read
};

// Its help: what it does, its options, what it reads and writes, how it ends.
std::string ShapesUsage();

// The options korvu shapes takes, as --help lists them.
std::vector<OptionText> ShapesOptionTexts();

// The arguments after "shapes".
ParsedShapes ParseShapesCommand(std::span<const std::string_view> args);

// Every shape of the request on the neck, ranked.
std::vector<FoundShape> ShapesOf(const ShapesRequest& request, const ChosenNeck& neck);

// A found shape whole, on the neck it was found on.
ChordShape WholeShape(const FoundShape& found, const ChosenNeck& neck, const ChordSymbol& chord);

// A chord's words, spelled once for all its shapes: each tone's name and
// degree, and the chord's symbol over each tone in the bass.
struct ToneWords {
  std::vector<std::string> Names;         // "C", "E", "G"
  std::vector<std::string_view> Degrees;  // "1", "3", "5"
  std::vector<std::string> Over;          // "C", "C/E", "C/G": the root's first
};
// Rootless shapes are named so: "C9 rootless" whatever sounds lowest.
ToneWords ToneWordsOf(const ChordSymbol& chord, bool rootless = false);

// A shape's box into `box`: titled with the chord's name (a slash name for
// another bass), the tab and the form under it, the label asked for in each
// dot.
void FillBox(ShapeBox& box, const ChordShape& shape, ShapeForm form, const ToneWords& words,
             DotLabel label);

// The whole command; startUp fills a state with the settings file's values.
// A picture draws PictureBoxes unless --limit says; a sheet's chart draws
// `boxes` in a picture no wider than `maxWidth` (0: as wide as its rows).
CommandOutcome RunShapesCommand(std::span<const std::string_view> args,
                                const StartUpState& startUp);
CommandOutcome ShapesPicture(std::span<const std::string_view> args, const StartUpState& startUp,
                             int boxes, int maxWidth = 0);

}  // namespace korvu
