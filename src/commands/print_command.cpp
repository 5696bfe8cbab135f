#include "commands/print_command.h"

#include <algorithm>
#include <array>
#include <optional>

#include "commands/word_lists.h"
#include "drawing/chart.h"
#include "drawing/chart_text.h"
#include "drawing/neck_picture.h"
#include "platform/letter_case.h"
#include "theory/chord_symbols.h"

namespace korvu {

namespace {

constexpr int MaxFreeNotes = 12;

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = platform::LowerCase(c);
  return out;
}

// Every word of the arguments, each split as a shell splits words, so that a
// list may be one argument or several; none, with the error line for the
// view `what`, when one leaves a quote open.
std::optional<SplitText> SplitAll(std::span<const std::string_view> args, std::string_view what,
                                  std::string& error) {
  SplitText words;
  for (const std::string_view arg : args) {
    std::optional<SplitText> split = SplitWords(arg, error);
    if (!split) {
      error.insert(0, std::string(what) + ": " + QuotedWord(arg) + ": ");
      return std::nullopt;
    }
    words.insert(words.end(), split->begin(), split->end());
  }
  return words;
}

template <std::size_t N>
std::string WordList(const std::array<VocabularyType, N>& types) {
  std::string list;
  for (const VocabularyType& type : types) {
    if (!list.empty()) list += ", ";
    list += TypeWord(type);
  }
  return list;
}

// Read by the neck options, as every command reads a tuning.
std::optional<TuningNotes> ParseTuningNames(std::string_view value, std::string& error) {
  const std::optional<Tuning> tuning = ParseTuning(value, "--tuning", error);
  if (!tuning) return std::nullopt;
  return tuning->Notes;
}

constexpr NeckReading PrintNeck = {
    .Tuning = ParseTuningNames, .LastFret = "the last fret shown", .LowestFrom = 0, .Digits = 2};

// Parsing goes through one of these; the first error found is the answer.
struct Parse {
  PrintRequest Request;
  std::string Error;
  std::string_view SpellingOption;  // the option that gave the spelling
  NeckWords Neck{PrintNeck};
  PictureWords Picture;
  bool HasRoot = false;
  bool Failed() const { return !Error.empty(); }
};

bool ParseIndent(Parse& p, std::string_view value, std::string& error) {
  const std::optional<int> indent =
      TakeCount({"--indent", "a number of blanks", 0, MaxIndent, 2}, value, error);
  if (!indent) return false;
  p.Request.Indent = *indent;
  return true;
}

bool SetSpelling(Parse& p, PrintSpelling spelling, std::string_view option, std::string& error) {
  if (!p.SpellingOption.empty()) {
    error = std::string(p.SpellingOption) + " and " + std::string(option) +
            " both give the spelling; choose one";
    return false;
  }
  p.SpellingOption = option;
  p.Request.Spelling = spelling;
  return true;
}

bool TakeSharps(Parse& p, std::string_view /*value*/, std::string& error) {
  return SetSpelling(p, PrintSpelling::Sharps, "--sharps", error);
}
bool TakeFlats(Parse& p, std::string_view /*value*/, std::string& error) {
  return SetSpelling(p, PrintSpelling::Flats, "--flats", error);
}
bool ParseSpell(Parse& p, std::string_view value, std::string& error) {
  if (Lower(value) != "key") {
    error = "--spell takes key (each note by its degree), not " + QuotedWord(value);
    return false;
  }
  return SetSpelling(p, PrintSpelling::Key, "--spell key", error);
}
bool ParseRoot(Parse& p, std::string_view value, std::string& error) {
  const std::optional<TypedNote> root = ParseNote(value);
  if (!root) {
    error = "--root: " + NotANote(value);
    return false;
  }
  p.Request.Tonic = *root;
  p.HasRoot = true;
  return true;
}

template <NeckOption Option>
constexpr CommandOption<Parse> Neck(std::string_view text) {
  return NeckOptionRow<Parse, &Parse::Neck, Option>(PrintNeck, text);
}

template <PictureOption Option>
constexpr CommandOption<Parse> Picture(std::string_view text) {
  return PictureOptionRow<Parse, &Parse::Picture, Option>(text);
}

constexpr std::array<CommandOption<Parse>, 18> PrintOptions = {{
    Neck<NeckOption::Tuning>("4 to 8 names in one word, the lowest string first, or a name"),
    {{"--left-hand", "", "the left-handed tuning"},
     TakeFlag<Parse, &Parse::Request, &PrintRequest::LeftHand>},
    {{"--sharps", "", "the notes named with sharps"}, TakeSharps},
    {{"--flats", "", "the notes named with flats"}, TakeFlats},
    {{"--spell", "key", "each note named by its degree: Ab Bb Cb Db Eb Fb G", WordValues("key")},
     ParseSpell},
    {{"--indent", "N", "N blanks (0 to 24) before every non-empty line", CountValues(0, MaxIndent)},
     ParseIndent},
    {{"--svg", "", "an SVG picture of the neck in place of the text"},
     TakeFlag<Parse, &Parse::Request, &PrintRequest::Svg>},
    {{"--degrees", "", "the degrees (1 b3 5) in place of the names"},
     TakeFlag<Parse, &Parse::Request, &PrintRequest::Degrees>},
    Neck<NeckOption::Frets>("the last fret shown, to 24 (text 18, picture 12 by default)"),
    Neck<NeckOption::From>("only frets F to T, numbered as on the neck (from 0 or 1,"),
    Neck<NeckOption::To>("the open strings too; without --from, frets 1 to T)"),
    Neck<NeckOption::Capo>("a capo at fret N (1 to 12): the open row sounds at the capo"),
    {{"--root", "NOTE", "with notes: the root of the degrees and of --spell key",
      ListValues(ValueKind::Notes)},
     ParseRoot},
    {{"--chord", "CHORD", "with a key: its tones filled, the key's other notes hollow",
      ListValues(ValueKind::Chords)},
     nullptr},
    Picture<PictureOption::Pdf>("the picture as a PDF page of its size, its text as text"),
    Picture<PictureOption::Png>("the picture as a PNG image"),
    Picture<PictureOption::Dpi>("with --png: N pixels to the inch, 1 to 600 (96 by default)"),
    HelpOption<Parse>(),
}};

// Options may stand anywhere after "print"; a value follows its option as the
// next argument or after "=". Everything else is a word of the view. Help
// ends the reading: what follows it is not looked at.
bool TakeOptions(Parse& p, std::span<const std::string_view> args, CommandWords& words) {
  const CommandSyntax<Parse> syntax{.Options = PrintOptions, .Prefix = "-", .HelpWords = HelpWords};
  const OptionsRead read = TakeCommandOptions(syntax, args, p, words, p.Error);
  p.Request.Help = read == OptionsRead::Help;
  return read != OptionsRead::Failed;
}

// The view's tonic or root; `what` names it in the message.
bool TakeTonic(Parse& p, std::string_view word, std::string_view what) {
  const std::optional<TypedNote> tonic = ParseNote(word);
  if (!tonic) {
    p.Error = std::string(what) + NotANote(word);
    return false;
  }
  p.Request.Tonic = *tonic;
  p.Request.HasTonic = true;
  return true;
}

bool ParseKey(Parse& p, std::span<const std::string_view> words) {
  if (words.empty()) {
    p.Error = "key needs a tonic, a note name such as C, F# or Bb";
    return false;
  }
  if (!TakeTonic(p, words[0], "tonic ")) return false;
  if (words.size() == 1) return true;
  const std::string type = JoinedWords(words.subspan(1));
  p.Request.Type = FindScaleType(type);
  if (p.Request.Type >= 0) return true;
  p.Error = "unknown scale type " + QuotedWord(type) + " (types: " + WordList(ScaleVocabulary) +
            ", or a label such as \"Minor (Harmonic)\")";
  return false;
}

// A root and a type as two words, or together as one chord symbol.
bool ParseChord(Parse& p, std::span<const std::string_view> words) {
  const std::optional<ChordSymbol> chord = korvu::ParseChord(words, p.Error);
  if (!chord) return false;
  p.Request.HasTonic = true;
  p.Request.Tonic = chord->Root;
  p.Request.Type = chord->Type;
  return true;
}

bool ParseFormula(Parse& p, std::span<const std::string_view> words) {
  const std::optional<SplitText> split = SplitAll(words, "formula", p.Error);
  if (!split) return false;
  const CommandWords all = WordViews(*split);
  if (all.size() < 2) {
    p.Error = "formula needs a root and degrees, such as: formula a 1 b3 4 5 b7";
    return false;
  }
  if (!TakeTonic(p, all[0], "formula: root ")) return false;
  std::array<bool, 12> taken{};
  for (const std::string_view word : std::span(all).subspan(1)) {
    const std::optional<Degree> degree = ParseDegree(word);
    if (!degree) {
      p.Error = "formula: " + QuotedWord(word) +
                " is not a degree (1 to 13, after nothing, b, bb, # or x: b3, #5, 9)";
      return false;
    }
    bool& pitch = taken[static_cast<std::size_t>(degree->Semitones % 12)];
    if (pitch || p.Request.Formula.size() == MaxFreeNotes) {
      p.Error = "formula: " + QuotedWord(word) + " is the note of a degree given already";
      return false;
    }
    pitch = true;
    p.Request.Formula.emplace_back(word);
  }
  return true;
}

bool ParseNotes(Parse& p, std::span<const std::string_view> words) {
  const std::optional<SplitText> split = SplitAll(words, "notes", p.Error);
  if (!split) return false;
  const CommandWords names = WordViews(*split);
  if (names.size() > MaxFreeNotes) {
    p.Error = "notes takes at most twelve note names, not " + std::to_string(names.size());
    return false;
  }
  for (const std::string_view word : names) {
    const std::optional<TypedNote> note = ParseNote(word);
    if (!note) {
      p.Error = "notes: " + NotANote(word);
      return false;
    }
    const auto same = [&](const TypedNote& n) { return PitchOf(n) == PitchOf(*note); };
    if (std::any_of(p.Request.Notes.begin(), p.Request.Notes.end(), same)) {
      p.Error = "notes: " + QuotedWord(word) + " is a note given already";
      return false;
    }
    p.Request.Notes.push_back(*note);
  }
  return true;
}

struct ViewWord {
  std::string_view Word;
  PrintView View;
  bool (*Parse)(Parse&, std::span<const std::string_view> words);
};

// The main menu's labels of the views, and the formula.
constexpr std::array<ViewWord, 4> ViewWords = {{
    {"key", PrintView::Key, ParseKey},
    {"chord", PrintView::Chord, ParseChord},
    {"notes", PrintView::Notes, ParseNotes},
    {"formula", PrintView::Formula, ParseFormula},
}};

constexpr std::array<std::string_view, ViewWords.size()> ViewWordList = {
    ViewWords[0].Word, ViewWords[1].Word, ViewWords[2].Word, ViewWords[3].Word};

bool ParseView(Parse& p, std::span<const std::string_view> words) {
  if (words.empty()) return true;
  const std::string typed = Lower(words[0]);
  for (const ViewWord& view : ViewWords) {
    if (typed != view.Word) continue;
    p.Request.View = view.View;
    return view.Parse(p, words.subspan(1));
  }
  p.Error = "unknown view " + QuotedWord(words[0]) +
            " (views: key, chord, notes, formula; none for the chromatic scale)";
  return false;
}

// The frets shown: the window when one is given, else the whole neck shown. A
// neck left to its default ends at the 24th fret when a capo leaves fewer frets
// above it; one asked for must fit.
bool ResolveNeck(Parse& p) {
  PrintRequest& r = p.Request;
  const NeckWords& given = p.Neck;
  r.NeckGiven = given.Given();
  const int shown = std::min(r.Svg ? PictureFrets : TextFrets, MaxFret - r.Capo);
  const int neck = given.Frets.value_or(given.To.value_or(shown));
  // Fret 0 is the open strings, which a stretch from fret 1 shows too.
  r.FirstFret = std::max(given.From.value_or(1), 1);
  r.LastFret = given.To.value_or(neck);
  if (r.LastFret > neck) {
    p.Error = "the window " + std::to_string(r.FirstFret) + " to " + std::to_string(r.LastFret) +
              " is wider than the neck shown, frets 1 to " + std::to_string(neck);
  } else if (r.FirstFret > r.LastFret) {
    p.Error = "--from " + std::to_string(r.FirstFret) + " lies above the last fret shown, " +
              std::to_string(r.LastFret);
  } else {
    CheckCapo(r.Capo, neck, "--frets", p.Error);
  }
  return !p.Failed();
}

// --chord and the words after it up to the next option: a root and a type or
// one symbol, read as the chord view reads them.
bool TakeOverChord(Parse& p, std::span<const std::string_view> args, CommandWords& rest) {
  const auto at = std::find_if(args.begin(), args.end(), [](std::string_view a) {
    return a == "--chord" || a.starts_with("--chord=");
  });
  rest.assign(args.begin(), at);
  if (at == args.end()) return true;
  CommandWords chord;
  if (at->size() > std::string_view("--chord=").size()) chord.push_back(at->substr(8));
  auto end = at + 1;
  for (; end != args.end() && !end->starts_with("--"); ++end) chord.push_back(*end);
  rest.insert(rest.end(), end, args.end());
  if (std::find(end, args.end(), std::string_view("--chord")) != args.end()) {
    p.Error = "--chord is given twice";
    return false;
  }
  Parse over;
  if (!ParseChord(over, chord)) {
    p.Error = "--chord: " + over.Error;
    return false;
  }
  p.Request.HasOverChord = true;
  p.Request.OverRoot = over.Request.Tonic;
  p.Request.OverType = over.Request.Type;
  return true;
}

// What the options and the view ask for together.
bool CheckCombination(Parse& p) {
  PrintRequest& r = p.Request;
  r.Tuning = p.Neck.Tuning.value_or(TuningNotes{});
  r.Capo = p.Neck.Capo.value_or(0);
  if (r.HasOverChord && r.View != PrintView::Key) {
    p.Error = "--chord shows a chord over a key: it needs the key view";
    return false;
  }
  if (p.HasRoot && r.View != PrintView::Notes) {
    p.Error = "--root gives the notes view a root; the other views have their own";
    return false;
  }
  r.HasTonic = r.HasTonic || p.HasRoot;
  if (!CheckPicture(p.Picture, r.Svg, p.Error)) return false;
  const std::string_view picture = p.Picture.Rendered() ? p.Picture.Given : "--svg";
  r.Svg = r.Svg || p.Picture.Rendered();
  if (r.LeftHand && !r.Tuning.empty()) {
    p.Error = "--tuning and --left-hand both give the tuning; choose one";
  } else if (r.Degrees && !r.HasTonic) {
    p.Error =
        "--degrees needs a key or a chord view, a formula or notes with --root: they have a "
        "tonic or a root";
  } else if (r.Spelling == PrintSpelling::Key && !r.HasTonic) {
    p.Error =
        "--spell key needs a key, a chord or a formula, or notes with --root: the chromatic scale "
        "and free notes have no key";
  } else if (r.Svg && r.Indent != 0) {
    p.Error = "--indent is for the text output, not " + std::string(picture);
  }
  return !p.Failed() && ResolveNeck(p);
}

}  // namespace

ParsedPrint ParsePrintCommand(std::span<const std::string_view> args) {
  Parse p;
  CommandWords words;
  CommandWords rest;
  if (TakeOverChord(p, args, rest) && TakeOptions(p, rest, words) && !p.Request.Help &&
      ParseView(p, words)) {
    CheckCombination(p);
  }
  if (p.Failed()) return {false, {}, p.Error, {}};
  return {true, p.Request, {}, p.Picture};
}

std::vector<OptionText> PrintOptionTexts() {
  return OptionTextsOf<Parse>(PrintOptions);
}

std::span<const std::string_view> PrintViewWords() {
  return ViewWordList;
}

std::string PrintedChart(const State& startUp, const PrintRequest& r) {
  Chart chart;
  if (MenusDrawIt(r)) {
    State s = startUp;
    ComposeChart(s, r);
    chart = ChartFromState(s, r);
  } else {
    chart = ChartFromTheory(startUp, r);
  }
  return r.Svg ? NeckSvg(chart) : ChartText(chart, r.Indent);
}

PrintOutcome RunPrintCommand(std::span<const std::string_view> args, const StartUpState& startUp) {
  const ParsedPrint parsed = ParsePrintCommand(args);
  if (!parsed.Ok) return Refused("print", parsed.Error);
  if (parsed.Request.Help) return Written(PrintUsage());
  State s;
  startUp(s);
  if (parsed.Picture.Rendered()) {
    return PictureOutcome("print", parsed.Picture, {PrintedChart(s, parsed.Request)});
  }
  return Written(PrintedChart(s, parsed.Request));
}

}  // namespace korvu
