/*
 * Reads the words after "shapes" into a request, finds the chord's shapes on the chosen neck and
 * writes them as a table of text or as one SVG picture. Parsing comes first and works without a
 * state; the state is filled only once the words have been accepted, and the neck is then chosen
 * from both. A shape holds indices into its chord type's tone list in place of notes, so the
 * functions that name its tones must get the chord it was found for.
 */
#include "print/shapes_command.h"

#include <algorithm>
#include <array>
#include <bit>

#include "print/word_lists.h"

namespace korvu {

namespace {

constexpr int MaxLimit = 999;

bool TakeSpan(ShapesRequest& r, std::string_view value, std::string& error) {
  const std::optional<int> n =
      TakeCount({"--span", "a number of frets", MinShapeSpan, MaxShapeSpan}, value, error);
  if (!n) return false;
  r.Rules.Span = *n;
  return true;
}
bool TakeLimit(ShapesRequest& r, std::string_view value, std::string& error) {
  const std::optional<int> n =
      TakeCount({"--limit", "a number of shapes", 1, MaxLimit}, value, error);
  if (!n) return false;
  r.Limit = *n;
  return true;
}
// A label still at Finger counts as not chosen yet, so this succeeds once for a request and a
// second call fails, even with the same label.
bool SetLabel(ShapesRequest& r, DotLabel label, std::string& error) {
  if (r.Label != DotLabel::Finger) {
    error = "--degrees and --names both label the dots; choose one";
    return false;
  }
  r.Label = label;
  return true;
}
bool TakeDegrees(ShapesRequest& r, std::string_view /*value*/, std::string& error) {
  return SetLabel(r, DotLabel::Degree, error);
}
bool TakeNames(ShapesRequest& r, std::string_view /*value*/, std::string& error) {
  return SetLabel(r, DotLabel::Name, error);
}

template <NeckOption Option>
constexpr CommandOption<ShapesRequest> Neck(std::string_view text) {
  return NeckOptionRow<ShapesRequest, &ShapesRequest::Neck, Option>(text);
}

// The texts of From and To run on as one sentence over two rows, so the two must stay together and
// in this order.
constexpr std::array<CommandOption<ShapesRequest>, 14> ShapesOptions = {{
    Neck<NeckOption::Tuning>(
        "a tuning's name, or 4 to 8 names in one word, the lowest string first"),
    Neck<NeckOption::Frets>("the last fret, to 24 (15 by default)"),
    Neck<NeckOption::From>("only shapes within frets F to T, counted from the capo as"),
    Neck<NeckOption::To>("the tab counts them (from 0 or 1, the open strings too)"),
    Neck<NeckOption::Capo>("a capo at fret N (1 to 12)"),
    {{"--span", "N", "the frets a hand spans, 3 to 6 (4 by default)"}, TakeSpan},
    {{"--inner-mutes", {}, "a muted string may lie between sounding ones"},
     TakeFlag<ShapesRequest, &ShapesRequest::Rules, &ShapeRules::InnerMutes>},
    {{"--inversions", {}, "another chord tone in the bass too, named as a slash chord (C/E)"},
     TakeFlag<ShapesRequest, &ShapesRequest::Rules, &ShapeRules::Inversions>},
    {{"--limit", "N", "the first N shapes (1 to 999)"}, TakeLimit},
    {{"--svg", {}, "chord boxes, many to a picture, in place of the lines"},
     TakeFlag<ShapesRequest, &ShapesRequest::Svg>},
    {{"--quiz", {}, "with --svg: every dot empty but the root's"},
     TakeFlag<ShapesRequest, &ShapesRequest::Quiz>},
    {{"--degrees", {}, "the boxes' dots hold the degrees in place of the fingers"}, TakeDegrees},
    {{"--names", {}, "the boxes' dots hold the notes' names in place of the fingers"}, TakeNames},
    HelpOption<ShapesRequest>(),
}};

// The tone indexes the type's tone list, so callers drop a silent string's negative tone before
// they ask.
std::string_view DegreeOfTone(const TypedChord& chord, int tone) {
  return TonesOf(chord.Type)[static_cast<std::size_t>(tone)].Degree;
}

std::string PictureTitle(const ShapesRequest& r, const ChosenNeck& neck) {
  std::string notes;
  for (const ChordTone& tone : TonesOf(r.Chord.Type)) {
    // Each tone after the first brings its own space, so the list has none at either end: C, E and
    // G give "C E G".
    notes += (notes.empty() ? "" : " ") + SpelledTone(r.Chord.Root, tone.Degree);
  }
  std::string title = "Shapes of " + SymbolOf(r.Chord.Root, r.Chord.Type) + " (" + notes +
                      "), tuning " + TuningText(neck.Tuning);
  if (neck.Capo > 0) title += ", capo " + std::to_string(neck.Capo);
  return title;
}

ParsedShapes Failed(const std::string& error) {
  return {false, {}, error, false};
}

}  // namespace

std::vector<OptionText> ShapesOptionTexts() {
  return OptionTextsOf<ShapesRequest>(ShapesOptions);
}

ParsedShapes ParseShapesCommand(std::span<const std::string_view> args) {
  ShapesRequest request;
  CommandWords words;
  std::string error;
  const OptionsRead read =
      TakeChordCommandOptions<ShapesRequest>(ShapesOptions, args, request, words, error);
  // Help is answered before the neck and the chord are checked, so it needs no chord beside it.
  if (read == OptionsRead::Help) return {true, {}, {}, true};
  if (read == OptionsRead::Failed || !CheckNeck(request.Neck, error)) return Failed(error);
  const std::optional<TypedChord> chord = ParseTypedChord(words, error);
  if (!chord) return Failed(error);
  request.Chord = *chord;
  // Checked once all the words are read, as the two options may come in either order.
  if (request.Quiz && !request.Svg) return Failed("--quiz empties the boxes' dots: it needs --svg");
  return {true, request, {}, false};
}

std::vector<ChordShape> ShapesOf(const ShapesRequest& request, const ChosenNeck& neck) {
  std::vector<ChordShape> shapes = FindShapes(
      neck.Finder(), {PitchOf(request.Chord.Root), TonesOf(request.Chord.Type)}, request.Rules);
  // The cut comes after the search, so it keeps the best ranked shapes; a limit of 0 keeps the
  // whole list.
  if (request.Limit > 0 && shapes.size() > static_cast<std::size_t>(request.Limit)) {
    shapes.resize(static_cast<std::size_t>(request.Limit));
  }
  return shapes;
}

std::string LeftOutText(const ChordShape& shape, const TypedChord& chord) {
  std::string text;
  const std::vector<ChordTone>& tones = TonesOf(chord.Type);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    // Bit i stands for the tone at index i. With tones 1, 3 and 5, a LeftOut of 4 has only bit 2
    // set and gives "leaves out 5".
    if ((shape.LeftOut & (1U << i)) != 0) text += " " + std::string(tones[i].Degree);
  }
  return text.empty() ? text : "leaves out" + text;
}

std::string ShapeName(const ChordShape& shape, const TypedChord& chord) {
  std::string symbol = SymbolOf(chord.Root, chord.Type);
  // Tone 0 is the root, and a root in the bass needs no slash.
  if (shape.BassTone == 0) return symbol;
  return symbol + "/" + SlashBass(chord.Root, DegreeOfTone(chord, shape.BassTone));
}

// A label is added for every string, empty for a silent one, so that Labels keeps the same index
// as the shape's strings. With finger labels, a sounding string whose finger is 0 stays empty too.
ShapeBox BoxOf(const ChordShape& shape, const TypedChord& chord, DotLabel label) {
  ShapeBox box;
  box.Title = ShapeName(shape, chord);
  // Frets may have more cells than the neck has strings, so only the first Strings of them are
  // written.
  box.Caption = TabText(std::span(shape.Frets).first(static_cast<std::size_t>(shape.Strings)));
  box.Shape = shape;
  for (int s = 0; s < shape.Strings; ++s) {
    const auto at = static_cast<std::size_t>(s);
    const int tone = shape.Tones[at];
    std::string text;
    if (tone >= 0) {
      const std::string_view degree = DegreeOfTone(chord, tone);
      if (label == DotLabel::Finger && shape.Fingers[at] > 0)
        text = std::to_string(shape.Fingers[at]);
      if (label == DotLabel::Degree) text = degree;
      if (label == DotLabel::Name) text = SpelledTone(chord.Root, degree);
      // Roots on strings 1 and 4, counted from 0, give 2 + 16 = 18.
      if (tone == 0) box.RootStrings |= 1U << s;
    }
    box.Labels.push_back(text);
  }
  return box;
}

std::string ShapeLines(std::span<const ChordShape> shapes, const TypedChord& chord, bool named) {
  std::vector<std::vector<std::string>> rows;
  for (const ChordShape& shape : shapes) {
    std::string notes;
    std::string degrees;
    for (int s = 0; s < shape.Strings; ++s) {
      const int tone = shape.Tones[static_cast<std::size_t>(s)];
      if (tone < 0) continue;
      const std::string_view degree = DegreeOfTone(chord, tone);
      notes += (notes.empty() ? "" : " ") + SpelledTone(chord.Root, degree);
      degrees += (degrees.empty() ? "" : " ") + std::string(degree);
    }
    std::vector<std::string> row = {
        TabText(std::span(shape.Frets).first(static_cast<std::size_t>(shape.Strings)))};
    if (named) row.push_back(ShapeName(shape, chord));
    row.push_back(notes);
    row.push_back(degrees);
    // An empty text still takes its place in the row, so that what is left out stays in the same
    // column for each shape.
    row.push_back(shape.FingerCount > 0 ? "fingers " + FingerText(shape) : "");
    row.push_back(LeftOutText(shape, chord));
    rows.push_back(row);
  }
  return ColumnTable(rows);
}

PrintOutcome RunShapesCommand(std::span<const std::string_view> args, const StartUpState& startUp) {
  const ParsedShapes parsed = ParseShapesCommand(args);
  if (!parsed.Ok) return Refused("shapes", parsed.Error);
  if (parsed.Help) return Written(ShapesUsage());
  // Filled only now, so that refused words and --help are answered without reading the settings.
  State s;
  startUp(s);
  const ShapesRequest& r = parsed.Request;
  const ChosenNeck neck = ChooseNeck(r.Neck, s);
  const std::vector<ChordShape> shapes = ShapesOf(r, neck);
  if (shapes.empty()) {
    return NoneFound("shapes", "no playable shape of " + SymbolOf(r.Chord.Root, r.Chord.Type) +
                                   " on frets " + std::to_string(neck.From) + " to " +
                                   std::to_string(neck.To) + " of " + TuningText(neck.Tuning));
  }
  if (!r.Svg) return Written(ShapeLines(shapes, r.Chord, r.Rules.Inversions));
  std::vector<ShapeBox> boxes;
  boxes.reserve(shapes.size());
  for (const ChordShape& shape : shapes) boxes.push_back(BoxOf(shape, r.Chord, r.Label));
  return Written(ShapeBoxesSvg({.Title = PictureTitle(r, neck), .Quiz = r.Quiz}, boxes));
}

}  // namespace korvu
