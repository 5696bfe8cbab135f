/*
 * Reads the words of one chart request, checks them against each other and answers with text, an
 * SVG, a rendered picture or a MIDI file. ParsePrintCommand passes one Parse through
 * TakeOverChord, TakeOptions, ParseView and CheckCombination in that order, and the first error
 * stops it. The options are therefore known before the view is read, and conflicts between them
 * are judged last. RunPrintCommand then loads the start-up state, lets FormFrets choose the frets
 * where a form is asked for, and has ChartOf build the chart that the output is made from.
 */
#include "commands/print_command.h"

#include <algorithm>
#include <array>
#include <optional>

#include "commands/command_help.h"
#include "commands/neck_options.h"
#include "drawing/chart.h"
#include "drawing/chart_text.h"
#include "drawing/neck_picture.h"
#include "sound/performance.h"
#include "theory/chord_symbols.h"
#include "theory/chord_tones.h"
#include "theory/shape_forms.h"
#include "theory/shape_search.h"
#include "theory/tunings.h"

namespace korvu {

namespace {

// The words of the arguments after `what` (a view, --chord) as every command
// splits them; the error names `what` when one leaves a quote open.
std::optional<SplitText> SplitAll(std::span<const std::string_view> args, std::string_view what,
                                  std::string& error) {
  std::optional<SplitText> words = SplitEach(args, error);
  if (!words) error.insert(0, std::string(what) + ": ");
  return words;
}

template <std::size_t N>
std::string WordList(const std::array<VocabularyType, N>& types) {
  std::vector<std::string> words;
  words.reserve(N);
  for (const VocabularyType& type : types) words.push_back(TypeWord(type));
  return JoinedWords(words, ", ");
}

constexpr NeckReading PrintNeck = {.LastFret = "the last fret shown", .Digits = 2};

// Parsing goes through one of these; the first error found is the answer.
struct Parse {
  PrintRequest Request;
  bool Help = false;
  std::string Error;
  std::string_view SpellingOption;  // the option that gave the spelling
  NeckWords Neck{PrintNeck};
  PictureWords Picture;
  // Set by --root apart from Request.HasTonic, since options are read before the view is known;
  // CheckCombination merges the two once it has seen that the view is notes.
  bool HasRoot = false;
  MidiWords Midi;
  bool Failed() const { return !Error.empty(); }
};

bool ParseIndent(Parse& p, std::string_view value, std::string& error) {
  const std::optional<int> indent =
      TakeCount({"--indent", "a number of blanks", 0, MaxIndent, 2}, value, error);
  if (!indent) return false;
  p.Request.Indent = *indent;
  return true;
}

// Shared by the three spelling options, so a second one is refused, a repeat of the same one
// included. An empty SpellingOption means none was given yet; it keeps a view of the name passed
// in, so callers must pass text that lasts, as the literals here do.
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
  if (LowerCased(value) != "key") {
    error = "--spell takes key (each note by its degree), not " + QuotedWord(value);
    return false;
  }
  // The name carries its value, so that a conflict reads "--sharps and --spell key both give the
  // spelling".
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
  return NeckOptionRow<Parse, &Parse::Neck, Option>(text);
}

template <PictureOption Option>
constexpr CommandOption<Parse> Picture(std::string_view text) {
  return PictureOptionRow<Parse, &Parse::Picture, Option>(text);
}

// The lines of --help that name a bound, made from it.
constexpr auto TuningHelp = Composed(MinStrings, " to ", MaxStrings,
                                     " names in one word, the lowest string first, or a name");
constexpr auto IndentHelp =
    Composed("N blanks (", 0, " to ", MaxIndent, ") before every non-empty line");
constexpr auto FretsHelp = Composed("the last fret shown, to ", MaxFret, " (text ", TextFrets,
                                    ", picture ", PictureFrets, " by default)");
constexpr auto CapoHelp =
    Composed("a capo at fret N (1 to ", MaxCapo, "): the open row sounds at the capo");

// "A" -> the A form of the chord.
bool TakeForm(Parse& p, std::string_view value, std::string& error) {
  const std::optional<ShapeForm> form = ParseForm(value);
  if (!form) {
    error = "--form takes C, A, G, E or D, not " + QuotedWord(value);
    return false;
  }
  p.Request.Form = *form;
  return true;
}

// One table both drives TakeCommandOptions and supplies the lines of --help. --chord has no
// handler because TakeOverChord reads it and its words before the table is used; its row is there
// for the listing.
constexpr std::array<CommandOption<Parse>, 22> PrintOptions = {{
    Neck<NeckOption::Tuning>(TuningHelp.View()),
    {{"--left-hand", "", "the left-handed tuning"},
     TakeFlag<Parse, &Parse::Request, &PrintRequest::LeftHand>},
    {{"--sharps", "", "the notes named with sharps"}, TakeSharps},
    {{"--flats", "", "the notes named with flats"}, TakeFlats},
    {{"--spell", "key", "each note named by its degree: Ab Bb Cb Db Eb Fb G", WordValues("key")},
     ParseSpell},
    {{"--indent", "N", IndentHelp.View(), CountValues(0, MaxIndent)}, ParseIndent},
    {{"--svg", "", "an SVG picture of the neck in place of the text"},
     TakeFlag<Parse, &Parse::Request, &PrintRequest::Svg>},
    MidiOptionRow<Parse, &Parse::Midi>(
        "a MIDI file of the chart's notes played up and back down, string by string from the "
        "lowest, within the frets shown, in place of the text"),
    TempoOptionRow<Parse, &Parse::Midi>(),
    {{"--degrees", "", "the degrees (1 b3 5) in place of the names"},
     TakeFlag<Parse, &Parse::Request, &PrintRequest::Degrees>},
    Neck<NeckOption::Frets>(FretsHelp.View()),
    Neck<NeckOption::From>("only frets F to T, numbered as on the neck (from 0 or 1,"),
    Neck<NeckOption::To>("the open strings too; without --from, frets 1 to T)"),
    Neck<NeckOption::Capo>(CapoHelp.View()),
    {{"--root", "NOTE", "with notes: the root of the degrees and of --spell key",
      ListValues(ValueKind::Notes)},
     ParseRoot},
    {{"--chord", "CHORD", "with a key: its tones filled, the key's other notes hollow",
      ListValues(ValueKind::Chords)},
     nullptr},
    {{"--form", "X", "with a chord: the frets of its C, A, G, E or D form",
      WordValues("C A G E D")},
     TakeForm},
    Picture<PictureOption::Pdf>("the picture as a PDF page of its size, its text as text"),
    Picture<PictureOption::Png>("the picture as a PNG image"),
    Picture<PictureOption::Dpi>(DpiHelp.View()),
    ColourOptionRow<Parse, &Parse::Request, &PrintRequest::DegreeColours>(
        "the root, third, fifth and seventh in colours of their own"),
    HelpOption<Parse>(),
}};

// Options may stand anywhere after "print"; a value follows its option as the
// next argument or after "=". Everything else is a word of the view. Help
// ends the reading: what follows it is not looked at.
bool TakeOptions(Parse& p, std::span<const std::string_view> args, CommandWords& words) {
  const CommandSyntax<Parse> syntax{.Options = PrintOptions, .Prefix = "-", .HelpWords = HelpWords};
  const OptionsRead read = TakeCommandOptions(syntax, args, p, words, p.Error);
  // Help is no failure: the result is true with p.Help set, and ParsePrintCommand then leaves the
  // view unread.
  p.Help = read == OptionsRead::Help;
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
  // A tonic alone is enough: Request.Type keeps the value it started with.
  if (words.size() == 1) return true;
  // Joining the words lets a type typed as several arguments be looked up as one name. A negative
  // index is the answer for an unknown type, which is why the test below is for 0 or more.
  const std::string type = JoinedWords(words.subspan(1));
  p.Request.Type = FindScaleType(type);
  if (p.Request.Type >= 0) return true;
  p.Error = "unknown scale type " + QuotedWord(type) + " (types: " + WordList(ScaleVocabulary) +
            ", or a label such as \"Minor (Harmonic)\")";
  return false;
}

// A root and a type as two words, or together as one chord symbol.
bool ParseChord(Parse& p, std::span<const std::string_view> words) {
  // The qualifier is needed: without it the name would find this function itself, which takes
  // other arguments, and not the one of the enclosing namespace.
  const std::optional<ChordSymbol> chord = korvu::ParseChord(words, p.Error);
  if (!chord) return false;
  p.Request.HasTonic = true;
  p.Request.Tonic = chord->Root;
  p.Request.Type = chord->Type;
  return true;
}

bool ParseFormula(Parse& p, std::span<const std::string_view> all) {
  if (all.size() < 2) {
    p.Error = "formula needs a root and degrees, such as: formula a 1 b3 4 5 b7";
    return false;
  }
  if (!TakeTonic(p, all[0], "formula: root ")) return false;
  // One slot for each of the 12 pitches of the octave, whatever the degree is called: #2 and b3
  // both lie 3 semitones up, so the second of them finds slot 3 taken and is refused. Degrees an
  // octave apart share a slot as well, as 2 and 9 do.
  std::array<bool, 12> taken{};
  for (const std::string_view word : all.subspan(1)) {
    const std::optional<Degree> degree = ParseDegree(word);
    if (!degree) {
      p.Error = "formula: " + QuotedWord(word) + " is not a degree (1 to " +
                std::to_string(MaxDegreeNumber) + ", after nothing, b, bb, # or x: b3, #5, 9)";
      return false;
    }
    bool& pitch = taken[static_cast<std::size_t>(degree->Semitones % 12)];
    if (pitch || p.Request.Formula.size() == MaxFreeNotes) {
      p.Error = "formula: " + QuotedWord(word) + " is the note of a degree given already";
      return false;
    }
    pitch = true;
    // The degree is kept as the word typed and not as its semitones, since #2 and b3 would be the
    // same number but are spelled differently.
    p.Request.Formula.emplace_back(word);
  }
  return true;
}

// The count is checked before a name is read, so too long a list is refused for its length even if
// it holds a bad name. An empty list passes and leaves Notes empty.
bool ParseNotes(Parse& p, std::span<const std::string_view> names) {
  if (names.size() > MaxFreeNotes) {
    p.Error = "notes takes at most " + std::string(NumberWords[MaxFreeNotes]) +
              " note names, not " + std::to_string(names.size());
    return false;
  }
  for (const std::string_view word : names) {
    const std::optional<TypedNote> note = ParseNote(word);
    if (!note) {
      p.Error = "notes: " + NotANote(word);
      return false;
    }
    // Compared by pitch and not by name: Db after C# is refused as the same note.
    const auto same = [&](const TypedNote& n) { return PitchOf(n) == PitchOf(*note); };
    if (std::any_of(p.Request.Notes.begin(), p.Request.Notes.end(), same)) {
      p.Error = "notes: " + QuotedWord(word) + " is a note given already";
      return false;
    }
    p.Request.Notes.push_back(*note);
  }
  return true;
}

// One row for each view: ParseView compares the lowercased first word with Word, stores View in
// the request and hands the words after it, once split, to Parse.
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

// Written out by hand from ViewWords but sized by it, so a view added there needs its entry here
// too; without one the list would end in an empty word.
constexpr std::array<std::string_view, ViewWords.size()> ViewWordList = {
    ViewWords[0].Word, ViewWords[1].Word, ViewWords[2].Word, ViewWords[3].Word};

// The view's words split as every command splits them, so that a list, a
// chord or a key may be one argument or several.
bool ParseView(Parse& p, std::span<const std::string_view> words) {
  // No words at all is a valid request: the view keeps its default, the chromatic scale.
  if (words.empty()) return true;
  const std::string typed = LowerCased(words[0]);
  for (const ViewWord& view : ViewWords) {
    if (typed != view.Word) continue;
    p.Request.View = view.View;
    const std::optional<SplitText> split = SplitAll(words.subspan(1), view.Word, p.Error);
    // The split text stays in scope for the whole call, as the view's parser reads its words
    // through views.
    return split && view.Parse(p, WordViews(*split));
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
  // Relies on CheckCombination having settled Capo and Svg. With a MaxFret of 24 and a capo at
  // fret 3, the default is cut to 21 frets if it would be longer.
  const int shown = std::min(r.Svg ? PictureFrets : TextFrets, MaxFret - r.Capo);
  // --frets wins, then --to, then the default. So --from 5 --to 8 gives a neck of 8 frets and
  // shows 5 to 8, while --frets 12 --to 15 is refused below because 15 exceeds 12. Without --frets
  // the last fret is the neck's end itself, so that error needs both options.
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
  // Done before the option table is used because --chord may take several words. From key c
  // --chord a m --svg, chord becomes a, m and rest becomes key, c, --svg. Words of the view must
  // not directly follow the chord's, as the chord runs on until a word that starts with two
  // dashes.
  const auto at = std::find_if(args.begin(), args.end(), [](std::string_view a) {
    return a == "--chord" || a.starts_with("--chord=");
  });
  rest.assign(args.begin(), at);
  if (at == args.end()) return true;
  CommandWords chord;
  // The prefix is 8 characters long, so --chord=am gives am. A bare --chord, or one with nothing
  // after its equals sign, adds no word here and takes its chord from the loop below.
  if (at->size() > std::string_view("--chord=").size()) chord.push_back(at->substr(8));
  auto end = at + 1;
  for (; end != args.end() && !end->starts_with("--"); ++end) chord.push_back(*end);
  rest.insert(rest.end(), end, args.end());
  if (std::find(end, args.end(), std::string_view("--chord")) != args.end()) {
    p.Error = "--chord is given twice";
    return false;
  }
  // The chord is read into a Parse of its own because ParseChord writes Tonic, Type and HasTonic,
  // which in p belong to the key. Its error lands there too and is copied back with the option's
  // name in front.
  Parse over;
  const std::optional<SplitText> split = SplitAll(chord, "--chord", p.Error);
  if (!split) return false;
  if (!ParseChord(over, WordViews(*split))) {
    p.Error = "--chord: " + over.Error;
    return false;
  }
  p.Request.HasOverChord = true;
  p.Request.OverRoot = over.Request.Tonic;
  p.Request.OverType = over.Request.Type;
  return true;
}

// --form draws a chord that has forms, on frets it chooses itself.
void CheckForm(Parse& p) {
  const PrintRequest& r = p.Request;
  const std::string form = "--form " + std::string(FormLetter(r.Form));
  // The view is tested first because Type stands for a chord only in the chord view, and the
  // TonesOf call further down depends on that. ChordHasForms is given root 0 whatever the tonic
  // is, so it judges the kind of chord; whether a shape fits the neck is left to FormFrets.
  if (r.View != PrintView::Chord) {
    p.Error = form + " draws the frets of a chord's form: it needs the chord view";
  } else if (p.Neck.From || p.Neck.To) {
    p.Error = form + " gives the frets shown; not with --from or --to";
  } else if (!ChordHasForms({0, TonesOf(r.Type)})) {
    p.Error = form + ": " + SymbolOf(r.Tonic, r.Type) +
              " has no CAGED forms (a major or minor chord or a dominant seventh has)";
  }
}

// What the options and the view ask for together.
bool CheckCombination(Parse& p) {
  // The steps build on each other. Tuning and Capo are copied before they are tested, --root is
  // merged into HasTonic before the spelling and degree tests ask for a tonic, and Svg is settled
  // before ResolveNeck picks the default length by it.
  PrintRequest& r = p.Request;
  // An empty Tuning means none was asked for: the test against --left-hand goes by it, and
  // FormFrets then falls back on the state's tuning.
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
  // What has a key is spelled by it unless a table is asked for: F#m7b5 is
  // F# A C E whatever the settings file spells.
  if (r.HasTonic && r.Spelling == PrintSpelling::Saved) r.Spelling = PrintSpelling::Key;
  // Must run before Svg is widened two lines down: after that, a lone --pdf would look like --svg
  // and --pdf given together and be refused.
  if (!CheckPicture(p.Picture, r.Svg, p.Error)) return false;
  // Remembers the option as typed for the messages below, since from the next line on a PDF or PNG
  // request has Svg set just as --svg does.
  const std::string_view picture = p.Picture.Rendered() ? p.Picture.Given : "--svg";
  r.Svg = r.Svg || p.Picture.Rendered();
  if (r.LeftHand && !r.Tuning.empty()) {
    p.Error = "--tuning and --left-hand both give the tuning; choose one";
  } else if ((r.Degrees || r.DegreeColours) && !r.HasTonic) {
    p.Error = std::string(r.Degrees ? "--degrees" : "--colour degree") +
              " needs a key or a chord view, a formula or notes with --root: they have a "
              "tonic or a root";
  } else if (r.DegreeColours && !r.Svg) {
    p.Error = "--colour degree colours the picture: it needs --svg, --pdf or --png";
  } else if (r.Spelling == PrintSpelling::Key && !r.HasTonic) {
    p.Error =
        "--spell key needs a key, a chord or a formula, or notes with --root: the chromatic scale "
        "and free notes have no key";
  } else if ((r.Svg || p.Midi.Midi) && r.Indent != 0) {
    p.Error = "--indent is for the text output, not " +
              std::string(r.Svg ? picture : std::string_view("--midi"));
  } else {
    // The name is left empty when no picture is asked for. CheckForm runs only if no error has
    // come up, as it would otherwise write over the first one.
    CheckMidi(p.Midi, r.Svg ? picture : std::string_view(), p.Error);
    if (!p.Failed() && r.Form != ShapeForm::None) CheckForm(p);
  }
  return !p.Failed() && ResolveNeck(p);
}

constexpr auto UsageHead = Composed(
    "Usage: korvu print [VIEW] [OPTIONS]\n"
    "One chart on standard output: the lines of the disk report, or an SVG\n"
    "picture with --svg. The tuning is that of KORVU.DAT unless --tuning gives\n"
    "one; a key, a chord, a formula and notes with a root are spelled as typed,\n"
    "by the key, unless --sharps or --flats asks for a table (the menus' report),\n"
    "and the rest as KORVU.DAT spells; print never writes the file.\n"
    "\n"
    "VIEW, none for the chromatic scale:\n"
    "  key TONIC [TYPE]        a scale, major unless TYPE is given\n"
    "  chord ROOT [TYPE]       a chord, major unless TYPE is given; or one symbol\n"
    "                          such as F#m7b5, Bbmaj7, C#dim7, Gsus4\n"
    "  notes [NAME...]         a free set of up to ",
    InWords{MaxFreeNotes},
    " notes, or none\n"
    "  formula ROOT DEGREE...  any set of degrees, spelled by them unless --sharps\n"
    "                          or --flats is given: formula a 1 b3 4 5 b7\n"
    "Names are a letter and nothing, b, bb, #, ## or x, in any case: ab, F#, Cx.\n"
    "Degrees are 1 to ",
    MaxDegreeNumber, " after nothing, b, bb, # or x.\n");

constexpr std::string_view UsageTail =
    "\n"
    "Type names are taken in any case, '-' or a blank between words; in short\n"
    "forms case counts where it is meaning: m is minor, M major (M7, M6).\n"
    "For example:\n"
    "  korvu print key ab harmonic --spell key\n"
    "  korvu print chord F#m7b5 --svg --degrees > f.svg\n"
    "  korvu print key a minor-pentatonic --from 5 --to 8 --svg > box.svg\n"
    "  korvu print chord g 7 --capo 3\n"
    "  korvu print key e minor-pentatonic --tuning bass --frets 24\n";

template <std::size_t N>
std::string UsageTypes(const std::array<VocabularyType, N>& types) {
  std::string out;
  for (const VocabularyType& type : types) {
    std::string text = std::string(type.Name) + ": " + JoinedWords(DegreesOf(type));
    const std::vector<std::string_view> forms = OtherForms(type);
    if (!forms.empty()) text += "; also " + JoinedWords(forms, ", ");
    out += HelpLine(TypeWord(type), text);
  }
  return out;
}

}  // namespace

ParsedPrint ParsePrintCommand(std::span<const std::string_view> args) {
  Parse p;
  CommandWords words;
  CommandWords rest;
  // The chain stops at the first step that fails, or at help. CheckCombination's result can be
  // dropped because its failure shows in p.Error, which the next test reads. Help skips the view
  // and the combined checks and comes back as a success with Help set.
  if (TakeOverChord(p, args, rest) && TakeOptions(p, rest, words) && !p.Help &&
      ParseView(p, words)) {
    CheckCombination(p);
  }
  // Both lists are positional and must follow the order of ParsedPrint's fields: success, request,
  // error, help, MIDI words, the tuning's pitches, picture. A failure carries its error and leaves
  // the rest empty.
  if (p.Failed()) return {false, {}, p.Error, false, {}, {}, {}};
  return {true, p.Request, {}, p.Help, p.Midi, p.Neck.Pitches, p.Picture};
}

std::vector<OptionText> PrintOptionTexts() {
  return OptionTextsOf<Parse>(PrintOptions);
}

std::span<const std::string_view> PrintViewWords() {
  return ViewWordList;
}

namespace {

Chart ChartOf(const State& startUp, const PrintRequest& r) {
  if (!MenusDrawIt(r)) return ChartFromTheory(startUp, r);
  // A copy, because ComposeChart works on the state handed to it while the start-up state is
  // constant here. Requests that MenusDrawIt turns down never touch a State of their own and are
  // built from theory above.
  State s = startUp;
  ComposeChart(s, r);
  return ChartFromState(s, r);
}

// The chart's notes played up and back down in the order of the neck shown:
// string by string from the lowest, fret by fret within the frets shown (the
// open row where the chart shows it), at the strings' own pitches.
CommandOutcome ChartMidi(const Chart& chart, const ParsedPrint& parsed) {
  const PrintRequest& r = parsed.Request;
  // A left-handed chart shows the highest string first.
  std::vector<std::size_t> strings(chart.StringNames.size());
  for (std::size_t i = 0; i < strings.size(); ++i) {
    // strings[i] is the chart's column of the i-th string from the lowest. On six strings a left
    // hand's i of 0 gives column 5 and i of 5 gives column 0.
    strings[i] = r.LeftHand ? strings.size() - 1 - i : i;
  }
  TuningNotes names;
  for (const std::size_t s : strings) {
    // A name that is no note still gets an entry, so that names keeps one for each string and the
    // indices stay in step; the loop below skips the string itself.
    names.push_back(ParseNote(chart.StringNames[s]).value_or(TypedNote{}));
  }
  // The pitches that came with the options are used only when there is one for each string of the
  // chart. Otherwise they are worked out from the names, which is why those were gathered from the
  // lowest string up.
  const bool named = parsed.TuningPitches.size() == strings.size();
  const std::vector<int> open = named ? parsed.TuningPitches : StackedPitches(names);
  std::vector<int> pitches;
  pitches.reserve(strings.size() * chart.Rows.size());
  for (std::size_t i = 0; i < strings.size(); ++i) {
    // A string of no note, from a settings file, sounds nothing.
    if (!ParseNote(chart.StringNames[strings[i]])) continue;
    // Rows is indexed by fret number, with the open strings in row 0. A chart from fret 1
    // therefore starts at row 0, while a window from fret 5 starts at row 5 and leaves the open
    // strings out.
    for (int fret = chart.FirstFret == 1 ? 0 : chart.FirstFret; fret <= chart.LastFret; ++fret) {
      const ChartCell& cell = chart.Rows[static_cast<std::size_t>(fret)][strings[i]];
      // An empty cell is a place where the chart shows no note. open goes by i, the lowest string
      // first, while the cell goes by the chart's column, so the two indices must not be swapped.
      // An open pitch of 40 with a capo at 3 gives 45 at fret 2.
      if (!cell.Text.empty()) pitches.push_back(open[i] + chart.Capo + fret);
    }
  }
  return MidiWritten("print", parsed.Midi, ProgramOf(parsed.TuningPitches, named),
                     UpAndDown(pitches));
}

}  // namespace

std::string PrintedChart(const State& startUp, const PrintRequest& r) {
  const Chart chart = ChartOf(startUp, r);
  // Indent matters for the text alone; CheckCombination has refused one other than 0 together with
  // a picture.
  return r.Svg ? NeckSvg(chart) : ChartText(chart, r.Indent);
}

namespace {

// The frets of the chord's form: the four from the lowest fret of its first
// shape of that form in the teacher's order, the open strings with them at
// the nut; the error line when the tuning has no forms or the neck no such
// shape.
bool FormFrets(PrintRequest& r, const State& s, std::string& error) {
  // A left hand's tuning is the standard one with its strings the other way.
  const TuningNotes standard = {{'E', 0}, {'A', 0}, {'D', 0}, {'G', 0}, {'B', 0}, {'E', 0}};
  // The left hand comes first, then the tuning of the options, then the state's. The forms are
  // looked for on the standard tuning even for a left hand, as the order of the strings does not
  // change which frets a shape needs.
  const TuningNotes tuning =
      r.LeftHand ? standard : (r.Tuning.empty() ? TuningOfState(s) : r.Tuning);
  std::vector<int> open = StackedPitches(tuning);
  // Raising each string by the capo makes the frets below count from the capo: with one at fret 2,
  // an open 40 becomes 42. The neck searched loses the same 2 frets at its far end, through To.
  for (int& pitch : open) pitch += r.Capo;
  const ShapeNeck neck{.OpenPitches = open, .From = 0, .To = MaxFret - r.Capo};
  const ShapeChord chord{PitchOf(r.Tonic), TonesOf(r.Type)};
  const std::string form = "--form " + std::string(FormLetter(r.Form));
  if (!NeckHasForms(neck)) {
    error = form + ": the tuning " + NamesOfTuning(tuning) +
            " has no CAGED forms (the standard tuning's intervals have)";
    return false;
  }
  const std::vector<FoundShape> shapes = FindShapes(neck, chord, {});
  const auto found = std::find_if(shapes.begin(), shapes.end(), [&](const FoundShape& shape) {
    return FormOf(shape, neck, chord) == r.Form;
  });
  if (found == shapes.end()) {
    error = form + ": no playable shape of " + SymbolOf(r.Tonic, r.Type) + " has that form";
    return false;
  }
  constexpr int HandFrets = 4;
  // A shape at position 0 starts the chart at fret 1, and one at position 5 shows frets 5 to 8.
  // The end is cut where the neck stops: with a MaxFret of 24 and no capo, position 22 shows 22 to
  // 24. Both values replace those ResolveNeck had set.
  r.FirstFret = std::max(1, static_cast<int>(found->Position));
  r.LastFret = std::min(r.FirstFret + HandFrets - 1, MaxFret - r.Capo);
  // Marks the frets as asked for and not left to the default, as ResolveNeck does when a neck
  // option is given.
  r.NeckGiven = true;
  return true;
}

}  // namespace

CommandOutcome RunPrintCommand(std::span<const std::string_view> args,
                               const StartUpState& startUp) {
  ParsedPrint parsed = ParsePrintCommand(args);
  // A refusal and help are both answered before startUp is called, so neither depends on the
  // state.
  if (!parsed.Ok) return Refused("print", parsed.Error);
  if (parsed.Help) return Written(PrintUsage());
  State s;
  startUp(s);
  std::string error;
  // Cannot be done while parsing, because the tuning may have to come from the state, and must
  // come before a chart is built, because it changes the request's frets.
  if (parsed.Request.Form != ShapeForm::None && !FormFrets(parsed.Request, s, error)) {
    return Refused("print", error);
  }
  if (parsed.Midi.Midi) return ChartMidi(ChartOf(s, parsed.Request), parsed);
  if (parsed.Picture.Rendered()) {
    // PrintedChart returns an SVG here because CheckCombination turned Svg on for a rendered
    // format; it becomes the single page that PictureOutcome needs.
    return PictureOutcome("print", parsed.Picture, {PrintedChart(s, parsed.Request)});
  }
  return Written(PrintedChart(s, parsed.Request));
}

std::string PrintUsage() {
  // The option lines come from PrintOptions, the table that also drives the parsing, so a row
  // added there shows up in the help without a change here.
  std::string out(UsageHead.View());
  out += OptionLines(PrintOptionTexts());
  out += "\nScale types: the word, the name, the degrees and further short forms\n";
  out += UsageTypes(ScaleVocabulary);
  out += "\nChord types: the word, the name, the degrees and further short forms\n";
  out += UsageTypes(ChordVocabulary);
  out += "\nTunings for --tuning, the lowest string first:\n";
  for (const NamedTuning& tuning : NamedTunings) {
    out += HelpLine(tuning.Name, JoinedWords(StringsOf(tuning)));
  }
  return out + std::string(UsageTail) + ExitStatusLines({});
}

}  // namespace korvu
