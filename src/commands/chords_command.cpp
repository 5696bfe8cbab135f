/*
 * Lists, draws or plays the triad and the seventh chord on each degree of a seven-note scale.
 * ChordsPicture reads the options and the key into a ChordsRequest, refuses combinations that do
 * not fit, and then takes one of three ways: text lines, a MIDI file or chord boxes. ChordTexts
 * spells and names the chords for all three; FirstShapes adds a shape where it finds one, for the
 * boxes and the MIDI file. Those two need a neck, so the start-up state is loaded for them alone,
 * after the request has been checked.
 */
#include "commands/chords_command.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/command_help.h"
#include "commands/command_outcome.h"
#include "commands/midi_options.h"
#include "commands/neck_options.h"
#include "commands/options.h"
#include "commands/shapes_command.h"
#include "drawing/chord_boxes.h"
#include "drawing/column_table.h"
#include "sound/performance.h"
#include "theory/chord_names.h"
#include "theory/chord_symbols.h"
#include "theory/chord_tones.h"
#include "theory/degrees.h"
#include "theory/key_chords.h"
#include "theory/numerals.h"
#include "theory/tunings.h"

namespace korvu {

namespace {

struct ChordsRequest {
  TypedNote Tonic;
  // The 0 stays when only a tonic is typed, so the vocabulary's first scale is the default.
  int Scale = 0;  // in ScaleVocabulary
  NeckWords Neck{ChordNeck};
  bool Svg = false;
  bool Quiz = false;
  bool LeftHand = false;
  MidiWords Midi;
  bool DegreeColours = false;  // --colour degree
  PictureWords Picture;
};

template <PictureOption Option>
constexpr CommandOption<ChordsRequest> Picture(std::string_view text) {
  return PictureOptionRow<ChordsRequest, &ChordsRequest::Picture, Option>(text);
}

// The line of --help that names a bound, made from it.
constexpr auto TuningHelp =
    Composed("the tuning of the boxes' shapes: a tuning's name, or ", MinStrings, " to ",
             MaxStrings, " names in one word, the lowest string first");

// Of the neck options only --tuning has a row, so the request's From, To, Frets and Capo stay
// unset and ChooseNeck gives frets 0 to 15 without a capo.
constexpr std::array<CommandOption<ChordsRequest>, 11> ChordsOptions = {{
    NeckOptionRow<ChordsRequest, &ChordsRequest::Neck, NeckOption::Tuning>(TuningHelp.View()),
    {{"--svg",
      {},
      "a chord box each, the first shape of the chord: the triads in one row, the "
      "sevenths below"},
     TakeFlag<ChordsRequest, &ChordsRequest::Svg>},
    {{"--quiz", {}, "with --svg: every dot empty"}, TakeFlag<ChordsRequest, &ChordsRequest::Quiz>},
    {{"--left-hand", {}, "with --svg: the boxes mirrored, the lowest string on the right"},
     TakeFlag<ChordsRequest, &ChordsRequest::LeftHand>},
    MidiOptionRow<ChordsRequest, &ChordsRequest::Midi>(
        "a MIDI file of the first shape of each chord strummed, a bar each, the triads then the "
        "sevenths, in place of the lines"),
    TempoOptionRow<ChordsRequest, &ChordsRequest::Midi>(),
    Picture<PictureOption::Pdf>("the boxes as a PDF page of their size, their text as text"),
    Picture<PictureOption::Png>("the boxes as a PNG image"),
    Picture<PictureOption::Dpi>(DpiHelp.View()),
    ColourOptionRow<ChordsRequest, &ChordsRequest::DegreeColours>(
        "with --svg: the dots' root, third, fifth and seventh in colours of their own"),
    HelpOption<ChordsRequest>(),
}};

std::string SevenNoteScales() {
  std::vector<std::string> words;
  for (const VocabularyType& type : ScaleVocabulary) {
    if (DegreesOf(type).size() == static_cast<std::size_t>(KeyDegrees)) {
      words.push_back(TypeWord(type));
    }
  }
  return JoinedWords(words, ", ");
}

// The first word is the tonic and the rest are joined into one scale name, so a name of several
// words needs no quotes. On a refusal r may already hold the tonic and a Scale of -1, so it must
// not be used further.
bool ParseKey(ChordsRequest& r, const CommandWords& words, std::string& error) {
  if (words.empty()) {
    error = "chords needs a key: a tonic and a scale of " + std::string(NumberWords[KeyDegrees]) +
            " notes, such as c major";
    return false;
  }
  const std::optional<TypedNote> tonic = ParseNote(words[0]);
  if (!tonic) {
    error = "tonic " + NotANote(words[0]);
    return false;
  }
  r.Tonic = *tonic;
  if (words.size() == 1) return true;
  const std::string typed = JoinedWords(std::span(words).subspan(1));
  r.Scale = FindScaleType(typed);
  const bool seven =
      r.Scale >= 0 && DegreesOf(ScaleVocabulary[static_cast<std::size_t>(r.Scale)]).size() ==
                          static_cast<std::size_t>(KeyDegrees);
  if (!seven) {
    error = (r.Scale < 0 ? "unknown scale type "
                         : "chords are built on a scale of " +
                               std::string(NumberWords[KeyDegrees]) + " notes, not ") +
            QuotedWord(typed) + " (scales: " + SevenNoteScales() + ")";
    return false;
  }
  return true;
}

// One chord of the key: its root and notes spelled by the key, and its type.
struct KeyChordText {
  std::string Numeral;
  TypedNote Root;
  int Type = -1;  // in ChordVocabulary; -1 when the vocabulary has none
  std::string Symbol;
  std::string Notes;
};

// Notes are spelled from the tonic, not from the chord's root, so they keep the key's letters: the
// seventh note of F# major reads E#, not F. The type is found apart from the spelling, from
// semitones alone.
KeyChordText TextOf(const KeyChord& chord, std::size_t tones,
                    std::span<const std::string_view> degrees, TypedNote tonic) {
  KeyChordText text;
  text.Numeral = tones == 3 ? chord.TriadNumeral : chord.SeventhNumeral;
  const std::string_view rootDegree = degrees[static_cast<std::size_t>(chord.Degree)];
  text.Root = SpellDegree(tonic, ParseDegree(rootDegree).value_or(Degree{})).value_or(tonic);
  unsigned classes = 0;
  std::vector<std::string> notes;
  for (std::size_t i = 0; i < tones; ++i) {
    // One bit for each semitone above the root, which makes the order of the tones irrelevant: 0,
    // 3 and 7 set 1 + 8 + 128 = 137, the mask of a minor triad.
    classes |= 1U << chord.Semitones[i];
    notes.push_back(SpelledTone(tonic, degrees[static_cast<std::size_t>(chord.Steps[i])]));
  }
  text.Notes = JoinedWords(notes);
  text.Type = TypeOfClasses(classes, ShapeTypeTable());
  // A chord that no type in the vocabulary matches is still shown, as its root with its notes in
  // brackets; SymbolOf could not take the -1.
  text.Symbol =
      text.Type >= 0 ? SymbolOf(text.Root, text.Type) : NameOf(text.Root) + "(" + text.Notes + ")";
  return text;
}

// The count of tones, 3 or 4, only picks how much of each chord TextOf reads. The chords and their
// order come from ChordsOfKey either way, so the triads and sevenths match index by index, which
// Lines relies on.
std::vector<KeyChordText> ChordTexts(const ChordsRequest& r, std::size_t tones) {
  const std::span<const std::string_view> degrees =
      DegreesOf(ScaleVocabulary[static_cast<std::size_t>(r.Scale)]);
  std::vector<int> scale;
  for (const std::string_view degree : degrees) {
    scale.push_back(ParseDegree(degree).value_or(Degree{}).Semitones);
  }
  std::vector<KeyChordText> texts;
  const StepSemitones counted = NumeralSteps(r.Scale);
  for (const KeyChord& chord : ChordsOfKey(scale, counted))
    texts.push_back(TextOf(chord, tones, degrees, r.Tonic));
  return texts;
}

CommandOutput Lines(const ChordsRequest& r) {
  const std::vector<KeyChordText> triads = ChordTexts(r, 3);
  const std::vector<KeyChordText> sevenths = ChordTexts(r, 4);
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 0; i < triads.size(); ++i) {
    rows.push_back({triads[i].Numeral, triads[i].Symbol, triads[i].Notes, sevenths[i].Numeral,
                    sevenths[i].Symbol, sevenths[i].Notes});
  }
  return ColumnTable(std::move(rows));
}

// A chord of the key with its first shape, if it has one.
struct KeyChordShape {
  KeyChordText Text;
  // Empty when the chord has no type or the search finds nothing on this neck.
  std::optional<ChordShape> Shape;
};

// The triads, then the sevenths, each with its first shape.
std::vector<KeyChordShape> FirstShapes(const ChordsRequest& r, const ChosenNeck& neck) {
  std::vector<KeyChordShape> chords;
  for (const std::size_t tones : {std::size_t{3}, std::size_t{4}}) {
    for (KeyChordText& text : ChordTexts(r, tones)) {
      KeyChordShape chord{std::move(text), std::nullopt};
      // Without a type there are no tones to search for. The chord is kept all the same, without a
      // shape, so that the boxes stay in their columns and the MIDI bars in step with the degrees.
      if (chord.Text.Type >= 0) {
        ShapesRequest request;
        request.Chord = {chord.Text.Root, chord.Text.Type, std::nullopt};
        request.Neck = r.Neck;
        const std::vector<FoundShape> shapes = ShapesOf(request, neck);
        // Only the first shape found is used, so the order in which ShapesOf returns them decides
        // what is drawn and played.
        if (!shapes.empty()) chord.Shape = WholeShape(shapes[0], neck, request.Chord);
      }
      chords.push_back(std::move(chord));
    }
  }
  return chords;
}

// The first shape of each chord, the triads in one row, the sevenths below.
CommandOutput Boxes(const ChordsRequest& r, const ChosenNeck& neck, int maxWidth) {
  std::vector<ShapeBox> boxes;
  for (const KeyChordShape& chord : FirstShapes(r, neck)) {
    ShapeBox box;
    if (chord.Shape) {
      FillBox(box, *chord.Shape, ShapeForm::None,
              ToneWordsOf({chord.Text.Root, chord.Text.Type, std::nullopt}), DotLabel::Finger);
    } else {
      // A chord without a shape still gets a full box: as many strings as the tuning has, muted,
      // with empty labels and a caption that says so.
      box.Shape.Strings = static_cast<int>(neck.Tuning.size());
      box.Shape.Frets.fill(MutedString);
      box.Labels.resize(neck.Tuning.size());
      box.Caption = "no shape";
    }
    box.Title = chord.Text.Numeral + "  " + chord.Text.Symbol;
    boxes.push_back(box);
  }
  // With as many columns as degrees, the seven triads fill the first row and the sevenths fall
  // below them, so the order of FirstShapes is part of the layout.
  const VocabularyType& scale = ScaleVocabulary[static_cast<std::size_t>(r.Scale)];
  const BoxPicture picture = {.Title = "Chords of " + NameOf(r.Tonic) + " " +
                                       std::string(scale.Name) + ", tuning " +
                                       NamesOfTuning(neck.Tuning),
                              .Columns = KeyDegrees,
                              .Quiz = r.Quiz,
                              .LeftHand = r.LeftHand,
                              .DegreeColours = r.DegreeColours,
                              .MaxWidth = maxWidth};
  // The closure takes the boxes with it, since the drawing is written after this function has
  // returned and its locals are gone.
  return [picture, boxes = std::move(boxes)](platform::TextSink& out) {
    WriteShapeBoxesSvg(
        picture, boxes.size(), [&boxes](std::size_t at, ShapeBox& box) { box = boxes[at]; }, out);
  };
}

// The first shape of each chord strummed, a bar each; a chord without one is
// a bar of rest.
CommandOutcome Midi(const ChordsRequest& r, const ChosenNeck& neck) {
  std::vector<std::vector<int>> chords;
  for (const KeyChordShape& chord : FirstShapes(r, neck)) {
    chords.push_back(chord.Shape ? PitchesOfShape(*chord.Shape, neck.OpenPitches)
                                 : std::vector<int>{});
  }
  return MidiWritten("chords", r.Midi, ProgramOf(r.Neck.Pitches, !r.Neck.Pitches.empty()),
                     Strummed(chords));
}

constexpr auto ChordsHead = Composed(
    "Usage: korvu chords TONIC [SCALE] [OPTIONS]\n"
    "The triad and the seventh chord on each degree of a scale of ",
    InWords{KeyDegrees},
    " notes,\n"
    "major unless SCALE is given: one line a degree, the roman numerals, the\n"
    "symbols and the notes spelled by the key; or a chord box each with --svg, in\n"
    "the tuning of KORVU.DAT unless --tuning gives one. chords never writes the\n"
    "file.\n");

constexpr CommandHelp ChordsHelp = {
    ChordsHead.View(),
    ChordsOptionTexts,
    {},
    "For example:\n"
    "  korvu chords c major\n"
    "  korvu chords f# harmonic --svg > f.svg\n",
};

}  // namespace

// The help is made from the table the parser reads, so a new row in ChordsOptions shows up in
// both.
std::vector<OptionText> ChordsOptionTexts() {
  return OptionTextsOf<ChordsRequest>(ChordsOptions);
}

CommandOutcome RunChordsCommand(std::span<const std::string_view> args,
                                const StartUpState& startUp) {
  return ChordsPicture(args, startUp, 0);
}

CommandOutcome ChordsPicture(std::span<const std::string_view> args, const StartUpState& startUp,
                             int maxWidth) {
  ChordsRequest r;
  CommandWords words;
  std::string error;
  const OptionsRead read =
      TakeChordCommandOptions<ChordsRequest>(ChordsOptions, args, r, words, error);
  // Help is answered before the key is looked at, so --help works without a tonic.
  if (read == OptionsRead::Help) return Written(ChordsUsage());
  if (read == OptionsRead::Failed) return Refused("chords", error);
  // Each word is split again, so a quoted "c major" reads like two arguments. ParseKey keeps a
  // note and an index but no view into split.
  const std::optional<SplitText> split = SplitEach(words, error);
  if (!split || !ParseKey(r, WordViews(*split), error)) return Refused("chords", error);
  // This check and the choice of picture below need Svg as typed, so both come before it is
  // widened.
  if (!CheckPicture(r.Picture, r.Svg, error)) return Refused("chords", error);
  // The picture asked for, which a MIDI file cannot be given with.
  const std::string_view picture = r.Picture.Rendered() ? r.Picture.Given
                                   : r.Svg              ? std::string_view("--svg")
                                                        : std::string_view();
  // From here on Svg means that boxes are wanted in some form, so --pdf or --png alone satisfies
  // the tests for --quiz, --colour degree and --left-hand.
  r.Svg = r.Svg || r.Picture.Rendered();
  if (r.Quiz && !r.Svg) return Refused("chords", "--quiz empties the boxes' dots: it needs --svg");
  if (r.DegreeColours && !r.Svg) {
    return Refused("chords",
                   "--colour degree colours the boxes' dots: it needs --svg, --pdf or --png");
  }
  if (!CheckMidi(r.Midi, picture, error)) return Refused("chords", error);
  if (r.LeftHand && !r.Svg) {
    return Refused("chords", "--left-hand mirrors the boxes: it needs --svg, --pdf or --png");
  }
  // The lines need only the key, so they return before the settings are loaded, and a tuning given
  // with them changes nothing.
  if (!r.Svg && !r.Midi.Midi) return Streamed(Lines(r));
  State s;
  startUp(s);
  const ChosenNeck neck = ChooseNeck(r.Neck, s);
  if (r.Midi.Midi) return Midi(r, neck);
  if (r.Picture.Rendered()) {
    return PictureOutcome("chords", r.Picture, {TextOf(Boxes(r, neck, maxWidth))});
  }
  return Streamed(Boxes(r, neck, maxWidth));
}

std::string ChordsUsage() {
  return UsageOf(ChordsHelp);
}

}  // namespace korvu
