#include "commands/shapes_command.h"

#include <algorithm>
#include <array>
#include <bit>

#include "commands/command_help.h"
#include "sound/performance.h"

namespace korvu {

namespace {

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

// The lines of --help that name a bound, made from it.
constexpr auto TuningHelp = Composed("a tuning's name, or ", MinStrings, " to ", MaxStrings,
                                     " names in one word, the lowest string first");
constexpr auto FretsHelp =
    Composed("the last fret, to ", MaxFret, " (", DefaultFrets, " by default)");
constexpr auto CapoHelp = Composed("a capo at fret N (1 to ", MaxCapo, ")");
constexpr auto SpanHelp = Composed("the frets a hand spans, ", MinShapeSpan, " to ", MaxShapeSpan,
                                   " (", ShapeRules{}.Span, " by default)");
constexpr auto LimitHelp = Composed("the first N shapes (1 to ", MaxLimit, ")");
constexpr auto SvgHelp =
    Composed("chord boxes in place of the lines: the first ", PictureBoxes, " unless --limit says");

template <PictureOption Option>
constexpr CommandOption<ShapesRequest> Picture(std::string_view text) {
  return PictureOptionRow<ShapesRequest, &ShapesRequest::Picture, Option>(text);
}

constexpr std::array<CommandOption<ShapesRequest>, 20> ShapesOptions = {{
    Neck<NeckOption::Tuning>(TuningHelp.View()),
    Neck<NeckOption::Frets>(FretsHelp.View()),
    Neck<NeckOption::From>("only shapes within frets F to T, counted from the capo as"),
    Neck<NeckOption::To>("the tab counts them (from 0 or 1, the open strings too)"),
    Neck<NeckOption::Capo>(CapoHelp.View()),
    {{"--span", "N", SpanHelp.View(), CountValues(MinShapeSpan, MaxShapeSpan)}, TakeSpan},
    {{"--inner-mutes", {}, "a muted string may lie between sounding ones"},
     TakeFlag<ShapesRequest, &ShapesRequest::Rules, &ShapeRules::InnerMutes>},
    {{"--inversions", {}, "another chord tone in the bass too, named as a slash chord (C/E)"},
     TakeFlag<ShapesRequest, &ShapesRequest::Rules, &ShapeRules::Inversions>},
    {{"--limit", "N", LimitHelp.View()}, TakeLimit},
    {{"--svg", {}, SvgHelp.View()}, TakeFlag<ShapesRequest, &ShapesRequest::Svg>},
    {{"--quiz", {}, "with --svg: every dot empty but the root's"},
     TakeFlag<ShapesRequest, &ShapesRequest::Quiz>},
    {{"--degrees", {}, "with --svg: the dots hold the degrees in place of the fingers"},
     TakeDegrees},
    {{"--names", {}, "with --svg: the dots hold the notes' names in place of the fingers"},
     TakeNames},
    MidiOptionRow<ShapesRequest, &ShapesRequest::Midi>(
        "a MIDI file of the shapes strummed from the lowest string up, a bar each, in place of "
        "the lines"),
    TempoOptionRow<ShapesRequest, &ShapesRequest::Midi>(),
    Picture<PictureOption::Pdf>("the boxes as a PDF page of their size, their text as text"),
    Picture<PictureOption::Png>("the boxes as a PNG image"),
    Picture<PictureOption::Dpi>(DpiHelp.View()),
    ColourOptionRow<ShapesRequest, &ShapesRequest::DegreeColours>(
        "with --svg: the dots' root, third, fifth and seventh in colours of their own"),
    HelpOption<ShapesRequest>(),
}};

// The tone of a slash chord's bass, or none for a chord without one.
std::optional<int> BassToneOf(const ChordSymbol& chord) {
  if (!chord.Bass) return std::nullopt;
  const std::vector<ChordTone>& tones = TonesOf(chord.Type);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    if (PitchClass(PitchOf(chord.Root) + tones[i].Semitones) == PitchOf(*chord.Bass)) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

// The chord as asked for: "C", or with a bass "C/E", spelled as the shapes' names are.
std::string SymbolAsked(const ChordSymbol& chord) {
  std::string symbol = SymbolOf(chord.Root, chord.Type);
  const std::optional<int> bass = BassToneOf(chord);
  if (!bass) return symbol;
  const std::string_view degree = TonesOf(chord.Type)[static_cast<std::size_t>(*bass)].Degree;
  return symbol + "/" + SlashBass(chord.Root, degree);
}

std::string PictureTitle(const ShapesRequest& r, const ChosenNeck& neck) {
  std::vector<std::string> notes;
  for (const ChordTone& tone : TonesOf(r.Chord.Type)) {
    notes.push_back(SpelledTone(r.Chord.Root, tone.Degree));
  }
  std::string title = "Shapes of " + SymbolAsked(r.Chord) + " (" + JoinedWords(notes) +
                      "), tuning " + NamesOfTuning(neck.Tuning);
  if (neck.Capo > 0) title += ", capo " + std::to_string(neck.Capo);
  return title;
}

// One line a shape: the tab, the name with inversions, the notes and degrees
// of the sounding strings, the fingers, what it leaves out.
void FillLine(RowCells& cells, const ChordShape& shape, const ToneWords& words, bool named) {
  cells.resize(named ? 6 : 5);
  for (std::string& cell : cells) cell.clear();
  auto cell = cells.begin();
  AppendTab(*cell++, std::span(shape.Frets).first(static_cast<std::size_t>(shape.Strings)));
  if (named) *cell++ += words.Over[static_cast<std::size_t>(shape.BassTone)];
  std::string& notes = *cell++;
  std::string& degrees = *cell++;
  for (int s = 0; s < shape.Strings; ++s) {
    const int tone = shape.Tones[static_cast<std::size_t>(s)];
    if (tone < 0) continue;
    if (!notes.empty()) notes += ' ';
    if (!degrees.empty()) degrees += ' ';
    notes += words.Names[static_cast<std::size_t>(tone)];
    degrees += words.Degrees[static_cast<std::size_t>(tone)];
  }
  std::string& fingers = *cell++;
  if (shape.FingerCount > 0) {
    fingers += "fingers ";
    AppendFingers(fingers, shape);
  }
  std::string& leftOut = *cell;
  for (std::size_t i = 0; i < words.Degrees.size(); ++i) {
    if ((shape.LeftOut & (1U << i)) == 0) continue;
    if (leftOut.empty()) leftOut += "leaves out";
    leftOut += ' ';
    leftOut += words.Degrees[i];
  }
}

// Everything the output of a search needs once the command has returned.
struct ShapesAnswer {
  ShapesRequest Request;
  ChosenNeck Neck;
  std::vector<FoundShape> Shapes;
};

void WriteLines(const ShapesAnswer& a, platform::TextSink& out) {
  const ToneWords words = ToneWordsOf(a.Request.Chord);
  const bool named = a.Request.Rules.Inversions;
  WriteColumnTable(
      a.Shapes.size(),
      [&](std::size_t i, RowCells& cells) {
        FillLine(cells, WholeShape(a.Shapes[i], a.Neck, a.Request.Chord), words, named);
      },
      out);
}

void WriteBoxes(const ShapesAnswer& a, const std::string& title, int maxWidth,
                platform::TextSink& out) {
  const ToneWords words = ToneWordsOf(a.Request.Chord);
  WriteShapeBoxesSvg(
      {.Title = title,
       .Quiz = a.Request.Quiz,
       .DegreeColours = a.Request.DegreeColours,
       .MaxWidth = maxWidth},
      a.Shapes.size(),
      [&](std::size_t i, ShapeBox& box) {
        FillBox(box, WholeShape(a.Shapes[i], a.Neck, a.Request.Chord), words, a.Request.Label);
      },
      out);
}

// Every shape strummed from its lowest string up, a bar each.
CommandOutcome ShapesMidi(const ShapesAnswer& a) {
  std::vector<std::vector<int>> chords;
  chords.reserve(a.Shapes.size());
  for (const FoundShape& found : a.Shapes) {
    chords.push_back(
        PitchesOfShape(WholeShape(found, a.Neck, a.Request.Chord), a.Neck.OpenPitches));
  }
  const NeckWords& neck = a.Request.Neck;
  return MidiWritten("shapes", a.Request.Midi, ProgramOf(neck.Pitches, !neck.Pitches.empty()),
                     Strummed(chords));
}

// What each label of the dots does, which only boxes have; the fingers are
// the lines' own.
constexpr std::array<std::string_view, 3> LabelsOfBoxes = {
    "", "--degrees puts the degrees in the boxes' dots",
    "--names puts the notes' names in the boxes' dots"};

ParsedShapes Failed(const std::string& error) {
  return {false, {}, error, false};
}

constexpr CommandHelp ShapesHelp = {
    "Usage: korvu shapes CHORD [OPTIONS]\n"
    "The playable shapes of a chord, lowest position first, then fewer fingers,\n"
    "then more strings: one line each (the tab, the notes and degrees of the\n"
    "sounding strings, the fingers, the tones left out), or chord boxes with --svg.\n"
    "CHORD is one symbol (Cmaj7, F#m7b5, am) or a root and a type (c 7, a minor),\n"
    "the types of korvu print. The tuning is that of KORVU.DAT unless --tuning\n"
    "gives one; shapes never writes the file.\n",
    ShapesOptionTexts,
    "no playable shape of the chord on the frets asked for",
    "For example:\n"
    "  korvu shapes c\n"
    "  korvu shapes am --from 5 --to 8 --inversions\n"
    "  korvu shapes Cmaj7 --svg --limit 6 > c.svg\n",
};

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
  if (read == OptionsRead::Help) return {true, {}, {}, true};
  if (read == OptionsRead::Failed || !CheckNeck(request.Neck, error)) return Failed(error);
  const std::optional<SplitText> split = SplitEach(words, error);
  if (!split) return Failed(error);
  const std::optional<ChordSymbol> chord = ParseChord(WordViews(*split), error);
  if (!chord) return Failed(error);
  request.Chord = *chord;
  // A slash chord asks for its bass: the shapes with that tone lowest.
  if (chord->Bass) request.Rules.Inversions = true;
  if (!CheckPicture(request.Picture, request.Svg, error)) return Failed(error);
  // The picture asked for, which a MIDI file cannot be given with.
  const std::string_view picture = request.Picture.Rendered() ? request.Picture.Given
                                   : request.Svg              ? std::string_view("--svg")
                                                              : std::string_view();
  if (!CheckMidi(request.Midi, picture, error)) return Failed(error);
  request.Svg = request.Svg || request.Picture.Rendered();
  if (!request.Svg) {
    if (request.Quiz) return Failed("--quiz empties the boxes' dots: it needs --svg");
    const std::string_view label = LabelsOfBoxes[static_cast<std::size_t>(request.Label)];
    if (!label.empty()) return Failed(std::string(label) + ": it needs --svg");
    if (request.DegreeColours) {
      return Failed("--colour degree colours the boxes' dots: it needs --svg, --pdf or --png");
    }
  }
  return {true, request, {}, false};
}

std::vector<FoundShape> ShapesOf(const ShapesRequest& request, const ChosenNeck& neck) {
  std::vector<FoundShape> shapes = FindShapes(
      neck.Finder(), {PitchOf(request.Chord.Root), TonesOf(request.Chord.Type)}, request.Rules);
  if (const std::optional<int> bass = BassToneOf(request.Chord)) {
    std::erase_if(shapes, [&](const FoundShape& shape) { return shape.BassTone != *bass; });
  }
  return shapes;
}

ChordShape WholeShape(const FoundShape& found, const ChosenNeck& neck, const ChordSymbol& chord) {
  return ShapeOf(found, neck.Finder(), {PitchOf(chord.Root), TonesOf(chord.Type)});
}

ToneWords ToneWordsOf(const ChordSymbol& chord) {
  ToneWords words;
  const std::string symbol = SymbolOf(chord.Root, chord.Type);
  for (const ChordTone& tone : TonesOf(chord.Type)) {
    words.Names.push_back(SpelledTone(chord.Root, tone.Degree));
    words.Degrees.push_back(tone.Degree);
    words.Over.push_back(words.Over.empty() ? symbol
                                            : symbol + "/" + SlashBass(chord.Root, tone.Degree));
  }
  return words;
}

void FillBox(ShapeBox& box, const ChordShape& shape, const ToneWords& words, DotLabel label) {
  box.Title = words.Over[static_cast<std::size_t>(shape.BassTone)];
  box.Caption.clear();
  AppendTab(box.Caption, std::span(shape.Frets).first(static_cast<std::size_t>(shape.Strings)));
  box.Shape = shape;
  box.RootStrings = 0;
  box.Labels.resize(static_cast<std::size_t>(shape.Strings));
  box.Roles.assign(static_cast<std::size_t>(shape.Strings), svg::DegreeRole::Other);
  for (int s = 0; s < shape.Strings; ++s) {
    const auto at = static_cast<std::size_t>(s);
    const int tone = shape.Tones[at];
    std::string& text = box.Labels[at];
    text.clear();
    if (tone < 0) continue;
    const auto t = static_cast<std::size_t>(tone);
    box.Roles[at] = svg::RoleOf(words.Degrees[t]);
    if (label == DotLabel::Finger && shape.Fingers[at] > 0)
      text += static_cast<char>('0' + shape.Fingers[at]);
    if (label == DotLabel::Degree) text += words.Degrees[t];
    if (label == DotLabel::Name) text += words.Names[t];
    if (tone == 0) box.RootStrings |= 1U << s;
  }
}

CommandOutcome RunShapesCommand(std::span<const std::string_view> args,
                                const StartUpState& startUp) {
  return ShapesPicture(args, startUp, PictureBoxes);
}

CommandOutcome ShapesPicture(std::span<const std::string_view> args, const StartUpState& startUp,
                             int boxes, int maxWidth) {
  const ParsedShapes parsed = ParseShapesCommand(args);
  if (!parsed.Ok) return Refused("shapes", parsed.Error);
  if (parsed.Help) return Written(ShapesUsage());
  State s;
  startUp(s);
  ShapesAnswer a{
      .Request = parsed.Request, .Neck = ChooseNeck(parsed.Request.Neck, s), .Shapes = {}};
  const ShapesRequest& r = a.Request;
  a.Shapes = ShapesOf(r, a.Neck);
  if (a.Shapes.empty()) {
    return NoneFound("shapes", "no playable shape of " + SymbolAsked(r.Chord) + " on frets " +
                                   std::to_string(a.Neck.From) + " to " +
                                   std::to_string(a.Neck.To) + " of " +
                                   NamesOfTuning(a.Neck.Tuning));
  }
  const std::size_t found = a.Shapes.size();
  const std::size_t asked = r.Limit > 0 ? static_cast<std::size_t>(r.Limit)
                            : r.Svg     ? static_cast<std::size_t>(boxes)
                                        : found;
  if (found > asked) {
    a.Shapes.resize(asked);
    a.Shapes.shrink_to_fit();
  }
  if (r.Midi.Midi) return ShapesMidi(a);
  if (!r.Svg) {
    return Streamed([a = std::move(a)](platform::TextSink& out) { WriteLines(a, out); });
  }
  std::string title = PictureTitle(r, a.Neck);
  // A picture cut short by its own number of boxes says so; one cut by
  // --limit shows what was asked for.
  if (r.Limit == 0 && found > asked) {
    title +=
        "; " + std::to_string(asked) + " drawn, " + std::to_string(found - asked) + " left out";
  }
  const PictureWords format = r.Picture;
  CommandOutput picture = [a = std::move(a), title = std::move(title), maxWidth](
                              platform::TextSink& out) { WriteBoxes(a, title, maxWidth, out); };
  if (format.Rendered()) return PictureOutcome("shapes", format, {TextOf(picture)});
  return Streamed(std::move(picture));
}

std::string ShapesUsage() {
  return UsageOf(ShapesHelp);
}

}  // namespace korvu
