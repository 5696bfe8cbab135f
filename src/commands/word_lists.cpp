#include "commands/word_lists.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "commands/chords_command.h"
#include "commands/name_command.h"
#include "commands/print_command.h"
#include "commands/shapes_command.h"
#include "commands/sheet_command.h"
#include "theory/vocabulary.h"

namespace korvu {

namespace {

constexpr std::string_view UsageHead =
    "Usage: korvu print [VIEW] [OPTIONS]\n"
    "One chart on standard output: the lines of the disk report, or an SVG\n"
    "picture with --svg. The tuning and the spelling are those of KORVU.DAT\n"
    "unless an option gives them; print never writes the file.\n"
    "\n"
    "VIEW, none for the chromatic scale:\n"
    "  key TONIC [TYPE]        a scale, major unless TYPE is given\n"
    "  chord ROOT [TYPE]       a chord, major unless TYPE is given; or one symbol\n"
    "                          such as F#m7b5, Bbmaj7, C#dim7, Gsus4\n"
    "  notes [NAME...]         a free set of up to twelve notes, or none\n"
    "  formula ROOT DEGREE...  any set of degrees, spelled by them unless --sharps\n"
    "                          or --flats is given: formula a 1 b3 4 5 b7\n"
    "Names are a letter and nothing, b, bb, #, ## or x, in any case: ab, F#, Cx.\n"
    "Degrees are 1 to 13 after nothing, b, bb, # or x.\n";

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

// What every command's help ends with: what it writes and how it ends. The
// status of "nothing found" is only for the commands that can find nothing.
struct ExitStatus {
  std::string_view Status;
  std::string_view Text;
};
constexpr std::array<ExitStatus, 4> ExitStatuses = {{
    {"0", "the answer, or this help, on standard output"},
    {"2",
     "a wrong command line: one line on standard error naming what is wrong, "
     "nothing on standard output"},
    {"1-255",
     "a run-time error, KORVU.DAT unreadable, memory short or standard output not "
     "written (a full disk, a closed descriptor, a reader gone while SIGPIPE is "
     "ignored): the system's error number, one line on standard error"},
    {"141",
     "standard output's reader gone, SIGPIPE at its default: the command ends "
     "there with no message, as any filter does"},
}};

// The chord commands' helps: the usage line and what the command does, then
// its options from its table, then a line or two more.
struct CommandHelp {
  std::string_view Head;
  std::vector<OptionText> (*Options)();
  std::string_view NoneFound;  // what status 1 means; empty when it is never given
  std::string_view Tail;
};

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

constexpr CommandHelp NameHelp = {
    "Usage: korvu name NOTE... | SHAPE [OPTIONS]\n"
    "Every chord the notes make, the first note typed the bass (c e g bb), or that\n"
    "a shape sounds (x02010, x-10-12-12-12-10): one line each, the symbol, the\n"
    "notes spelled by the chord, their degrees and the tones left out. The root in\n"
    "the bass comes first, then fewer tones left out, then fewer tones. A shape\n"
    "sounds in the tuning of KORVU.DAT unless --tuning gives one, its notes in the\n"
    "file's spelling; name never writes the file.\n",
    NameOptionTexts,
    "the notes make no chord of the types of korvu print",
    "For example:\n"
    "  korvu name c e g bb\n"
    "  korvu name x02010\n"
    "  korvu name 2220 --tuning ukulele\n",
};

constexpr CommandHelp ChordsHelp = {
    "Usage: korvu chords TONIC [SCALE] [OPTIONS]\n"
    "The triad and the seventh chord on each degree of a scale of seven notes,\n"
    "major unless SCALE is given: one line a degree, the roman numerals, the\n"
    "symbols and the notes spelled by the key; or a chord box each with --svg, in\n"
    "the tuning of KORVU.DAT unless --tuning gives one. chords never writes the\n"
    "file.\n",
    ChordsOptionTexts,
    {},
    "For example:\n"
    "  korvu chords c major\n"
    "  korvu chords f# harmonic --svg > f.svg\n",
};

constexpr CommandHelp SheetHelp = {
    "Usage: korvu sheet CHART... [OPTIONS]\n"
    "Charts on one page as one SVG picture, laid out in a grid: each CHART, one\n"
    "quoted argument, is a command line of korvu print (with or without the word\n"
    "print), korvu shapes or korvu chords, drawn as its picture; at most 24. Its\n"
    "words are split as a shell splits words, quotes and backslashes and all, and\n"
    "nothing expanded; a chart of shapes draws 12 unless its own --limit says.\n"
    "Each chart reads KORVU.DAT as its command does; sheet never writes the file.\n",
    SheetOptionTexts,
    {},
    "For example:\n"
    "  korvu sheet \"key a minor-pentatonic --from 5 --to 8\" \"chord e 7\" \\\n"
    "    \"shapes am --limit 3\" --quiz | rsvg-convert -f pdf > quiz.pdf\n",
};

constexpr std::size_t HelpColumns = 80;
constexpr std::size_t HelpTextColumn = 20;  // where the text after a word or option starts

// Characters, not bytes: a name may hold an o with a stroke.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  return columns;
}

// A line of the help within the terminal's width: what does not fit goes on
// at a blank to the next lines, under the text's column.
std::string Fitted(std::string line) {
  std::string out;
  while (Columns(line) > HelpColumns) {
    std::size_t cut = std::string::npos;
    for (std::size_t at = line.find(' ', HelpTextColumn);
         at != std::string::npos && Columns(line.substr(0, at)) <= HelpColumns;
         at = line.find(' ', at + 1)) {
      cut = at;
    }
    if (cut == std::string::npos) break;  // a word wider than the line stands as it is
    out += line.substr(0, cut) + "\n";
    line = std::string(HelpTextColumn, ' ') + line.substr(cut + 1);
  }
  return out + line + "\n";
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text + " ";
}

// The type's further words: its short forms but the first, which is its word.
std::vector<std::string_view> OtherForms(const VocabularyType& type) {
  std::vector<std::string_view> forms;
  const std::string word = TypeWord(type);
  for (const std::string_view form : type.ShortForms) {
    if (!form.empty() && form != word) forms.push_back(form);
  }
  return forms;
}

std::string Joined(const std::vector<std::string_view>& words, std::string_view between) {
  std::string out;
  for (const std::string_view word : words) {
    if (!out.empty()) out += between;
    out += word;
  }
  return out;
}

std::string DegreeText(const VocabularyType& type) {
  std::vector<std::string_view> degrees;
  for (const std::string_view d : DegreesOf(type)) degrees.push_back(d);
  return Joined(degrees, " ");
}

std::string TuningText(const NamedTuning& tuning) {
  std::vector<std::string_view> names;
  for (const std::string_view n : StringsOf(tuning)) names.push_back(n);
  return Joined(names, " ");
}

std::string OptionHead(const OptionText& o) {
  return std::string(o.Name) + (o.Value.empty() ? "" : " " + std::string(o.Value));
}

template <std::size_t N>
std::string UsageTypes(const std::array<VocabularyType, N>& types) {
  std::string out;
  for (const VocabularyType& type : types) {
    std::string line =
        "  " + Padded(TypeWord(type), 17) + std::string(type.Name) + ": " + DegreeText(type);
    const std::vector<std::string_view> forms = OtherForms(type);
    if (!forms.empty()) line += "; also " + Joined(forms, ", ");
    out += Fitted(line);
  }
  return out;
}

// roff escapes for a word of the lists: a leading dot or quote, the minus, the
// backslash and the letters beyond ASCII, the o with a stroke and the degree sign.
std::string Roff(std::string_view text) {
  struct Glyph {
    std::string_view Utf8;
    std::string_view Roff;
  };
  constexpr std::array<Glyph, 2> Glyphs = {{{"\xc3\xb8", "\\(/o"}, {"\xc2\xb0", "\\(de"}}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto* glyph = std::find_if(Glyphs.begin(), Glyphs.end(), [&](const Glyph& g) {
      return text.substr(i, g.Utf8.size()) == g.Utf8;
    });
    if (glyph != Glyphs.end()) {
      out += glyph->Roff;
      i += glyph->Utf8.size() - 1;
    } else if (c == '-') {
      out += "\\-";
    } else if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

template <std::size_t N>
std::string ManTypes(const std::array<VocabularyType, N>& types) {
  std::string out;
  for (const VocabularyType& type : types) {
    out +=
        ".TP\n.B " + Roff(TypeWord(type)) + "\n" + Roff(type.Name) + ": " + Roff(DegreeText(type));
    const std::vector<std::string_view> forms = OtherForms(type);
    if (!forms.empty()) out += "; also " + Roff(Joined(forms, ", "));
    out += "\n";
  }
  return out;
}

// Markdown table cells: a bar would end the cell.
std::string Cell(std::string_view text) {
  std::string out;
  for (const char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
  return out;
}

template <std::size_t N>
std::string MarkdownTypes(const std::array<VocabularyType, N>& types) {
  std::string out = "| word | type | degrees | also |\n|---|---|---|---|\n";
  for (const VocabularyType& type : types) {
    out += "| `" + Cell(TypeWord(type)) + "` | " + Cell(type.Name) + " | " +
           Cell(DegreeText(type)) + " | " + Cell(Joined(OtherForms(type), ", ")) + " |\n";
  }
  return out;
}

// A word for a bash array, single-quoted.
std::string BashWord(std::string_view word) {
  std::string out = "'";
  for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A bash array, its words wrapped within 80 columns.
std::string BashArray(std::string_view name, const std::vector<std::string>& words) {
  std::string out = std::string(name) + "=(";
  std::size_t column = out.size();
  for (const std::string& word : words) {
    if (column + 1 + word.size() > 80) {
      out += "\n ";
      column = 1;
    }
    out += (out.back() == '(' ? "" : " ") + word;
    column += 1 + word.size();
  }
  return out + ")\n";
}

// The words first, then the names: a name with blanks is one candidate.
template <std::size_t N>
std::string BashTypes(std::string_view array, const std::array<VocabularyType, N>& types) {
  std::vector<std::string> words, names;
  for (const VocabularyType& type : types) {
    words.push_back(BashWord(TypeWord(type)));
    for (const std::string_view form : OtherForms(type)) words.push_back(BashWord(form));
    names.push_back(BashWord(type.Name));
  }
  words.insert(words.end(), names.begin(), names.end());
  return BashArray(array, words);
}

std::string OptionLines(const std::vector<OptionText>& options) {
  std::string out = "\nOPTIONS:\n";
  for (const OptionText& o : options) {
    out += Fitted("  " + Padded(OptionHead(o), 17) + std::string(o.Text));
  }
  return out;
}

std::string ExitStatusLines(std::string_view noneFound) {
  std::string out = "\nExit status:\n";
  for (const ExitStatus& e : ExitStatuses) {
    out += Fitted("  " + Padded(std::string(e.Status), 17) + std::string(e.Text));
    if (e.Status == "0" && !noneFound.empty()) {
      out += Fitted("  " + Padded("1", 17) + std::string(noneFound) +
                    ": one line on standard error, nothing on standard output");
    }
  }
  return out;
}

std::string UsageOf(const CommandHelp& help) {
  return std::string(help.Head) + OptionLines(help.Options()) + "\n" + std::string(help.Tail) +
         ExitStatusLines(help.NoneFound);
}

// The options of each chord command, for its own completion.
struct CommandOptions {
  std::string_view Command;
  std::vector<OptionText> (*Options)();
};
constexpr std::array<CommandOptions, 4> ChordCommandOptions = {{
    {"shapes", ShapesOptionTexts},
    {"name", NameOptionTexts},
    {"chords", ChordsOptionTexts},
    {"sheet", SheetOptionTexts},
}};

// What the completion offers for a value, as its bash word: '' for anything,
// 'count 1 24', 'words a4 letter', or the name of a list.
std::string BashValues(const OptionValues& values) {
  switch (values.Kind) {
    case ValueKind::Any:
      break;
    case ValueKind::Count:
      return BashWord("count " + std::to_string(values.Low) + " " + std::to_string(values.High));
    case ValueKind::Words:
      return BashWord("words " + std::string(values.Words));
    case ValueKind::Notes:
      return "notes";
    case ValueKind::Chords:
      return "chords";
    case ValueKind::Tunings:
      return "tunings";
  }
  return "''";
}

// A command's options that take a value, each with what it offers for it.
std::string BashValueArray(std::string_view command, const std::vector<OptionText>& options) {
  std::vector<std::string> entries;
  for (const OptionText& o : options) {
    if (!o.Value.empty())
      entries.push_back("[" + std::string(o.Name) + "]=" + BashValues(o.Values));
  }
  return BashArray("declare -gA _korvu_" + std::string(command) + "_values", entries);
}

}  // namespace

std::string PrintUsage() {
  std::string out(UsageHead);
  out += OptionLines(PrintOptionTexts());
  out += "\nScale types: the word, the name, the degrees and further short forms\n";
  out += UsageTypes(ScaleVocabulary);
  out += "\nChord types: the word, the name, the degrees and further short forms\n";
  out += UsageTypes(ChordVocabulary);
  out += "\nTunings for --tuning, the lowest string first:\n";
  for (const NamedTuning& tuning : NamedTunings) {
    out += Fitted("  " + Padded(std::string(tuning.Name), 17) + TuningText(tuning));
  }
  return out + std::string(UsageTail) + ExitStatusLines({});
}

std::string ShapesUsage() {
  return UsageOf(ShapesHelp);
}

std::string NameUsage() {
  return UsageOf(NameHelp);
}

std::string ChordsUsage() {
  return UsageOf(ChordsHelp);
}

std::string SheetUsage() {
  return UsageOf(SheetHelp);
}

std::string ManPageLists() {
  std::string out = ".SS Scale types\n";
  out += ManTypes(ScaleVocabulary);
  out += ".SS Chord types\n";
  out += ManTypes(ChordVocabulary);
  out += ".SS Tunings\n";
  for (const NamedTuning& tuning : NamedTunings) {
    out += ".TP\n.B " + Roff(tuning.Name) + "\n" + Roff(TuningText(tuning)) + "\n";
  }
  out += ".SS Options\n";
  for (const OptionText& o : PrintOptionTexts()) {
    out += ".TP\n.B " + Roff(OptionHead(o)) + "\n" + Roff(o.Text) + "\n";
  }
  return out;
}

std::string MarkdownLists() {
  std::string out = "Scale types:\n\n" + MarkdownTypes(ScaleVocabulary);
  out += "\nChord types:\n\n" + MarkdownTypes(ChordVocabulary);
  out += "\nTunings (`--tuning NAME`, the lowest string first):\n\n| name | strings |\n|---|---|\n";
  for (const NamedTuning& tuning : NamedTunings) {
    out += "| `" + std::string(tuning.Name) + "` | " + TuningText(tuning) + " |\n";
  }
  out += "\nOptions:\n\n| option | what it does |\n|---|---|\n";
  for (const OptionText& o : PrintOptionTexts()) {
    out += "| `" + OptionHead(o) + "` | " + Cell(o.Text) + " |\n";
  }
  return out;
}

std::string BashWordLists() {
  std::vector<std::string> views, options, tunings, symbols;
  for (const std::string_view view : PrintViewWords()) views.emplace_back(view);
  for (const OptionText& o : PrintOptionTexts()) options.emplace_back(o.Name);
  for (const NamedTuning& tuning : NamedTunings) tunings.emplace_back(tuning.Name);
  for (const VocabularyType& type : ChordVocabulary) symbols.push_back(BashWord(type.Symbol));
  std::string out =
      "# The words of each view, as korvu print takes them: types whatever their\n"
      "# case, as the program takes them; a label with blanks is one candidate.\n" +
      BashArray("_korvu_views", views) + BashArray("_korvu_options", options) +
      BashArray("_korvu_tunings", tunings) + BashTypes("_korvu_scale_types", ScaleVocabulary) +
      BashTypes("_korvu_chord_types", ChordVocabulary) +
      "# What follows the root in a chord symbol, a type each.\n" +
      BashArray("_korvu_chord_symbols", symbols) + "# The chord commands' options.\n";
  for (const CommandOptions& command : ChordCommandOptions) {
    std::vector<std::string> names;
    for (const OptionText& o : command.Options()) names.emplace_back(o.Name);
    out += BashArray("_korvu_" + std::string(command.Command) + "_options", names);
  }
  out +=
      "# What each command's options take as their values: a count from one number\n"
      "# to another, the words given, or a list above ('' for anything).\n" +
      BashValueArray("print", PrintOptionTexts());
  for (const CommandOptions& command : ChordCommandOptions) {
    out += BashValueArray(command.Command, command.Options());
  }
  return out;
}

}  // namespace korvu
