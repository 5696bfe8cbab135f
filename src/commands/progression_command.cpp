/*
 * Turns a key and a list of chords into a text table, a picture of chord boxes or a MIDI file of
 * strummed shapes. The words are read and checked first and moved to another key if asked; only
 * then are the start-up values fetched to choose the neck, so a refused word never costs a read of
 * the settings. Each chord becomes a degree of the key, whatever notation it was typed in, which
 * lets one path spell, transpose and place them. One ProgressionAnswer carries request, neck,
 * items and placed chords from step to step. Bar lines are items without a placed chord, so the
 * writers walk the two lists with separate counters.
 */
#include "commands/progression_command.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "commands/command_help.h"
#include "commands/midi_options.h"
#include "commands/neck_options.h"
#include "commands/options.h"
#include "commands/picture_options.h"
#include "commands/shapes_command.h"
#include "drawing/chord_boxes.h"
#include "drawing/column_table.h"
#include "sound/performance.h"
#include "theory/chord_symbols.h"
#include "theory/chord_tones.h"
#include "theory/degrees.h"
#include "theory/numerals.h"
#include "theory/shape_path.h"
#include "theory/tunings.h"
#include "theory/vocabulary.h"

namespace korvu {

namespace {

// The most boxes side by side; Boxes takes fewer for a shorter progression, so 3 chords give 3
// columns and 11 give 8.
constexpr int RowOfBoxes = 8;
constexpr std::string_view BarLine = "|";

// What the first column shows: the chords as they were typed, or all of them
// as numerals or as Nashville numbers.
enum class FirstColumn { Typed, Numerals, Nashville };

// Filled by the options and the leading words, then changed in three places: CheckRequest may set
// Svg, Transpose replaces Tonic and Scale, and the run sets Rules.Strings once the neck is known.
struct ProgressionRequest {
  TypedNote Tonic;
  int Scale = 0;  // in ScaleVocabulary
  // Empty means no move to another key.
  std::optional<TypedNote> ToTonic;
  // Set only when --to names a scale; otherwise the progression keeps its own.
  std::optional<int> ToScale;
  NeckWords Neck{ChordNeck};
  ShapeRules Rules;
  int Limit = 0;  // 0: the shapes OfferedShapes leaves
  FirstColumn First = FirstColumn::Typed;
  bool Svg = false;
  bool Quiz = false;
  DotLabel Label = DotLabel::Finger;
  MidiWords Midi;
  bool DegreeColours = false;  // --colour degree
  PictureWords Picture;
  std::optional<StringRange> Strings;
  std::string_view VoicingOption;  // the option that chose the voicing
  bool LeftHand = false;           // the boxes mirrored
};

// A word of the progression: a bar line or a chord, as a degree of the key.
struct ProgressionItem {
  // When set, the other fields stay at their defaults and are not read.
  bool Bar = false;
  // Kept after reading because Transpose and RowOf still choose by the notation the chord was
  // typed in.
  ChordWord Kind = ChordWord::Symbol;
  std::string Numeral;  // as typed, or as the key writes it
  // Relative to the tonic, so the same value gives another chord once the tonic changes.
  KeyDegreeChord Chord;
};

std::string KeyMessage() {
  return "a tonic, perhaps with a scale in the same argument (a, 'e minor')";
}

// "a" -> A in the scale given before; "e minor" -> E minor.
bool TakeToKey(ProgressionRequest& r, std::string_view value, std::string& error) {
  const std::optional<SplitText> split = SplitWords(value, error);
  if (!split) return false;
  const CommandWords words = WordViews(*split);
  const std::optional<TypedNote> tonic = words.empty() ? std::nullopt : ParseNote(words[0]);
  // A tonic alone gives 0 here merely to pass the check below; ToScale is then left unset. All
  // words after the tonic are joined into one scale name, and a negative index means there is no
  // such scale.
  const int scale = words.size() > 1 ? FindScaleType(JoinedWords(std::span(words).subspan(1))) : 0;
  if (!tonic || scale < 0) {
    error = "--to takes a key to move the progression to or the shapes' last fret, not " +
            QuotedWord(value) + ": " + KeyMessage();
    return false;
  }
  r.ToTonic = tonic;
  if (words.size() > 1) r.ToScale = scale;
  return true;
}

// A fret, as the chord commands' --to, or a key.
bool TakeTo(ProgressionRequest& r, std::string_view value, std::string& error) {
  // Digits alone are a fret: "12" goes to the neck options, "a" or "e minor" to the key reader. An
  // empty value would pass the digit search, hence the separate test that sends it to the key
  // reader as well.
  if (!value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos) {
    return TakeNeckOption(r.Neck, NeckOption::To, value, error);
  }
  return TakeToKey(r, value, error);
}

// Any call after the first fails, even one with the same column, because the test is only whether
// the column has left Typed.
bool SetFirst(ProgressionRequest& r, FirstColumn first, std::string& error) {
  if (r.First != FirstColumn::Typed) {
    error = "--numerals and --nashville both choose the first column; choose one";
    return false;
  }
  r.First = first;
  return true;
}
bool TakeNumerals(ProgressionRequest& r, std::string_view /*value*/, std::string& error) {
  return SetFirst(r, FirstColumn::Numerals, error);
}
bool TakeNashville(ProgressionRequest& r, std::string_view /*value*/, std::string& error) {
  return SetFirst(r, FirstColumn::Nashville, error);
}

// Ties a row of the options table to the Neck field, so that its value lands in the words
// CheckNeck and ChooseNeck read later.
template <NeckOption Option>
constexpr CommandOption<ProgressionRequest> Neck(std::string_view text) {
  return NeckOptionRow<ProgressionRequest, &ProgressionRequest::Neck, Option>(text);
}

// The lines of --help that name a bound, made from it.
constexpr auto LimitHelp =
    Composed("each chord's shape chosen among its first N shapes (1 to ", MaxLimit, ")");

template <PictureOption Option>
constexpr CommandOption<ProgressionRequest> Picture(std::string_view text) {
  return PictureOptionRow<ProgressionRequest, &ProgressionRequest::Picture, Option>(text);
}

// One table serves both the reading of the command line and the option list of the help, so a row
// added here appears in both. The count is written out and has to grow with the rows: one row too
// many does not compile.
constexpr std::array<CommandOption<ProgressionRequest>, 26> ProgressionOptions = {{
    Neck<NeckOption::Tuning>(ShapeTuningHelp.View()),
    Neck<NeckOption::Frets>(ShapeFretsHelp.View()),
    Neck<NeckOption::From>("only shapes from fret F, counted from the capo as the tab counts"),
    {{"--to", "KEY|T",
      "the same numerals in another key (a tonic, or a tonic and a scale in one argument: "
      "--to a, --to 'e minor'); or, a number, the shapes' last fret as with --from"},
     TakeTo},
    Neck<NeckOption::Capo>(ShapeCapoHelp.View()),
    {{"--span", "N", ShapeSpanHelp.View(), CountValues(MinShapeSpan, MaxShapeSpan)},
     TakeSpan<ProgressionRequest>},
    {{"--inner-mutes", {}, "a muted string may lie between sounding ones"},
     TakeFlag<ProgressionRequest, &ProgressionRequest::Rules, &ShapeRules::InnerMutes>},
    {{"--inversions", {}, "shapes with another chord tone in the bass may be chosen too"},
     TakeFlag<ProgressionRequest, &ProgressionRequest::Rules, &ShapeRules::Inversions>},
    {{"--limit", "N", LimitHelp.View()}, TakeLimit<ProgressionRequest>},
    {{"--strings", "A-B", "only shapes on strings A to B (1 the highest), every other muted"},
     TakeStrings<ProgressionRequest>},
    {{"--drop", "N", "drop 2 or drop 3 of each four-tone chord", WordValues("2 3")},
     TakeDrop<ProgressionRequest>},
    {{"--shell", {}, "the root, the third and the seventh (the sixth of a 6 chord)"},
     TakeShell<ProgressionRequest>},
    {{"--left-hand", {}, "with --svg: the boxes mirrored, the lowest string on the right"},
     TakeFlag<ProgressionRequest, &ProgressionRequest::LeftHand>},
    {{"--numerals", {}, "the first column the roman numerals"}, TakeNumerals},
    {{"--nashville", {}, "the first column the Nashville numbers"}, TakeNashville},
    {{"--svg", {}, "a row of chord boxes titled with numeral and symbol, bar lines between bars"},
     TakeFlag<ProgressionRequest, &ProgressionRequest::Svg>},
    {{"--quiz", {}, "with --svg: every dot empty but the root's"},
     TakeFlag<ProgressionRequest, &ProgressionRequest::Quiz>},
    {{"--degrees", {}, "with --svg: the dots hold the degrees in place of the fingers"},
     TakeLabel<ProgressionRequest, DotLabel::Degree>},
    {{"--names", {}, "with --svg: the dots hold the notes' names in place of the fingers"},
     TakeLabel<ProgressionRequest, DotLabel::Name>},
    MidiOptionRow<ProgressionRequest, &ProgressionRequest::Midi>(
        "a MIDI file of the shapes strummed, a bar a chord (the chords between two bar lines "
        "share their bar), in place of the text"),
    TempoOptionRow<ProgressionRequest, &ProgressionRequest::Midi>(),
    Picture<PictureOption::Pdf>("the boxes as a PDF page of their size, their text as text"),
    Picture<PictureOption::Png>("the boxes as a PNG image"),
    Picture<PictureOption::Dpi>(DpiHelp.View()),
    ColourOptionRow<ProgressionRequest, &ProgressionRequest::DegreeColours>(
        "with --svg: the dots' root, third, fifth and seventh in colours of their own"),
    HelpOption<ProgressionRequest>(),
}};

// The tonic and, where the next word is one, the scale; major where it is none.
bool TakeKey(ProgressionRequest& r, CommandWords& words, std::string& error) {
  // Guards words[0] below; the key words are erased as they are taken, so on success the list
  // holds nothing but the chords.
  if (words.empty()) {
    error =
        "progression needs a key and its chords: a tonic, perhaps a scale, then numerals, "
        "Nashville numbers or symbols (bb major ii7 V7 Imaj7)";
    return false;
  }
  const std::optional<TypedNote> tonic = ParseNote(words[0]);
  if (!tonic) {
    error = "tonic " + NotANote(words[0]);
    return false;
  }
  r.Tonic = *tonic;
  words.erase(words.begin());
  // A single word is tried, unlike --to, which joins several. A word that is no scale stays in the
  // list and is read as the first chord: "bb ii7 V7" leaves Scale at 0 and keeps both chords.
  if (!words.empty() && FindScaleType(words[0]) >= 0) {
    r.Scale = FindScaleType(words[0]);
    words.erase(words.begin());
  }
  return true;
}

// The words with every bar line a word of its own: "ii7|V7" is three.
CommandWords ChordWords(const CommandWords& words) {
  CommandWords out;
  for (std::string_view word : words) {
    // Cuts at each bar line in turn: "ii7|V7" finds it at 3, pushes "ii7" and "|", then goes on
    // with "V7". Text is pushed only where there is some, so "|ii7" gives no empty word, while
    // "||" gives two bar lines.
    for (std::size_t bar = word.find('|'); bar != std::string_view::npos; bar = word.find('|')) {
      if (bar > 0) out.push_back(word.substr(0, bar));
      out.push_back(BarLine);
      word.remove_prefix(bar + 1);
    }
    if (!word.empty()) out.push_back(word);
  }
  return out;
}

// Brings all three notations to a degree chord of the key. On failure the result is empty and
// error holds what the parser called here left in it.
std::optional<ProgressionItem> ReadChord(std::string_view word, ChordWord kind,
                                         const NumeralKey& key, std::string& error) {
  ProgressionItem item;
  item.Kind = kind;
  std::optional<KeyDegreeChord> chord;
  if (kind == ChordWord::Nashville) {
    chord = ParseNashville(word, key, error);
  } else if (kind == ChordWord::Numeral) {
    chord = ParseNumeral(word, key, error);
    // The typed numeral is kept as it stands, for the first column and for Transpose to read
    // again.
    item.Numeral = word;
  } else {
    // ParseChord takes a list of words, so the single word is wrapped in one.
    const std::array<std::string_view, 1> words = {word};
    if (const std::optional<ChordSymbol> symbol = ParseChord(words, error)) {
      chord = DegreeChordOf(key.Tonic, *symbol);
    }
  }
  if (!chord) return std::nullopt;
  item.Chord = *chord;
  // Numbers and symbols get their numeral here, against the key the progression was typed in.
  // Transpose depends on this: a symbol can move to another key only through its numeral.
  if (item.Numeral.empty()) item.Numeral = NumeralOf(item.Chord, key.Steps);
  return item;
}

// Each word a bar line or a chord. A word that reads both as a Nashville
// number and as a symbol (b7, B7) is a symbol where another chord of the
// progression is one.
bool ReadProgression(const ProgressionRequest& r, const CommandWords& words,
                     std::vector<ProgressionItem>& items, std::string& error) {
  // Still the key as typed; --to is applied after all chords have been read.
  const NumeralKey key{r.Tonic, NumeralSteps(r.Scale)};
  // Looks through all the words before any is read, since the symbol that settles an ambiguous
  // word may come after it: in "b7 Dm7" the first word becomes the chord B7, in "b7 1" it stays a
  // number.
  const bool symbols = std::any_of(words.begin(), words.end(), [](std::string_view w) {
    return w != BarLine && KindOfChordWord(w) == ChordWord::Symbol;
  });
  int chords = 0;
  for (const std::string_view word : words) {
    if (word == BarLine) {
      ProgressionItem bar;
      bar.Bar = true;
      items.push_back(std::move(bar));
      continue;
    }
    ChordWord kind = KindOfChordWord(word);
    if (kind == ChordWord::Nashville && symbols && ReadsAsSymbol(word)) kind = ChordWord::Symbol;
    std::optional<ProgressionItem> item = ReadChord(word, kind, key, error);
    if (!item) return false;
    items.push_back(std::move(*item));
    ++chords;
  }
  // Bar lines are not counted, so a progression of bar lines alone is refused with 0. The count is
  // checked after the loop, so an unreadable chord is reported before a wrong number of them.
  if (chords == 0 || chords > MaxProgressionChords) {
    error = "a progression takes 1 to " + std::to_string(MaxProgressionChords) + " chords, not " +
            std::to_string(chords);
    return false;
  }
  return true;
}

// The same numerals in the key of --to: a numeral, or a symbol's, read there
// again; a Nashville number keeps its degree of the major scale.
bool Transpose(ProgressionRequest& r, std::vector<ProgressionItem>& items, std::string& error) {
  if (!r.ToTonic) return true;
  // Overwrites the typed key, so the spelling of the chords and the picture's title see the new
  // one only. This has to come after ReadProgression, which reads the chords in the old key.
  r.Tonic = *r.ToTonic;
  r.Scale = r.ToScale.value_or(r.Scale);
  const NumeralKey key{r.Tonic, NumeralSteps(r.Scale)};
  for (ProgressionItem& item : items) {
    // A number's stored degree needs no second reading, as SymbolIn applies it to the new tonic: 4
    // is C in G major and D after --to a.
    if (item.Bar || item.Kind == ChordWord::Nashville) continue;
    const std::optional<KeyDegreeChord> chord = ParseNumeral(item.Numeral, key, error);
    if (!chord) {
      // Names the option in the message, since the numeral was already accepted in the first key.
      error.insert(0, "--to: ");
      return false;
    }
    item.Chord = *chord;
  }
  return true;
}

// The shapes of a chord as korvu shapes finds them, a slash chord's with its
// bass lowest, that the chord offers the choice.
std::vector<FoundShape> CandidatesOf(const ProgressionRequest& r, const ChosenNeck& neck,
                                     const ChordSymbol& chord) {
  ShapesRequest request;
  request.Chord = chord;
  request.Neck = r.Neck;
  request.Rules = r.Rules;
  // A slash chord has a bass of its own, so other tones than the root must be allowed lowest even
  // where --inversions was not given.
  request.Rules.Inversions = r.Rules.Inversions || chord.Bass.has_value();
  std::vector<FoundShape> shapes = ShapesOf(request, neck);
  // Without --limit the list is narrowed by OfferedShapes; with it the first shapes are taken
  // unfiltered.
  if (r.Limit == 0) return OfferedShapes(std::move(shapes), r.Rules.Span);
  // The test is needed because resize would otherwise pad a short list with empty shapes.
  if (shapes.size() > static_cast<std::size_t>(r.Limit))
    shapes.resize(static_cast<std::size_t>(r.Limit));
  return shapes;
}

// Compares semitones and type, not spelling, so two spellings of one pitch share their shapes. A
// missing bass counts as -1, which keeps a chord apart from the same chord over a bass.
bool SameChord(const KeyDegreeChord& a, const KeyDegreeChord& b) {
  const auto bass = [](const KeyDegreeChord& c) { return c.Bass ? c.Bass->Semitones : -1; };
  return a.Root.Semitones == b.Root.Semitones && a.Type == b.Type && bass(a) == bass(b);
}

// A chord of the progression as its line, its box and its sound take it.
struct PlacedChord {
  // Points into ProgressionAnswer::Items, so that vector must not grow or be replaced after
  // PlaceChords; a copied answer would still point at the items of the first.
  const ProgressionItem* Item = nullptr;
  ChordSymbol Symbol;
  // Empty where no shape was chosen; the table, the boxes and the MIDI file each have a branch for
  // it.
  std::optional<ChordShape> Shape;
};

// Everything the answer needs once the command has returned.
struct ProgressionAnswer {
  ProgressionRequest Request;
  ChosenNeck Neck;
  std::vector<ProgressionItem> Items;
  std::vector<PlacedChord> Chords;  // one a chord item, in order
};

// Each chord's shape, chosen together; the same chord is looked for once.
void PlaceChords(ProgressionAnswer& a) {
  std::vector<std::vector<FoundShape>> candidates;
  for (const ProgressionItem& item : a.Items) {
    if (item.Bar) continue;
    PlacedChord placed{&item, SymbolIn(a.Request.Tonic, item.Chord), std::nullopt};
    // In "1 4 5 1" the last chord finds the first at index 0 and takes a copy of its list instead
    // of a new search. The conditional makes that copy before push_back runs, so growth of the
    // vector cannot pull the source away.
    const auto same = std::find_if(a.Chords.begin(), a.Chords.end(), [&](const PlacedChord& c) {
      return SameChord(c.Item->Chord, item.Chord);
    });
    candidates.push_back(same != a.Chords.end()
                             ? candidates[static_cast<std::size_t>(same - a.Chords.begin())]
                             : CandidatesOf(a.Request, a.Neck, placed.Symbol));
    a.Chords.push_back(placed);
  }
  // All lists go in at once because the best shape of a chord depends on its neighbours. The
  // result holds an index into each chord's list, negative where there is nothing to choose.
  const std::vector<int> chosen = ShapesTogether(candidates, a.Request.Rules.Span);
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    if (chosen[i] < 0) continue;
    const ChordSymbol& symbol = a.Chords[i].Symbol;
    // Root and type are passed without the bass, the same form RowOf and BoxesOf give ToneWordsOf,
    // so the shape's tone numbers index the same list of words.
    a.Chords[i].Shape = WholeShape(candidates[i][static_cast<std::size_t>(chosen[i])], a.Neck,
                                   {symbol.Root, symbol.Type, std::nullopt});
  }
}

std::string SymbolText(const ChordSymbol& symbol) {
  std::string text = SymbolOf(symbol.Root, symbol.Type);
  if (symbol.Bass) text += "/" + NameOf(*symbol.Bass);
  return text;
}

// The columns of a chord: the first chosen, then the others of numeral,
// number and symbol, the notes, then the shape: its tab, the degrees of its
// strings, its fingers and the tones it leaves out.
std::vector<std::string> RowOf(FirstColumn first, const PlacedChord& chord) {
  const ProgressionItem& item = *chord.Item;
  // The order matters: shown below is an index into it, 0 the numeral, 1 the Nashville number, 2
  // the symbol.
  const std::array<std::string, 3> names = {item.Numeral, NashvilleOf(item.Chord),
                                            SymbolText(chord.Symbol)};
  // Starts at the numeral, which is right for --numerals and for a typed numeral. A typed Dm7 in C
  // major sets 2, so its row begins Dm7, ii7, 2m7.
  std::size_t shown = 0;
  if (first == FirstColumn::Nashville ||
      (first == FirstColumn::Typed && item.Kind == ChordWord::Nashville)) {
    shown = 1;
  } else if (first == FirstColumn::Typed && item.Kind == ChordWord::Symbol) {
    shown = 2;
  }
  std::vector<std::string> row = {names[shown]};
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i != shown) row.push_back(names[i]);
  }
  const ToneWords words = ToneWordsOf({chord.Symbol.Root, chord.Symbol.Type, std::nullopt});
  row.push_back(JoinedWords(words.Names));
  // The row ends early with five cells instead of eight, so the table must take rows of uneven
  // length, as it does for a bar line's single cell.
  if (!chord.Shape) {
    row.emplace_back("no shape");
    return row;
  }
  const ChordShape& shape = *chord.Shape;
  std::vector<std::string_view> degrees;
  for (int s = 0; s < shape.Strings; ++s) {
    const int tone = shape.Tones[static_cast<std::size_t>(s)];
    // A negative tone marks a string that adds no degree.
    if (tone >= 0) degrees.push_back(words.Degrees[static_cast<std::size_t>(tone)]);
  }
  std::vector<std::string_view> leftOut;
  for (std::size_t i = 0; i < words.Degrees.size(); ++i) {
    // Bit i stands for tone i of the chord: with the tones 1, 3, 5 and b7, a LeftOut of 4 has bit
    // 2 set and names the 5.
    if ((shape.LeftOut & (1U << i)) != 0) leftOut.push_back(words.Degrees[i]);
  }
  row.push_back(TabText(std::span(shape.Frets).first(static_cast<std::size_t>(shape.Strings))));
  row.push_back(JoinedWords(degrees));
  // An empty cell is pushed where there are no fingers, so that the tones left out stay in the
  // last column.
  row.push_back(shape.FingerCount > 0 ? "fingers " + FingerText(shape) : "");
  row.push_back(leftOut.empty() ? "" : "leaves out " + JoinedWords(leftOut));
  return row;
}

CommandOutput Lines(const ProgressionAnswer& a) {
  std::vector<std::vector<std::string>> rows;
  std::size_t chord = 0;
  for (const ProgressionItem& item : a.Items) {
    // Only the branch taken is evaluated, so the counter moves on for chords and stands still at
    // bar lines.
    rows.push_back(item.Bar ? std::vector<std::string>{std::string(BarLine)}
                            : RowOf(a.Request.First, a.Chords[chord++]));
  }
  return ColumnTable(std::move(rows));
}

std::string PictureTitle(const ProgressionAnswer& a) {
  const ProgressionRequest& r = a.Request;
  // The scale index is in range here because the key readers store only indices that were found,
  // or leave the default 0.
  std::string title = "Progression in " + NameOf(r.Tonic) + " " +
                      std::string(ScaleVocabulary[static_cast<std::size_t>(r.Scale)].Name) +
                      ", tuning " + NamesOfTuning(a.Neck.Tuning);
  if (a.Neck.Capo > 0) title += ", capo " + std::to_string(a.Neck.Capo);
  return title;
}

// A box a chord, titled with its numeral and symbol, the bar lines at its sides.
std::vector<ShapeBox> BoxesOf(const ProgressionAnswer& a) {
  std::vector<ShapeBox> boxes;
  // Remembers a bar line that came before the first box, where there is no box yet to carry it.
  bool bar = false;
  std::size_t chord = 0;
  for (const ProgressionItem& item : a.Items) {
    if (item.Bar) {
      if (boxes.empty()) {
        bar = true;
      } else {
        // A line between two chords belongs to the left one. In "| i | iv" the first line becomes
        // the BarBefore of i, the second its BarAfter, and iv gets none; two lines in a row set
        // the same flag and show as one.
        boxes.back().BarAfter = true;
      }
      continue;
    }
    const PlacedChord& placed = a.Chords[chord++];
    ShapeBox box;
    if (placed.Shape) {
      FillBox(box, *placed.Shape, ShapeForm::None,
              ToneWordsOf({placed.Symbol.Root, placed.Symbol.Type, std::nullopt}), a.Request.Label);
    } else {
      // A chord without a shape still gets a box with the neck's number of strings, all muted, and
      // one empty label a string, so the boxes keep the order and number of the chords.
      box.Shape.Strings = static_cast<int>(a.Neck.Tuning.size());
      box.Shape.Frets.fill(MutedString);
      box.Labels.resize(a.Neck.Tuning.size());
      box.Caption = "no shape";
    }
    box.Title = item.Numeral + "  " + SymbolText(placed.Symbol);
    // Clears the flag as it is read, so at most the first box carries it.
    box.BarBefore = std::exchange(bar, false);
    boxes.push_back(std::move(box));
  }
  return boxes;
}

CommandOutput Boxes(const ProgressionAnswer& a) {
  std::vector<ShapeBox> boxes = BoxesOf(a);
  // Built before the boxes are moved into the function below, because it needs their number.
  const BoxPicture picture = {.Title = PictureTitle(a),
                              .Columns = std::min(RowOfBoxes, static_cast<int>(boxes.size())),
                              .Quiz = a.Request.Quiz,
                              .LeftHand = a.Request.LeftHand,
                              .DegreeColours = a.Request.DegreeColours};
  // The function owns its picture and boxes, since it can run after the command has returned and
  // its local answer is gone.
  return [picture, boxes = std::move(boxes)](platform::TextSink& out) {
    WriteShapeBoxesSvg(
        picture, boxes.size(), [&boxes](std::size_t at, ShapeBox& box) { box = boxes[at]; }, out);
  };
}

// Each chord's shape strummed: a bar a chord without bar lines; with them, the
// chords between two bar lines share their bar.
CommandOutcome Midi(const ProgressionAnswer& a) {
  // Decides the grouping for the whole progression: a single bar line anywhere stops each chord
  // from having a bar of its own.
  const bool bars = std::any_of(a.Items.begin(), a.Items.end(),
                                [](const ProgressionItem& item) { return item.Bar; });
  // Bars, then the chords of a bar, then the pitches of a chord. It starts with one open bar, so
  // back() is valid from the first item on.
  std::vector<std::vector<std::vector<int>>> played(1);
  std::size_t chord = 0;
  for (const ProgressionItem& item : a.Items) {
    if (item.Bar) {
      // Opens a bar only after one that holds something, so leading and doubled bar lines add no
      // empty bars: "| i || iv V7 |" gives {i} and {iv, V7}.
      if (!played.back().empty()) played.emplace_back();
      continue;
    }
    const std::optional<ChordShape>& shape = a.Chords[chord++].Shape;
    // A chord without a shape goes in as an empty list of pitches. It still counts as a chord, so
    // its bar is neither merged with the next nor dropped.
    played.back().push_back(shape ? PitchesOfShape(*shape, a.Neck.OpenPitches)
                                  : std::vector<int>{});
    if (!bars) played.emplace_back();
  }
  // Removes the bar left open at the end, by a closing bar line or, without bar lines, by the last
  // chord.
  if (played.back().empty()) played.pop_back();
  const NeckWords& neck = a.Request.Neck;
  return MidiWritten("progression", a.Request.Midi, ProgramOf(neck.Pitches, !neck.Pitches.empty()),
                     StrummedBars(played));
}

// A picture asked for as PDF or PNG is drawn as the SVG is, then rendered.
bool CheckRequest(ProgressionRequest& r, std::string& error) {
  // CheckPicture has to see Svg as typed, so this comes before the line below that sets it for PDF
  // and PNG too.
  if (!CheckNeck(r.Neck, error) || !CheckPicture(r.Picture, r.Svg, error)) return false;
  // The name of the picture option in use, for CheckMidi to set against the MIDI words; empty when
  // no picture was asked for.
  const std::string_view picture = r.Picture.Rendered() ? r.Picture.Given
                                   : r.Svg              ? std::string_view("--svg")
                                                        : std::string_view();
  if (!CheckMidi(r.Midi, picture, error)) return false;
  // From here on Svg means that boxes are drawn in any format, so the checks below accept --pdf
  // and --png as well.
  r.Svg = r.Svg || r.Picture.Rendered();
  // These checks do not stop at the first failure: a later one replaces the message, so --quiz
  // with --names but no picture reports --names.
  if (!r.Svg && r.Quiz) error = "--quiz empties the boxes' dots: it needs --svg";
  if (!r.Svg && r.LeftHand) error = "--left-hand mirrors the boxes: it needs --svg, --pdf or --png";
  if (!r.Svg && r.DegreeColours) {
    error = "--colour degree colours the boxes' dots: it needs --svg, --pdf or --png";
  }
  if (!r.Svg && r.Label != DotLabel::Finger) {
    error = std::string(r.Label == DotLabel::Degree ? "--degrees" : "--names") +
            " labels the boxes' dots: it needs --svg";
  }
  // Relies on error being empty on entry; a message left over from an earlier step would refuse a
  // good request.
  return error.empty();
}

// The "1 to 64" in this text is typed by hand, while ReadProgression checks MaxProgressionChords;
// a change of that bound has to be made here too.
constexpr CommandHelp ProgressionHelp = {
    "Usage: korvu progression TONIC [SCALE] CHORD... [OPTIONS]\n"
    "The chords of a progression in a key, major unless SCALE is given: one line a\n"
    "chord, its roman numeral, its Nashville number, its symbol, its notes spelled\n"
    "by the key and one shape (the tab, the degrees of its strings, the fingers);\n"
    "a bar line | between chords stands on a line of its own. The first column\n"
    "shows the chords as they were typed, unless --numerals or --nashville chooses.\n"
    "A CHORD is a roman numeral (ii7, V7, bVII, iv, viiø7, V7/V, I/3), a Nashville\n"
    "number (1, 2m7, 57, b7, 5/7) or a chord symbol (Dm7, Bb); 1 to 64 of them.\n"
    "The numerals of the major and minor keys (major, minor, harmonic, melodic)\n"
    "count the key's own degrees (III is Eb in C minor), those of every other\n"
    "scale the major scale's, as modal harmony writes them (bII is Db in C\n"
    "phrygian); Nashville numbers count the major scale's in every key. After a\n"
    "slash a numeral is the key a chord leads to (V7/V), a degree its bass (I/3,\n"
    "5/7). b5, b6 and b7 are Nashville numbers unless another chord is a symbol.\n"
    "The shapes are chosen together, so that the hand moves least. Each chord\n"
    "offers the shapes of korvu shapes that sound three strings or more and at\n"
    "most two fewer than its fullest, an open string only in an open chord (no\n"
    "fret beyond the span from the nut); with --limit N, its first N. Of every way\n"
    "of taking one a chord, progression takes the one whose hand positions lie the\n"
    "fewest frets apart from chord to chord in all (a position is a shape's lowest\n"
    "fretted fret; an open chord's is the first); of those, the one holding the\n"
    "most tones on the same string and fret from chord to chord, then the one\n"
    "sounding the most strings, then the shapes listed first.\n"
    "The tuning is that of KORVU.DAT unless --tuning gives one; progression never\n"
    "writes the file.\n",
    ProgressionOptionTexts,
    {},
    "For example:\n"
    "  korvu progression bb major ii7 V7 Imaj7\n"
    "  korvu progression g major 1 4 5 1 --to a\n"
    "  korvu progression c major Am F C G --numerals\n"
    "  korvu progression a minor 'i | iv | V7 | i' --svg > a.svg\n"
    "  korvu progression bb major ii7 V7 Imaj7 --midi --tempo 120 > ii-v-i.mid\n",
};

}  // namespace

// ProgressionHelp holds this function, which is how the help's option list comes from the table
// that reads the options.
std::vector<OptionText> ProgressionOptionTexts() {
  return OptionTextsOf<ProgressionRequest>(ProgressionOptions);
}

CommandOutcome RunProgressionCommand(std::span<const std::string_view> args,
                                     const StartUpState& startUp) {
  ProgressionAnswer a;
  // An alias, not a copy: what the steps write through r is what PlaceChords and the writers read
  // as a.Request.
  ProgressionRequest& r = a.Request;
  CommandWords words;
  std::string error;
  const OptionsRead read =
      TakeChordCommandOptions<ProgressionRequest>(ProgressionOptions, args, r, words, error);
  // Answered before the key is looked for, so --help works without any other word.
  if (read == OptionsRead::Help) return Written(ProgressionUsage());
  if (read == OptionsRead::Failed) return Refused("progression", error);
  // Breaks up quoted arguments, so 'i | iv | V7 | i' counts the same as its words typed apart.
  const std::optional<SplitText> split = SplitEach(words, error);
  if (!split) return Refused("progression", error);
  CommandWords typed = WordViews(*split);
  // The order is needed: chords are read against the key TakeKey found, and Transpose rereads the
  // numerals ReadProgression stored. The chain stops at the first failure, so its message is the
  // one shown.
  if (!TakeKey(r, typed, error) || !ReadProgression(r, ChordWords(typed), a.Items, error) ||
      !CheckRequest(r, error) || !Transpose(r, a.Items, error)) {
    return Refused("progression", error);
  }
  State s;
  // The first use of program state; every refusal above has already returned.
  startUp(s);
  a.Neck = ChooseNeck(r.Neck, s);
  // Can be checked only now, as the number of strings depends on the tuning, which may come from
  // the start-up values.
  const std::optional<unsigned> strings = StringsOnNeck(r, a.Neck, error);
  if (!strings) return Refused("progression", error);
  // Must be set before PlaceChords, whose search copies these rules for each chord.
  r.Rules.Strings = *strings;
  PlaceChords(a);
  if (r.Midi.Midi) return Midi(a);
  // Tested before Svg, which CheckRequest has set for PDF and PNG too; the other way round they
  // would come out as plain SVG. The boxes are drawn to text first and then rendered.
  if (r.Picture.Rendered()) return PictureOutcome("progression", r.Picture, {TextOf(Boxes(a))});
  return Streamed(r.Svg ? Boxes(a) : Lines(a));
}

std::string ProgressionUsage() {
  return UsageOf(ProgressionHelp);
}

}  // namespace korvu
