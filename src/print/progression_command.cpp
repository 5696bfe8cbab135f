/*
 * Turns a typed key and chord words into text rows, chord boxes or a MIDI file. The words become a
 * list of items, bar lines and chords alike, each chord held as a degree of the key, so that a new
 * tonic in the request moves the whole progression. The shapes are then chosen for the chords
 * together, in a list without entries for bar lines; the three writers therefore walk the items
 * with a chord counter of their own. Start-up runs only after the words, the checks and the move
 * to another key have succeeded.
 */
#include "print/progression_command.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "print/chord_words.h"
#include "print/midi_options.h"
#include "print/shape_boxes.h"
#include "print/shape_path.h"
#include "print/shapes_command.h"
#include "print/word_lists.h"
#include "sound/performance.h"
#include "theory/numerals.h"

namespace korvu {

namespace {

// The help text of --limit repeats this number, so the two change together.
constexpr int MaxLimit = 999;
constexpr int MaxColumns = 8;
constexpr std::string_view BarLine = "|";

// What the first column shows: the chords as they were typed, or all of them
// as numerals or as Nashville numbers.
enum class FirstColumn { Typed, Numerals, Nashville };

// Filled by the option handlers and TakeKey. Transpose then writes the target key over Tonic and
// Scale, so that the code after it sees one key and need not know of --to.
struct ProgressionRequest {
  TypedNote Tonic;
  int Scale = 0;  // in ScaleVocabulary
  // Unset when the progression stays in its key; set without ToScale, it moves the tonic and keeps
  // the typed scale.
  std::optional<TypedNote> ToTonic;
  std::optional<int> ToScale;
  NeckWords Neck{ChordNeck};
  ShapeRules Rules;
  int Limit = 0;  // 0: the shapes OfferedShapes leaves
  FirstColumn First = FirstColumn::Typed;
  bool Svg = false;
  bool Quiz = false;
  DotLabel Label = DotLabel::Finger;
  MidiWords Midi;
};

// A word of the progression: a bar line or a chord, as a degree of the key.
struct ProgressionItem {
  // Where this is set, the other fields keep their defaults and mean nothing, and the item has no
  // entry in the list of shapes.
  bool Bar = false;
  ChordWord Kind = ChordWord::Symbol;
  std::string Numeral;  // as typed, or as the key writes it
  KeyDegreeChord Chord;
};

std::string KeyMessage() {
  return "a tonic, perhaps with a scale in the same argument (a, 'e minor')";
}

// "a" -> A in the scale given before; "e minor" -> E minor.
bool TakeToKey(ProgressionRequest& r, std::string_view value, std::string& error) {
  // An empty list gives no tonic instead of reading words[0]. A lone tonic takes index 0 just to
  // pass the check below; ToScale stays unset, because the progression's own scale is read after
  // the options.
  const CommandWords words = SplitWords(value);
  const std::optional<TypedNote> tonic = words.empty() ? std::nullopt : ParseNote(words[0]);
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
  // Digits alone go to the neck, anything else to the key: 12 is a last fret, 'e minor' a key. The
  // two land in different fields, so neither overwrites the other.
  if (!value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos) {
    return TakeNeckOption(r.Neck, NeckOption::To, value, error);
  }
  return TakeToKey(r, value, error);
}

// Typed doubles as the sign that no option has chosen yet, so a second choice is refused in
// whichever order the two came.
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

bool TakeSpan(ProgressionRequest& r, std::string_view value, std::string& error) {
  const std::optional<int> n =
      TakeCount({"--span", "a number of frets", MinShapeSpan, MaxShapeSpan}, value, error);
  if (n) r.Rules.Span = *n;
  return n.has_value();
}
bool TakeLimit(ProgressionRequest& r, std::string_view value, std::string& error) {
  const std::optional<int> n =
      TakeCount({"--limit", "a number of shapes", 1, MaxLimit}, value, error);
  if (n) r.Limit = *n;
  return n.has_value();
}
// Finger, the default, stands for no choice made, as Typed does in SetFirst.
bool SetLabel(ProgressionRequest& r, DotLabel label, std::string& error) {
  if (r.Label != DotLabel::Finger) {
    error = "--degrees and --names both label the dots; choose one";
    return false;
  }
  r.Label = label;
  return true;
}
bool TakeDegrees(ProgressionRequest& r, std::string_view /*value*/, std::string& error) {
  return SetLabel(r, DotLabel::Degree, error);
}
bool TakeNames(ProgressionRequest& r, std::string_view /*value*/, std::string& error) {
  return SetLabel(r, DotLabel::Name, error);
}

template <NeckOption Option>
constexpr CommandOption<ProgressionRequest> Neck(std::string_view text) {
  return NeckOptionRow<ProgressionRequest, &ProgressionRequest::Neck, Option>(text);
}

// Parser and help both read this table, so an option added here reaches both. The size must follow
// the rows: too many do not compile, too few leave an empty row at the end.
constexpr std::array<CommandOption<ProgressionRequest>, 18> ProgressionOptions = {{
    Neck<NeckOption::Tuning>(
        "a tuning's name, or 4 to 8 names in one word, the lowest string first"),
    Neck<NeckOption::Frets>("the last fret, to 24 (15 by default)"),
    Neck<NeckOption::From>("only shapes from fret F, counted from the capo as the tab counts"),
    {{"--to", "KEY|T",
      "the same numerals in another key (a tonic, or a tonic and a scale in one argument: "
      "--to a, --to 'e minor'); or, a number, the shapes' last fret as with --from"},
     TakeTo},
    Neck<NeckOption::Capo>("a capo at fret N (1 to 12)"),
    {{"--span", "N", "the frets a hand spans, 3 to 6 (4 by default)"}, TakeSpan},
    {{"--inner-mutes", {}, "a muted string may lie between sounding ones"},
     TakeFlag<ProgressionRequest, &ProgressionRequest::Rules, &ShapeRules::InnerMutes>},
    {{"--inversions", {}, "shapes with another chord tone in the bass may be chosen too"},
     TakeFlag<ProgressionRequest, &ProgressionRequest::Rules, &ShapeRules::Inversions>},
    {{"--limit", "N", "each chord's shape chosen among its first N shapes (1 to 999)"}, TakeLimit},
    {{"--numerals", {}, "the first column the roman numerals"}, TakeNumerals},
    {{"--nashville", {}, "the first column the Nashville numbers"}, TakeNashville},
    {{"--svg", {}, "a row of chord boxes titled with numeral and symbol, bar lines between bars"},
     TakeFlag<ProgressionRequest, &ProgressionRequest::Svg>},
    {{"--quiz", {}, "with --svg: every dot empty but the root's"},
     TakeFlag<ProgressionRequest, &ProgressionRequest::Quiz>},
    {{"--degrees", {}, "the boxes' dots hold the degrees in place of the fingers"}, TakeDegrees},
    {{"--names", {}, "the boxes' dots hold the notes' names in place of the fingers"}, TakeNames},
    MidiOptionRow<ProgressionRequest, &ProgressionRequest::Midi>(
        "a MIDI file of the shapes strummed, a bar a chord (the chords between two bar lines "
        "share their bar), in place of the text"),
    TempoOptionRow<ProgressionRequest, &ProgressionRequest::Midi>(),
    HelpOption<ProgressionRequest>(),
}};

// The tonic and, where the next word is one, the scale; major where it is none.
bool TakeKey(ProgressionRequest& r, CommandWords& words, std::string& error) {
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
  // Only one word is tried as a scale, and a word that is none stays in the list as the first
  // chord: both "bb major ii7 V7" and "bb ii7 V7" leave ii7 and V7, the second with Scale still 0.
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
    // The view shrinks from the front past each bar. In |ii7||V7 the first bar has nothing before
    // it, then come ii7 and a bar, then a second bar alone, and V7 is left after the loop; no
    // empty word is pushed.
    for (std::size_t bar = word.find('|'); bar != std::string_view::npos; bar = word.find('|')) {
      if (bar > 0) out.push_back(word.substr(0, bar));
      out.push_back(BarLine);
      word.remove_prefix(bar + 1);
    }
    if (!word.empty()) out.push_back(word);
  }
  return out;
}

// However the chord was typed, the result is a degree with a numeral, which Transpose can read
// again in another key. A symbol gets its degree from the tonic, and a numeral that was not typed
// is written from the key's steps.
std::optional<ProgressionItem> ReadChord(std::string_view word, ChordWord kind,
                                         const NumeralKey& key, std::string& error) {
  ProgressionItem item;
  item.Kind = kind;
  std::optional<KeyDegreeChord> chord;
  if (kind == ChordWord::Nashville) {
    chord = ParseNashville(word, key, error);
  } else if (kind == ChordWord::Numeral) {
    chord = ParseNumeral(word, key, error);
    item.Numeral = word;
  } else {
    const std::array<std::string_view, 1> words = {word};
    if (const std::optional<ChordSymbol> symbol = ParseChord(words, error)) {
      chord = DegreeChordOf(key.Tonic, *symbol);
    }
  }
  if (!chord) return std::nullopt;
  item.Chord = *chord;
  if (item.Numeral.empty()) item.Numeral = NumeralOf(item.Chord, key.Steps);
  return item;
}

// Each word a bar line or a chord. A word that reads both as a Nashville
// number and as a symbol (b7, B7) is a symbol where another chord of the
// progression is one.
bool ReadProgression(const ProgressionRequest& r, const CommandWords& words,
                     std::vector<ProgressionItem>& items, std::string& error) {
  const NumeralKey key{r.Tonic, NumeralSteps(r.Scale)};
  // Looked up over the whole progression before a chord is read, since a symbol near the end also
  // decides how a b7 near the start is taken.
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
  // Bar lines do not count, so a progression of nothing but bars is refused as 0 chords, and the
  // writers can rely on at least one chord.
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
  r.Tonic = *r.ToTonic;
  r.Scale = r.ToScale.value_or(r.Scale);
  const NumeralKey key{r.Tonic, NumeralSteps(r.Scale)};
  for (ProgressionItem& item : items) {
    // A Nashville chord needs no second reading: its degree is unchanged, and KeyedOf names it
    // from the new tonic.
    if (item.Bar || item.Kind == ChordWord::Nashville) continue;
    const std::optional<KeyDegreeChord> chord = ParseNumeral(item.Numeral, key, error);
    if (!chord) {
      error = "--to: " + error;
      return false;
    }
    item.Chord = *chord;
  }
  return true;
}

// The chord of an item in the request's key, as the shape finder takes it.
struct KeyedChord {
  ChordSymbol Symbol;
  int BassTone = 0;  // the index of the bass among the type's tones
};

KeyedChord KeyedOf(const ProgressionRequest& r, const ProgressionItem& item) {
  KeyedChord keyed{SymbolIn(r.Tonic, item.Chord), 0};
  if (item.Chord.Bass) {
    const std::vector<ChordTone>& tones = TonesOf(item.Chord.Type);
    // Semitones from the root up to the bass within one octave; the 12 keeps the difference from
    // going negative. With the root at 7 and the bass at 2 it is (2 - 7 + 12) % 12 = 7. Tones are
    // reduced likewise, so one at 14 semitones matches a bass 2 above the root.
    const int above = (item.Chord.Bass->Semitones - item.Chord.Root.Semitones + 12) % 12;
    for (std::size_t t = 0; t < tones.size(); ++t) {
      if (tones[t].Semitones % 12 == above) keyed.BassTone = static_cast<int>(t);
    }
  }
  return keyed;
}

std::vector<ChordShape> CandidatesOf(const ProgressionRequest& r, const ChosenNeck& neck,
                                     const KeyedChord& chord) {
  ShapeRules rules = r.Rules;
  // A slash chord asks the finder for inversions even without --inversions, and the erase below
  // keeps just the shapes with its own bass. That comes before the limit, so that --limit 3 counts
  // three shapes with the wanted bass.
  const bool slash = chord.Symbol.Bass.has_value();
  rules.Inversions = rules.Inversions || slash;
  std::vector<ChordShape> shapes =
      FindShapes(neck.Finder(), {PitchOf(chord.Symbol.Root), TonesOf(chord.Symbol.Type)}, rules);
  if (slash) {
    std::erase_if(shapes, [&](const ChordShape& s) { return s.BassTone != chord.BassTone; });
  }
  if (r.Limit == 0) return OfferedShapes(std::move(shapes), r.Rules.Span);
  if (shapes.size() > static_cast<std::size_t>(r.Limit))
    shapes.resize(static_cast<std::size_t>(r.Limit));
  return shapes;
}

// Each chord's shape, or none; the same chord is looked for once.
std::vector<std::optional<ChordShape>> ShapesOfProgression(
    const ProgressionRequest& r, const ChosenNeck& neck,
    const std::vector<ProgressionItem>& items) {
  // These two grow in step, one entry a chord, so an index found in chords also fits candidates.
  // The pointers hold because items does not change here.
  std::vector<std::vector<ChordShape>> candidates;
  std::vector<const ProgressionItem*> chords;
  for (const ProgressionItem& item : items) {
    if (item.Bar) continue;
    // Compared by semitones, not by spelling, because shapes depend on pitch. The chords share one
    // tonic, so equal degrees are equal chords; a bass typed in only one of them makes them
    // differ.
    const auto same = std::find_if(chords.begin(), chords.end(), [&](const ProgressionItem* c) {
      return c->Chord.Root.Semitones == item.Chord.Root.Semitones &&
             c->Chord.Type == item.Chord.Type &&
             c->Chord.Bass.has_value() == item.Chord.Bass.has_value() &&
             (!c->Chord.Bass || c->Chord.Bass->Semitones == item.Chord.Bass->Semitones);
    });
    // Both arms give a value, so a repeated chord's list is copied out before push_back may move
    // the vector it comes from.
    candidates.push_back(same != chords.end()
                             ? candidates[static_cast<std::size_t>(same - chords.begin())]
                             : CandidatesOf(r, neck, KeyedOf(r, item)));
    chords.push_back(&item);
  }
  const std::vector<int> chosen = ShapesTogether(candidates, r.Rules.Span);
  std::vector<std::optional<ChordShape>> shapes;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    // A negative index means no shape; the empty entry keeps the later shapes with their chords.
    if (chosen[i] < 0) {
      shapes.emplace_back();
    } else {
      shapes.emplace_back(candidates[i][static_cast<std::size_t>(chosen[i])]);
    }
  }
  return shapes;
}

std::string SymbolText(const ChordSymbol& symbol) {
  std::string text = SymbolOf(symbol.Root, symbol.Type);
  if (symbol.Bass) text += "/" + NameOf(*symbol.Bass);
  return text;
}

std::string DegreeOfTone(int type, int tone) {
  return std::string(TonesOf(type)[static_cast<std::size_t>(tone)].Degree);
}

// The columns of a chord: the first chosen, then the others of numeral,
// number and symbol, the notes, then the shape.
std::vector<std::string> RowOf(const ProgressionRequest& r, const ProgressionItem& item,
                               const std::optional<ChordShape>& shape) {
  const KeyedChord keyed = KeyedOf(r, item);
  const std::array<std::string, 3> names = {item.Numeral, NashvilleOf(item.Chord),
                                            SymbolText(keyed.Symbol)};
  // An index into names. A typed symbol gets 2, so its row runs symbol, numeral, number;
  // --nashville gives 1, for number, numeral, symbol. The options override how the chord was
  // typed, and 0 covers --numerals and typed numerals.
  std::size_t first = 0;
  if (r.First == FirstColumn::Nashville ||
      (r.First == FirstColumn::Typed && item.Kind == ChordWord::Nashville)) {
    first = 1;
  } else if (r.First == FirstColumn::Typed && item.Kind == ChordWord::Symbol) {
    first = 2;
  }
  std::vector<std::string> row = {names[first]};
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i != first) row.push_back(names[i]);
  }
  std::string notes;
  for (const ChordTone& tone : TonesOf(item.Chord.Type)) {
    notes += (notes.empty() ? "" : " ") + SpelledTone(keyed.Symbol.Root, tone.Degree);
  }
  row.push_back(notes);
  // Such a row ends with its fifth cell, where one with a shape has eight.
  if (!shape) {
    row.emplace_back("no shape");
    return row;
  }
  std::string degrees;
  for (int s = 0; s < shape->Strings; ++s) {
    const int tone = shape->Tones[static_cast<std::size_t>(s)];
    if (tone >= 0) degrees += (degrees.empty() ? "" : " ") + DegreeOfTone(item.Chord.Type, tone);
  }
  row.push_back(TabText(std::span(shape->Frets).first(static_cast<std::size_t>(shape->Strings))));
  row.push_back(degrees);
  // An empty cell, not a missing one, where there are no fingers to show, so that the left-out
  // tones stay in the last column.
  row.push_back(shape->FingerCount > 0 ? "fingers " + FingerText(*shape) : "");
  row.push_back(LeftOutText(*shape, {keyed.Symbol.Root, keyed.Symbol.Type}));
  return row;
}

std::string Lines(const ProgressionRequest& r, const std::vector<ProgressionItem>& items,
                  const std::vector<std::optional<ChordShape>>& shapes) {
  std::vector<std::vector<std::string>> rows;
  std::size_t chord = 0;
  for (const ProgressionItem& item : items) {
    // Only the chord's arm advances the counter, so a bar line takes no shape away from the chord
    // after it.
    rows.push_back(item.Bar ? std::vector<std::string>{std::string(BarLine)}
                            : RowOf(r, item, shapes[chord++]));
  }
  return ColumnTable(rows);
}

std::string PictureTitle(const ProgressionRequest& r, const ChosenNeck& neck) {
  std::string title = "Progression in " + NameOf(r.Tonic) + " " +
                      std::string(ScaleVocabulary[static_cast<std::size_t>(r.Scale)].Name) +
                      ", tuning " + TuningText(neck.Tuning);
  if (neck.Capo > 0) title += ", capo " + std::to_string(neck.Capo);
  return title;
}

std::string Boxes(const ProgressionRequest& r, const ChosenNeck& neck,
                  const std::vector<ProgressionItem>& items,
                  const std::vector<std::optional<ChordShape>>& shapes) {
  std::vector<ShapeBox> boxes;
  // A bar line goes to the box on its left as BarAfter; one before the first chord has no such
  // box, so this flag carries it over. For | ii7 | V7 | the first box gets both flags and the
  // second BarAfter alone. Two bars in a row set the same flag and show as one line.
  bool bar = false;
  std::size_t chord = 0;
  for (const ProgressionItem& item : items) {
    if (item.Bar) {
      if (boxes.empty()) {
        bar = true;
      } else {
        boxes.back().BarAfter = true;
      }
      continue;
    }
    const KeyedChord keyed = KeyedOf(r, item);
    const std::optional<ChordShape>& shape = shapes[chord++];
    ShapeBox box;
    if (shape) {
      box = BoxOf(*shape, {keyed.Symbol.Root, keyed.Symbol.Type}, r.Label);
    } else {
      // A chord without a shape keeps its place as an empty grid with every string muted, as many
      // strings as the tuning has.
      box.Shape.Strings = static_cast<int>(neck.Tuning.size());
      box.Shape.Frets.fill(MutedString);
      box.Labels.resize(neck.Tuning.size());
      box.Caption = "no shape";
    }
    box.Title = item.Numeral + "  " + SymbolText(keyed.Symbol);
    box.BarBefore = bar;
    bar = false;
    boxes.push_back(std::move(box));
  }
  const int columns = std::min(MaxColumns, static_cast<int>(boxes.size()));
  return ShapeBoxesSvg({.Title = PictureTitle(r, neck), .Columns = columns, .Quiz = r.Quiz}, boxes);
}

// Each chord's shape strummed: a bar a chord without bar lines; with them, the
// chords between two bar lines share their bar.
PrintOutcome Midi(const ProgressionRequest& r, const ChosenNeck& neck,
                  const std::vector<ProgressionItem>& items,
                  const std::vector<std::optional<ChordShape>>& shapes) {
  const bool bars =
      std::any_of(items.begin(), items.end(), [](const ProgressionItem& item) { return item.Bar; });
  // Bars, then the chords of a bar, then a chord's pitches; the last bar is the one being filled.
  // A bar line opens a new one only if that holds a chord, so ii7 || V7 I | gives [ii7], [V7, I]
  // and an empty bar, which is dropped after the loop. Without bar lines each chord opens the next
  // bar.
  std::vector<std::vector<std::vector<int>>> played(1);
  std::size_t chord = 0;
  for (const ProgressionItem& item : items) {
    if (item.Bar) {
      if (!played.back().empty()) played.emplace_back();
      continue;
    }
    const std::optional<ChordShape>& shape = shapes[chord++];
    // A chord without a shape goes in with no pitches, so it keeps its place and its bar does not
    // count as empty.
    played.back().push_back(shape ? PitchesOfShape(*shape, neck.OpenPitches) : std::vector<int>{});
    if (!bars) played.emplace_back();
  }
  if (played.back().empty()) played.pop_back();
  const int program = ProgramOf(r.Neck.Pitches, !r.Neck.Pitches.empty());
  return MidiWritten("progression", r.Midi, program, StrummedBars(played));
}

bool CheckRequest(const ProgressionRequest& r, std::string& error) {
  if (!CheckNeck(r.Neck, error) || !CheckMidi(r.Midi, r.Svg ? "--svg" : "", error)) return false;
  if (r.Quiz && !r.Svg) error = "--quiz empties the boxes' dots: it needs --svg";
  // Any text in error refuses the request, so error must come in empty.
  return error.empty();
}

}  // namespace

std::vector<OptionText> ProgressionOptionTexts() {
  return OptionTextsOf<ProgressionRequest>(ProgressionOptions);
}

PrintOutcome RunProgressionCommand(std::span<const std::string_view> args,
                                   const StartUpState& startUp) {
  ProgressionRequest r;
  CommandWords words;
  std::string error;
  std::vector<ProgressionItem> items;
  const OptionsRead read =
      TakeChordCommandOptions<ProgressionRequest>(ProgressionOptions, args, r, words, error);
  if (read == OptionsRead::Help) return Written(ProgressionUsage());
  // Each argument is split again, so that a quoted 'bb major ii7 V7' reads the same as four
  // separate words.
  CommandWords split;
  for (const std::string_view arg : words) {
    for (const std::string_view word : SplitWords(arg)) split.push_back(word);
  }
  // The order matters: TakeKey removes the key's words before the rest is read as chords, and the
  // chords are read in the typed key before Transpose replaces it. The chain stops at the first
  // step that fails.
  if (read == OptionsRead::Failed || !TakeKey(r, split, error) ||
      !ReadProgression(r, ChordWords(split), items, error) || !CheckRequest(r, error) ||
      !Transpose(r, items, error)) {
    return Refused("progression", error);
  }
  State s;
  startUp(s);
  const ChosenNeck neck = ChooseNeck(r.Neck, s);
  const std::vector<std::optional<ChordShape>> shapes = ShapesOfProgression(r, neck, items);
  if (r.Midi.Midi) return Midi(r, neck, items, shapes);
  if (r.Svg) return Written(Boxes(r, neck, items, shapes));
  return Written(Lines(r, items, shapes));
}

}  // namespace korvu
