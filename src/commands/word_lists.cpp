/*
 * Writes the program's vocabulary in three notations, roff, Markdown and bash, each as one string.
 * All three walk the same tables of scale types, chord types, tunings and print options, and
 * differ in their layout and in the helper that escapes a word: Roff, Cell or BashWord. The bash
 * form adds the views, the chord symbols and, for each chord command in a table here, its options
 * and the values they take. Nothing is kept between calls, so they can be made in any order. The
 * names of the bash arrays are what the completion script refers to, so they must change together.
 */
#include "commands/word_lists.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "commands/chords_command.h"
#include "commands/command_help.h"
#include "commands/name_command.h"
#include "commands/print_command.h"
#include "commands/shapes_command.h"
#include "commands/sheet_command.h"
#include "theory/vocabulary.h"
#include "theory/words.h"

namespace korvu {

namespace {

// roff escapes for a word of the lists: a leading dot or quote, the minus, the
// backslash and the letters beyond ASCII, the o with a stroke and the degree sign.
std::string Roff(std::string_view text) {
  struct Glyph {
    std::string_view Utf8;
    std::string_view Roff;
  };
  // Matched as UTF-8 byte sequences. Other bytes beyond ASCII pass through unchanged, so another
  // such letter needs a row here.
  constexpr std::array<Glyph, 2> Glyphs = {{{"\xc3\xb8", "\\(/o"}, {"\xc2\xb0", "\\(de"}}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // substr stops at the end of the text, so a sequence cut short there fails to match and
    // nothing is read beyond it.
    const auto* glyph = std::find_if(Glyphs.begin(), Glyphs.end(), [&](const Glyph& g) {
      return text.substr(i, g.Utf8.size()) == g.Utf8;
    });
    if (glyph != Glyphs.end()) {
      out += glyph->Roff;
      // The loop's own step covers the last byte: for a glyph of two bytes, i moves on by one here
      // and by one there.
      i += glyph->Utf8.size() - 1;
    } else if (c == '-') {
      // A bare "-" may be set as a hyphen, which cannot be pasted back as an option; "\-" stays a
      // minus.
      out += "\\-";
    } else if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  // A line that begins with a dot or a quote is a request to roff and would vanish from the page;
  // "\&" has no width and prevents that. It is added after the loop so that its own backslash is
  // not escaped.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// One .TP entry a type: roff takes the line after .TP as the tag and what follows as the text.
// Each entry ends in a newline, because the next request has to start a line.
template <std::size_t N>
std::string ManTypes(const std::array<VocabularyType, N>& types) {
  std::string out;
  for (const VocabularyType& type : types) {
    out += ".TP\n.B " + Roff(TypeWord(type)) + "\n" + Roff(type.Name) + ": " +
           Roff(JoinedWords(DegreesOf(type)));
    const std::vector<std::string_view> forms = OtherForms(type);
    if (!forms.empty()) out += "; also " + Roff(JoinedWords(forms, ", "));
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

// A type without other forms still gets its last cell, left empty, so that each row has the four
// columns of the head.
template <std::size_t N>
std::string MarkdownTypes(const std::array<VocabularyType, N>& types) {
  std::string out = "| word | type | degrees | also |\n|---|---|---|---|\n";
  for (const VocabularyType& type : types) {
    out += "| `" + Cell(TypeWord(type)) + "` | " + Cell(type.Name) + " | " +
           Cell(JoinedWords(DegreesOf(type))) + " | " + Cell(JoinedWords(OtherForms(type), ", ")) +
           " |\n";
  }
  return out;
}

// A word for a bash array, single-quoted.
std::string BashWord(std::string_view word) {
  // Bash expands nothing within single quotes but cannot escape a quote there either, so the
  // quoting is closed, an escaped quote added and the quoting opened again: it's becomes
  // 'it'\''s'. An empty word becomes '', which is still one element of an array.
  std::string out = "'";
  for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A bash array, its words wrapped within 80 columns.
std::string BashArray(std::string_view name, const std::vector<std::string>& words) {
  // The words go in as they are, so the caller quotes those that need it. No words give an empty
  // array, "name=()".
  std::string out = std::string(name) + "=(";
  std::size_t column = out.size();
  for (const std::string& word : words) {
    // Counts the blank before the word: at column 70 a word of 9 ends at 80 and stays, one of 10
    // starts a new line. A word is never split, however long. The new line begins with one blank,
    // and the usual one before the word makes the indent two.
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
  // Two types thus come out as the first's word and other forms, the second's word and other
  // forms, then both names.
  words.insert(words.end(), names.begin(), names.end());
  return BashArray(array, words);
}

// The options of each chord command, for its own completion.
struct CommandOptions {
  std::string_view Command;
  // A function rather than a list, so that the table can be constexpr and the options are built
  // only when asked for.
  std::vector<OptionText> (*Options)();
};
// A row here gives a command both its options array and its values array. Command becomes part of
// their names, so it must hold only characters that a bash variable may have. The options of print
// are written separately.
constexpr std::array<CommandOptions, 4> ChordCommandOptions = {{
    {"shapes", ShapesOptionTexts},
    {"name", NameOptionTexts},
    {"chords", ChordsOptionTexts},
    {"sheet", SheetOptionTexts},
}};

// What the completion offers for a value, as its bash word: '' for anything,
// 'count 1 24', 'words a4 letter', or the name of a list.
std::string BashValues(const OptionValues& values) {
  // Count and Words carry blanks and are quoted to stay one word; the names of lists need no
  // quotes.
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
    // Flags are left out, so a key in the array means that the option takes a value, even where
    // the entry is '' for anything. The sheet's columns come out as [--columns]='count 1 4'.
    if (!o.Value.empty())
      entries.push_back("[" + std::string(o.Name) + "]=" + BashValues(o.Values));
  }
  // The keys are option names, which takes an associative array (-A); -g keeps it global when the
  // lists are sourced inside a function, where declare would otherwise make it local.
  return BashArray("declare -gA _korvu_" + std::string(command) + "_values", entries);
}

}  // namespace

// Each piece ends in a newline, so that the .SS or .TP after it starts a line, as roff requires of
// a request.
std::string ManPageLists() {
  std::string out = ".SS Scale types\n";
  out += ManTypes(ScaleVocabulary);
  out += ".SS Chord types\n";
  out += ManTypes(ChordVocabulary);
  out += ".SS Tunings\n";
  for (const NamedTuning& tuning : NamedTunings) {
    out += ".TP\n.B " + Roff(tuning.Name) + "\n" + Roff(JoinedWords(StringsOf(tuning))) + "\n";
  }
  out += ".SS Options\n";
  for (const OptionText& o : PrintOptionTexts()) {
    out += ".TP\n.B " + Roff(OptionHead(o)) + "\n" + Roff(o.Text) + "\n";
  }
  return out;
}

// The blank lines around the headings matter: without one, the text after a table would be read as
// another row of it.
std::string MarkdownLists() {
  std::string out = "Scale types:\n\n" + MarkdownTypes(ScaleVocabulary);
  out += "\nChord types:\n\n" + MarkdownTypes(ChordVocabulary);
  out += "\nTunings (`--tuning NAME`, the lowest string first):\n\n| name | strings |\n|---|---|\n";
  for (const NamedTuning& tuning : NamedTunings) {
    out += "| `" + std::string(tuning.Name) + "` | " + JoinedWords(StringsOf(tuning)) + " |\n";
  }
  out += "\nOptions:\n\n| option | what it does |\n|---|---|\n";
  for (const OptionText& o : PrintOptionTexts()) {
    out += "| `" + OptionHead(o) + "` | " + Cell(o.Text) + " |\n";
  }
  return out;
}

std::string BashWordLists() {
  // Views, option names and tunings go in unquoted and so must be plain words to bash. The symbols
  // are quoted, which lets one be empty or hold characters the shell treats specially.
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
  // A second pass over the same commands, so that the values arrays stand together under their own
  // comment in the output, those of print first.
  for (const CommandOptions& command : ChordCommandOptions) {
    out += BashValueArray(command.Command, command.Options());
  }
  return out;
}

}  // namespace korvu
