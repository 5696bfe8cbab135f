/*
 * Turns the words after the command into a checked request, searches the neck for the chord's
 * shapes and writes them as lines, SVG boxes, a rendered picture or a MIDI file.
 * ParseShapesCommand knows no tuning, so it refuses only what the words alone rule out;
 * ShapesPicture then fills the state, chooses the neck and makes the checks that need one. Shapes
 * are filtered first and cut to a limit last, so the limit counts only shapes that fit the
 * request. They stay in their found form and are made whole one by one as the output is written,
 * from an answer that the output owns.
 */
#include "commands/shapes_command.h"

#include <algorithm>
#include <array>
#include <bit>

#include "commands/command_help.h"
#include "sound/performance.h"

namespace korvu {

namespace {

// SetVoicing fails once an earlier option has chosen a voicing, so --shell with --triads ends in
// an error that names both.
bool TakeTriads(ShapesRequest& r, std::string_view /*value*/, std::string& error) {
  return SetVoicing(r, ShapeVoicing::Triad, "--triads", error);
}
bool TakeRootless(ShapesRequest& r, std::string_view /*value*/, std::string& error) {
  // Rootless is a rule and not a voicing of its own, yet it goes through SetVoicing with Any: that
  // records the option's name, which is what makes --rootless clash with --triads, --drop and
  // --shell.
  r.Rules.Rootless = true;
  return SetVoicing(r, ShapeVoicing::Any, "--rootless", error);
}
// One of the letters C A G E D, in either case: "e" -> the E form.
bool TakeForm(ShapesRequest& r, std::string_view value, std::string& error) {
  const std::optional<ShapeForm> form = ParseForm(value);
  if (!form) {
    error = "--form takes C, A, G, E or D, not " + QuotedWord(value);
    return false;
  }
  r.Form = *form;
  return true;
}

// Binds the shared neck options to this request's Neck member, so that a row of the table names
// only the option and its help text.
template <NeckOption Option>
constexpr CommandOption<ShapesRequest> Neck(std::string_view text) {
  return NeckOptionRow<ShapesRequest, &ShapesRequest::Neck, Option>(text);
}

// The lines of --help that name a bound, made from it.
constexpr auto LimitHelp = Composed("the first N shapes (1 to ", MaxLimit, ")");
constexpr auto SvgHelp =
    Composed("chord boxes in place of the lines: the first ", PictureBoxes, " unless --limit says");

template <PictureOption Option>
constexpr CommandOption<ShapesRequest> Picture(std::string_view text) {
  return PictureOptionRow<ShapesRequest, &ShapesRequest::Picture, Option>(text);
}

// The size is written out and must follow the rows: one row more than 27 does not compile, and too
// large a number leaves empty options at the end. The texts of From and To are one sentence over
// two rows, so those rows must stay together in this order.
constexpr std::array<CommandOption<ShapesRequest>, 27> ShapesOptions = {{
    Neck<NeckOption::Tuning>(ShapeTuningHelp.View()),
    Neck<NeckOption::Frets>(ShapeFretsHelp.View()),
    Neck<NeckOption::From>("only shapes within frets F to T, counted from the capo as"),
    Neck<NeckOption::To>("the tab counts them (from 0 or 1, the open strings too)"),
    Neck<NeckOption::Capo>(ShapeCapoHelp.View()),
    {{"--span", "N", ShapeSpanHelp.View(), CountValues(MinShapeSpan, MaxShapeSpan)},
     TakeSpan<ShapesRequest>},
    {{"--inner-mutes", {}, "a muted string may lie between sounding ones"},
     TakeFlag<ShapesRequest, &ShapesRequest::Rules, &ShapeRules::InnerMutes>},
    {{"--inversions", {}, "another chord tone in the bass too, named as a slash chord (C/E)"},
     TakeFlag<ShapesRequest, &ShapesRequest::Rules, &ShapeRules::Inversions>},
    {{"--form", "X", "only the shapes of one CAGED form: C, A, G, E or D", WordValues("C A G E D")},
     TakeForm},
    {{"--strings", "A-B", "only shapes on strings A to B (1 the highest), every other muted"},
     TakeStrings<ShapesRequest>},
    {{"--triads", {}, "three notes on neighbouring strings, every inversion"}, TakeTriads},
    {{"--drop", "N", "drop 2 or drop 3 of a four-tone chord, on each set of strings it fits",
      WordValues("2 3")},
     TakeDrop<ShapesRequest>},
    {{"--shell", {}, "the root, the third and the seventh (the sixth of a 6 chord)"},
     TakeShell<ShapesRequest>},
    {{"--rootless", {}, "shapes that leave out the root too"}, TakeRootless},
    {{"--limit", "N", LimitHelp.View()}, TakeLimit<ShapesRequest>},
    {{"--svg", {}, SvgHelp.View()}, TakeFlag<ShapesRequest, &ShapesRequest::Svg>},
    {{"--quiz", {}, "with --svg: every dot empty but the root's"},
     TakeFlag<ShapesRequest, &ShapesRequest::Quiz>},
    {{"--degrees", {}, "with --svg: the dots hold the degrees in place of the fingers"},
     TakeLabel<ShapesRequest, DotLabel::Degree>},
    {{"--names", {}, "with --svg: the dots hold the notes' names in place of the fingers"},
     TakeLabel<ShapesRequest, DotLabel::Name>},
    {{"--left-hand", {}, "with --svg: the boxes mirrored, the lowest string on the right"},
     TakeFlag<ShapesRequest, &ShapesRequest::LeftHand>},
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
    // Compares pitches and not names, so another spelling of the same bass matches too. PitchClass
    // brings a sum past the octave back into it: in Am/C the third lies 3 semitones above A, which
    // has to come out as C. The index returned counts tones as a found shape's BassTone does.
    if (PitchClass(PitchOf(chord.Root) + tones[i].Semitones) == PitchOf(*chord.Bass)) {
      return static_cast<int>(i);
    }
  }
  // A bass that is none of the chord's tones gives the same answer as no bass.
  return std::nullopt;
}

// The chord as asked for: "C", or with a bass "C/E", spelled as the shapes' names are.
std::string SymbolAsked(const ChordSymbol& chord) {
  std::string symbol = SymbolOf(chord.Root, chord.Type);
  const std::optional<int> bass = BassToneOf(chord);
  if (!bass) return symbol;
  // The bass is spelled from its degree over the root, not from what was typed: the third of C
  // comes out as E even if another name for that pitch was given.
  const std::string_view degree = TonesOf(chord.Type)[static_cast<std::size_t>(*bass)].Degree;
  return symbol + "/" + SlashBass(chord.Root, degree);
}

// The chord, its notes in the order of its tones, and the tuning; a capo is named only when there
// is one. ShapesPicture adds to this title when it leaves boxes out.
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

// The chord as the finder takes it: its root's pitch class and its tones.
ShapeChord FinderChord(const ChordSymbol& chord) {
  return {PitchOf(chord.Root), TonesOf(chord.Type)};
}

// Whether the shapes may have another tone than the root lowest, and so are
// named.
bool OtherBasses(const ShapeRules& rules) {
  // Shell is not in the list: without inversions its lines go unnamed. This decides only the name
  // column of the lines, as a box has its title in any case.
  return rules.Inversions || rules.Rootless || rules.Voicing == ShapeVoicing::Triad ||
         rules.Voicing == ShapeVoicing::Drop2 || rules.Voicing == ShapeVoicing::Drop3;
}

// What a line holds beside the shape: the name with inversions, the form
// for a chord that has forms.
struct LineWords {
  // A reference, so the words must outlive every line made from them; WriteLines holds both for
  // the whole table.
  const ToneWords& Tones;
  bool Named = false;
  bool Forms = false;
};

// One line a shape: the tab, the name, the notes and degrees of the sounding
// strings, the fingers, the form, what it leaves out.
void FillLine(RowCells& cells, const ChordShape& shape, ShapeForm form, const LineWords& line) {
  const ToneWords& words = line.Tones;
  const bool named = line.Named;
  // Five cells are in every line: tab, notes, degrees, fingers and tones left out. With a name and
  // a form there are seven. The count depends on the table and not on the shape, so the columns
  // line up.
  cells.resize(5 + (named ? 1 : 0) + (line.Forms ? 1 : 0));
  // The cells may still hold another line's text, and everything below appends to them.
  for (std::string& cell : cells) cell.clear();
  auto cell = cells.begin();
  AppendTab(*cell++, std::span(shape.Frets).first(static_cast<std::size_t>(shape.Strings)));
  if (named) *cell++ += words.Over[static_cast<std::size_t>(shape.BassTone)];
  std::string& notes = *cell++;
  std::string& degrees = *cell++;
  for (int s = 0; s < shape.Strings; ++s) {
    const int tone = shape.Tones[static_cast<std::size_t>(s)];
    // A negative tone marks a string that does not sound. It is skipped in both cells, so notes
    // and degrees stay in step: C as x32010 gives "C E G C E" and "1 3 5 1 3".
    if (tone < 0) continue;
    if (!notes.empty()) notes += ' ';
    if (!degrees.empty()) degrees += ' ';
    notes += words.Names[static_cast<std::size_t>(tone)];
    degrees += words.Degrees[static_cast<std::size_t>(tone)];
  }
  std::string& fingers = *cell++;
  // A shape without fingers leaves its cell empty rather than holding the bare word.
  if (shape.FingerCount > 0) {
    fingers += "fingers ";
    AppendFingers(fingers, shape);
  }
  if (line.Forms && form != ShapeForm::None) {
    *cell += FormLetter(form);
    *cell += " form";
  }
  // Steps past the form's cell even when this shape has no form; otherwise the tones left out
  // would land in the form's column.
  if (line.Forms) ++cell;
  std::string& leftOut = *cell;
  for (std::size_t i = 0; i < words.Degrees.size(); ++i) {
    // Bit i stands for tone i of the chord. With the degrees 1, 3 and 5, a LeftOut of 4 has only
    // bit 2 set and gives "leaves out 5".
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

// The words, the neck, the chord and the set of columns are the same for every line, so they are
// worked out once; only the whole shape and its form are made anew for each row.
void WriteLines(const ShapesAnswer& a, platform::TextSink& out) {
  const ToneWords words = ToneWordsOf(a.Request.Chord, a.Request.Rules.Rootless);
  const ShapeNeck neck = a.Neck.Finder();
  const ShapeChord chord = FinderChord(a.Request.Chord);
  const LineWords line{
      .Tones = words, .Named = OtherBasses(a.Request.Rules), .Forms = HasForms(neck, chord)};
  WriteColumnTable(
      a.Shapes.size(),
      [&](std::size_t i, RowCells& cells) {
        FillLine(cells, WholeShape(a.Shapes[i], a.Neck, a.Request.Chord),
                 FormOf(a.Shapes[i], neck, chord), line);
      },
      out);
}

void WriteBoxes(const ShapesAnswer& a, const std::string& title, int maxWidth,
                platform::TextSink& out) {
  const ToneWords words = ToneWordsOf(a.Request.Chord, a.Request.Rules.Rootless);
  const ShapeNeck neck = a.Neck.Finder();
  const ShapeChord chord = FinderChord(a.Request.Chord);
  WriteShapeBoxesSvg(
      {.Title = title,
       .Quiz = a.Request.Quiz,
       .LeftHand = a.Request.LeftHand,
       .DegreeColours = a.Request.DegreeColours,
       .MaxWidth = maxWidth},
      a.Shapes.size(),
      [&](std::size_t i, ShapeBox& box) {
        FillBox(box, WholeShape(a.Shapes[i], a.Neck, a.Request.Chord),
                FormOf(a.Shapes[i], neck, chord), words, a.Request.Label);
      },
      out);
}

// Every shape strummed from its lowest string up, a bar each.
CommandOutcome ShapesMidi(const ShapesAnswer& a) {
  std::vector<std::vector<int>> chords;
  chords.reserve(a.Shapes.size());
  for (const FoundShape& found : a.Shapes) {
    // The found shape has to be made whole first, as the pitches come from its strings together
    // with the neck's open pitches.
    chords.push_back(
        PitchesOfShape(WholeShape(found, a.Neck, a.Request.Chord), a.Neck.OpenPitches));
  }
  const NeckWords& neck = a.Request.Neck;
  // The program is chosen from the pitches in the request, not from the neck chosen in the end;
  // the second argument tells whether the request held any.
  return MidiWritten("shapes", a.Request.Midi, ProgramOf(neck.Pitches, !neck.Pitches.empty()),
                     Strummed(chords));
}

// What each label of the dots does, which only boxes have; the fingers are
// the lines' own.
constexpr std::array<std::string_view, 3> LabelsOfBoxes = {
    "", "--degrees puts the degrees in the boxes' dots",
    "--names puts the notes' names in the boxes' dots"};

// The request is left empty, so nothing read before the error reaches the caller.
ParsedShapes Failed(const std::string& error) {
  return {false, {}, error, false};
}

// Whether the chord has what the voicing and the form asked for take; the
// error line when not.
bool FitsTheChord(const ShapesRequest& r, std::string& error) {
  // Needs only the chord and the options, so it can run before a neck is chosen; whether the
  // tuning has CAGED forms is left to ShapesPicture. The first mismatch gives the error line.
  const std::vector<ChordTone>& tones = TonesOf(r.Chord.Type);
  const std::string symbol = SymbolOf(r.Chord.Root, r.Chord.Type);
  const std::string option(r.VoicingOption);
  const ShapeVoicing voicing = r.Rules.Voicing;
  if (voicing == ShapeVoicing::Triad && tones.size() != 3) {
    error = "--triads takes a chord of three tones, not " + symbol;
  } else if ((voicing == ShapeVoicing::Drop2 || voicing == ShapeVoicing::Drop3) &&
             tones.size() != 4) {
    // The option is quoted as it was recorded, so the line says "--drop 2" or "--drop 3" without
    // asking which voicing it was.
    error = option + " takes a chord of four tones, not " + symbol;
  } else if (voicing == ShapeVoicing::Shell && !ShellTones(tones)) {
    error = "--shell takes a chord with a third and a seventh or a sixth, not " + symbol;
  } else if (r.Rules.Rootless && tones.size() < 4) {
    // Three tones without the root would leave only two.
    error = "--rootless takes a chord of four tones or more, not " + symbol;
  } else if (r.Form != ShapeForm::None && !ChordHasForms(FinderChord(r.Chord))) {
    error = "--form " + std::string(FormLetter(r.Form)) + ": " + symbol +
            " has no CAGED forms (a major or minor chord or a dominant seventh has)";
  }
  // The branches above only set the line, so the caller must pass an empty error: text left over
  // from before would count as a refusal.
  return error.empty();
}

constexpr CommandHelp ShapesHelp = {
    "Usage: korvu shapes CHORD [OPTIONS]\n"
    "The playable shapes of a chord, first those a chord book shows (the best of\n"
    "each region of the neck from the nut up), then the rest from the lowest fret\n"
    "up: one line each (the tab, the notes and degrees of the sounding strings,\n"
    "the fingers, the form, the tones left out), or chord boxes with --svg.\n"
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
  // Help leaves before any check, so it is shown even when the chord is absent or the neck options
  // do not agree.
  if (read == OptionsRead::Help) return {true, {}, {}, true};
  // The neck is checked only after the options were read without fault; either step leaves its
  // reason in error.
  if (read == OptionsRead::Failed || !CheckNeck(request.Neck, error)) return Failed(error);
  const std::optional<SplitText> split = SplitEach(words, error);
  if (!split) return Failed(error);
  const std::optional<ChordSymbol> chord = ParseChord(WordViews(*split), error);
  if (!chord) return Failed(error);
  request.Chord = *chord;
  // A slash chord asks for its bass: the shapes with that tone lowest.
  if (chord->Bass) request.Rules.Inversions = true;
  // Must follow the parsing of the chord, since every voicing check looks at its tones.
  if (!FitsTheChord(request, error)) return Failed(error);
  if (!CheckPicture(request.Picture, request.Svg, error)) return Failed(error);
  // The picture asked for, which a MIDI file cannot be given with.
  const std::string_view picture = request.Picture.Rendered() ? request.Picture.Given
                                   : request.Svg              ? std::string_view("--svg")
                                                              : std::string_view();
  if (!CheckMidi(request.Midi, picture, error)) return Failed(error);
  // Up to here Svg means that --svg itself was given, which the two checks above need to know.
  // From here on it means that boxes are drawn, so --pdf or --png alone also satisfies the options
  // below.
  request.Svg = request.Svg || request.Picture.Rendered();
  // Both lines and a MIDI file end up here. An option that only boxes can show is refused rather
  // than ignored.
  if (!request.Svg) {
    if (request.Quiz) return Failed("--quiz empties the boxes' dots: it needs --svg");
    if (request.LeftHand) {
      return Failed("--left-hand mirrors the boxes: it needs --svg, --pdf or --png");
    }
    // The label's value is the index: Finger is 0 and finds the empty entry, which passes, while
    // Degree and Name find a text that opens the error.
    const std::string_view label = LabelsOfBoxes[static_cast<std::size_t>(request.Label)];
    if (!label.empty()) return Failed(std::string(label) + ": it needs --svg");
    if (request.DegreeColours) {
      return Failed("--colour degree colours the boxes' dots: it needs --svg, --pdf or --png");
    }
  }
  return {true, request, {}, false};
}

std::vector<FoundShape> ShapesOf(const ShapesRequest& request, const ChosenNeck& neck) {
  // A slash chord counts on Rules.Inversions being set, as ParseShapesCommand does; a request
  // built elsewhere must set it too, or the search may not offer the bass asked for.
  std::vector<FoundShape> shapes =
      FindShapes(neck.Finder(), FinderChord(request.Chord), request.Rules);
  if (const std::optional<int> bass = BassToneOf(request.Chord)) {
    // The search with inversions allows any chord tone lowest, so the others are dropped here: for
    // C/E only shapes with BassTone 1 stay. erase_if keeps the order of the rest, and so their
    // ranking.
    std::erase_if(shapes, [&](const FoundShape& shape) { return shape.BassTone != *bass; });
  }
  return shapes;
}

// Needs the same neck and chord as the search: a found shape names its bass by its place among the
// chord's tones, which means nothing for another chord.
ChordShape WholeShape(const FoundShape& found, const ChosenNeck& neck, const ChordSymbol& chord) {
  return ShapeOf(found, neck.Finder(), FinderChord(chord));
}

// The three lists run parallel to the chord's tones, so one tone number from a shape finds its
// name, its degree and the symbol over it.
ToneWords ToneWordsOf(const ChordSymbol& chord, bool rootless) {
  ToneWords words;
  const std::string symbol = SymbolOf(chord.Root, chord.Type);
  for (const ChordTone& tone : TonesOf(chord.Type)) {
    words.Names.push_back(SpelledTone(chord.Root, tone.Degree));
    // A view and not a copy: the text belongs to the chord type's tones and must live as long as
    // these words.
    words.Degrees.push_back(tone.Degree);
    if (rootless) {
      words.Over.push_back(symbol + " rootless");
    } else {
      // Over is empty only at the first tone, which gets the plain symbol; this counts on the
      // tones starting with the root, as FillBox does when it marks tone 0.
      words.Over.push_back(words.Over.empty() ? symbol
                                              : symbol + "/" + SlashBass(chord.Root, tone.Degree));
    }
  }
  return words;
}

void FillBox(ShapeBox& box, const ChordShape& shape, ShapeForm form, const ToneWords& words,
             DotLabel label) {
  // The box may come back filled from an earlier shape, so each part is set, cleared or resized
  // anew before it is added to.
  box.Title = words.Over[static_cast<std::size_t>(shape.BassTone)];
  box.Caption.clear();
  AppendTab(box.Caption, std::span(shape.Frets).first(static_cast<std::size_t>(shape.Strings)));
  if (form != ShapeForm::None) {
    box.Caption += "  ";
    box.Caption += FormLetter(form);
    box.Caption += " form";
  }
  box.Shape = shape;
  box.RootStrings = 0;
  box.Labels.resize(static_cast<std::size_t>(shape.Strings));
  // Gives every string the role Other, so a muted one keeps no colour role from the box's earlier
  // shape.
  box.Roles.assign(static_cast<std::size_t>(shape.Strings), svg::DegreeRole::Other);
  for (int s = 0; s < shape.Strings; ++s) {
    const auto at = static_cast<std::size_t>(s);
    const int tone = shape.Tones[at];
    std::string& text = box.Labels[at];
    text.clear();
    // A muted string keeps its empty label and the role Other, and never counts as a root.
    if (tone < 0) continue;
    const auto t = static_cast<std::size_t>(tone);
    box.Roles[at] = svg::RoleOf(words.Degrees[t]);
    // Adds the digit itself, so 3 gives "3"; this holds for one digit only. A sounding string with
    // finger 0 gets no text here, though it still gets its degree or name under the other labels.
    if (label == DotLabel::Finger && shape.Fingers[at] > 0)
      text += static_cast<char>('0' + shape.Fingers[at]);
    if (label == DotLabel::Degree) text += words.Degrees[t];
    if (label == DotLabel::Name) text += words.Names[t];
    // One bit a string, whatever the label, so the roots can be told apart when a quiz empties the
    // other dots. C as x32010 has its root on strings 1 and 4, counted from 0 at the lowest: 2 +
    // 16 = 18.
    if (tone == 0) box.RootStrings |= 1U << s;
  }
}

// ShapesPicture carries out lines and MIDI as well as pictures; the number passed here counts only
// when boxes are drawn without --limit.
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
  // The state is filled only now, so help and faulty words are answered without reading any
  // settings.
  startUp(s);
  ShapesAnswer a{
      .Request = parsed.Request, .Neck = ChooseNeck(parsed.Request.Neck, s), .Shapes = {}};
  std::string error;
  // The number of strings is known only once the tuning is. "4-1" on six strings gives bits 2 to
  // 5, a mask of 60; without --strings the mask is 0. It must be in the rules before the search
  // below.
  const std::optional<unsigned> strings = StringsOnNeck(a.Request, a.Neck, error);
  if (!strings) return Refused("shapes", error);
  a.Request.Rules.Strings = *strings;
  const ShapesRequest& r = a.Request;
  // The parser has already made sure that the chord has forms; this asks the same of the tuning.
  if (r.Form != ShapeForm::None && !NeckHasForms(a.Neck.Finder())) {
    return Refused("shapes", "--form " + std::string(FormLetter(r.Form)) + ": the tuning " +
                                 NamesOfTuning(a.Neck.Tuning) +
                                 " has no CAGED forms (the standard tuning's intervals have)");
  }
  a.Shapes = ShapesOf(r, a.Neck);
  if (r.Form != ShapeForm::None) {
    const ShapeNeck neck = a.Neck.Finder();
    const ShapeChord chord = FinderChord(r.Chord);
    // The search takes no form, so the shapes of other forms are removed afterwards, before the
    // test for an empty result and before the limit.
    std::erase_if(a.Shapes,
                  [&](const FoundShape& shape) { return FormOf(shape, neck, chord) != r.Form; });
  }
  if (a.Shapes.empty()) {
    return NoneFound("shapes", "no playable shape of " + SymbolAsked(r.Chord) + " on frets " +
                                   std::to_string(a.Neck.From) + " to " +
                                   std::to_string(a.Neck.To) + " of " +
                                   NamesOfTuning(a.Neck.Tuning));
  }
  // Taken after the filters and before the cut, so that the title can tell how many shapes were
  // left out.
  const std::size_t found = a.Shapes.size();
  // --limit wins; else boxes stop at the caller's number, and lines and MIDI take all. With 130
  // shapes, 48 boxes and no --limit, the title ends in "48 drawn, 82 left out".
  const std::size_t asked = r.Limit > 0 ? static_cast<std::size_t>(r.Limit)
                            : r.Svg     ? static_cast<std::size_t>(boxes)
                                        : found;
  // Without this test resize would pad a short list with empty shapes up to the number asked for.
  if (found > asked) {
    a.Shapes.resize(asked);
    // Asks for the memory of the dropped shapes back, as the answer lives on until the output is
    // written.
    a.Shapes.shrink_to_fit();
  }
  if (r.Midi.Midi) return ShapesMidi(a);
  if (!r.Svg) {
    // The answer is moved into the output, because the lines may be written when this function's
    // own variables are gone.
    return Streamed([a = std::move(a)](platform::TextSink& out) { WriteLines(a, out); });
  }
  std::string title = PictureTitle(r, a.Neck);
  // A picture cut short by its own number of boxes says so; one cut by
  // --limit shows what was asked for.
  if (r.Limit == 0 && found > asked) {
    title +=
        "; " + std::to_string(asked) + " drawn, " + std::to_string(found - asked) + " left out";
  }
  // Copied before the move below: r refers into a, whose contents then belong to the output.
  const PictureWords format = r.Picture;
  CommandOutput picture = [a = std::move(a), title = std::move(title), maxWidth](
                              platform::TextSink& out) { WriteBoxes(a, title, maxWidth, out); };
  // A rendered picture needs the whole SVG text first, so it is gathered in memory; plain SVG is
  // streamed.
  if (format.Rendered()) return PictureOutcome("shapes", format, {TextOf(picture)});
  return Streamed(std::move(picture));
}

std::string ShapesUsage() {
  return UsageOf(ShapesHelp);
}

}  // namespace korvu
