#include "print/print_command.h"

#include <algorithm>
#include <vector>

#include "chords/chord.h"
#include "fretboard/neck.h"
#include "fretboard/note_entry.h"
#include "fretboard/notes.h"
#include "fretboard/report_layout.h"
#include "print/neck_svg.h"
#include "scales/notes_menu.h"
#include "scales/scale.h"

namespace korvu {

namespace {

using Words = std::vector<std::string_view>;

constexpr int MaxIndent = 24;
constexpr int MaxFreeNotes = 12;
constexpr std::string_view Blanks = " \t";

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// What was typed, for a message: a byte that a terminal could act on is shown
// as \xNN instead.
std::string Quoted(std::string_view text) {
  constexpr std::string_view Hex = "0123456789abcdef";
  std::string out = "'";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= ' ' && byte <= '~') {
      out += c;
    } else {
      out += "\\x";
      out += Hex[byte / 16];
      out += Hex[byte % 16];
    }
  }
  return out + "'";
}

Words SplitAtBlanks(std::string_view text) {
  Words words;
  for (std::size_t at = text.find_first_not_of(Blanks); at != std::string_view::npos;
       at = text.find_first_not_of(Blanks, at)) {
    const std::size_t end = std::min(text.find_first_of(Blanks, at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// A letter A to G in either case, then nothing, "#" or "b" (either case), in
// flat spelling; false when the word is no note name.
bool ParseNoteName(std::string_view word, NoteName& name) {
  if (word.empty() || word.size() > 2) return false;
  const char letter = Upper(word[0]);
  if (letter < 'A' || letter > 'G') return false;
  const char typed = word.size() == 2 ? word[1] : ' ';
  const char accidental = typed == 'B' ? 'b' : typed;
  if (accidental != ' ' && accidental != '#' && accidental != 'b') return false;
  name = std::string_view(&letter, 1);
  name.Append(accidental);
  State flats;
  flats.SharpTable = SharpTableText;
  flats.FlatTable = FlatTableText;
  flats.UseFlats = true;
  NormaliseNoteName(flats, name);
  return true;
}

std::string NotANote(std::string_view word) {
  return Quoted(word) + " is not a note name (a letter A to G, then # or b)";
}

// The index of the type whose label, menu text or short form the words are,
// whatever their case; -1 for none.
int FindType(std::span<const NoteSetType> types, std::string_view words) {
  const std::string typed = Lower(words);
  for (std::size_t i = 0; i < types.size(); ++i) {
    const auto& forms = types[i].ShortForms;
    if (typed == Lower(types[i].Label) || typed == Lower(types[i].MenuText) ||
        std::find(forms.begin(), forms.end(), typed) != forms.end()) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::string ShortFormList(std::span<const NoteSetType> types) {
  std::string list;
  for (const NoteSetType& type : types) {
    if (!list.empty()) list += ", ";
    list += type.ShortForms[0];
  }
  return list;
}

std::string Joined(std::span<const std::string_view> words) {
  std::string out;
  for (const std::string_view word : words) {
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out;
}

// Parsing goes through one of these; the first error found is the answer.
struct Parse {
  PrintRequest Request;
  std::string Error;
  bool Failed() const { return !Error.empty(); }
};

bool ParseIndent(Parse& p, std::string_view value) {
  const bool digits = !value.empty() && value.size() <= 2 &&
                      value.find_first_not_of("0123456789") == std::string_view::npos;
  const int n = digits ? std::stoi(std::string(value)) : -1;
  if (n < 0 || n > MaxIndent) {
    p.Error = "--indent takes a number of blanks from 0 to 24, not " + Quoted(value);
    return false;
  }
  p.Request.Indent = n;
  return true;
}

bool ParseTuning(Parse& p, std::string_view value) {
  const Words names = SplitAtBlanks(value);
  if (names.size() != p.Request.Tuning.size()) {
    p.Error = "--tuning takes six note names, string 6 first, such as \"E A D G B E\", not " +
              Quoted(value);
    return false;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!ParseNoteName(names[i], p.Request.Tuning[i])) {
      p.Error = "--tuning: " + NotANote(names[i]);
      return false;
    }
  }
  p.Request.HasTuning = true;
  return true;
}

bool SetSpelling(Parse& p, PrintSpelling spelling) {
  if (p.Request.Spelling != PrintSpelling::Saved) {
    p.Error = "--sharps and --flats both give the spelling; choose one";
    return false;
  }
  p.Request.Spelling = spelling;
  return true;
}

bool TakeSharps(Parse& p, std::string_view /*value*/) {
  return SetSpelling(p, PrintSpelling::Sharps);
}
bool TakeFlats(Parse& p, std::string_view /*value*/) {
  return SetSpelling(p, PrintSpelling::Flats);
}
bool TakeLeftHand(Parse& p, std::string_view /*value*/) {
  p.Request.LeftHand = true;
  return true;
}
bool TakeSvg(Parse& p, std::string_view /*value*/) {
  p.Request.Svg = true;
  return true;
}
bool TakeDegrees(Parse& p, std::string_view /*value*/) {
  p.Request.Degrees = true;
  return true;
}

struct PrintOption {
  std::string_view Name;
  bool TakesValue;
  bool (*Apply)(Parse&, std::string_view value);
};

constexpr std::array<PrintOption, 7> PrintOptions = {{
    {"--tuning", true, ParseTuning},
    {"--left-hand", false, TakeLeftHand},
    {"--sharps", false, TakeSharps},
    {"--flats", false, TakeFlats},
    {"--indent", true, ParseIndent},
    {"--svg", false, TakeSvg},
    {"--degrees", false, TakeDegrees},
}};

std::string OptionList() {
  std::string list;
  for (const PrintOption& option : PrintOptions) {
    if (!list.empty()) list += ", ";
    list += option.Name;
  }
  return list;
}

// Options may stand anywhere after "print"; a value follows its option as the
// next argument or after "=". Everything else is a word of the view.
bool TakeOptions(Parse& p, std::span<const std::string_view> args, Words& words) {
  std::array<bool, PrintOptions.size()> seen{};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const auto option = std::find_if(PrintOptions.begin(), PrintOptions.end(),
                                     [&](const PrintOption& o) { return o.Name == name; });
    if (option == PrintOptions.end()) {
      p.Error = "unknown option " + Quoted(name) + " (options: " + OptionList() + ")";
      return false;
    }
    bool& given = seen[static_cast<std::size_t>(option - PrintOptions.begin())];
    if (given) {
      p.Error = std::string(name) + " is given twice";
      return false;
    }
    given = true;
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!option->TakesValue) {
        p.Error = std::string(name) + " takes no value";
        return false;
      }
      value = arg.substr(equals + 1);
    } else if (option->TakesValue) {
      if (i + 1 == args.size()) {
        p.Error = std::string(name) + " needs a value";
        return false;
      }
      value = args[++i];
    }
    if (!option->Apply(p, value)) return false;
  }
  return true;
}

// The key or the chord a view shows; none for the others.
const NoteSetKind* NoteSetOf(PrintView view) {
  if (view == PrintView::Key) return &KeyKind;
  if (view == PrintView::Chord) return &ChordKind;
  return nullptr;
}

bool ParseKeyOrChord(Parse& p, std::span<const std::string_view> words) {
  const bool key = p.Request.View == PrintView::Key;
  if (words.empty()) {
    p.Error = std::string(key ? "key needs a tonic" : "chord needs a root") +
              ", a note name such as C, F# or Bb";
    return false;
  }
  if (!ParseNoteName(words[0], p.Request.Tonic)) {
    p.Error = std::string(key ? "tonic " : "root ") + NotANote(words[0]);
    return false;
  }
  if (words.size() == 1) return true;
  const std::string type = Joined(words.subspan(1));
  const std::span<const NoteSetType> types = NoteSetOf(p.Request.View)->Types;
  p.Request.Type = FindType(types, type);
  if (p.Request.Type >= 0) return true;
  p.Error = std::string(key ? "unknown scale type " : "unknown chord type ") + Quoted(type) +
            " (types: " + ShortFormList(types) + ", or a label such as " +
            (key ? "\"Minor (Harmonic)\")" : "\"Dominant 7th\")");
  return false;
}

bool ParseNotes(Parse& p, std::span<const std::string_view> words) {
  Words names;
  for (const std::string_view word : words) {
    for (const std::string_view name : SplitAtBlanks(word)) names.push_back(name);
  }
  if (names.empty()) {
    p.Error = "notes needs at least one note name, such as C E G";
    return false;
  }
  if (names.size() > MaxFreeNotes) {
    p.Error = "notes takes at most twelve note names, not " + std::to_string(names.size());
    return false;
  }
  for (const std::string_view word : names) {
    NoteName name;
    if (!ParseNoteName(word, name)) {
      p.Error = "notes: " + NotANote(word);
      return false;
    }
    if (p.Request.Notes.Pos(name) != 0) {
      p.Error = "notes: " + Quoted(word) + " is a note given already";
      return false;
    }
    p.Request.Notes.Append(name);
  }
  return true;
}

struct ViewWord {
  std::string_view Word;
  PrintView View;
  bool (*Parse)(Parse&, std::span<const std::string_view> words);
};

// The main menu's labels of the views.
constexpr std::array<ViewWord, 3> ViewWords = {{
    {"key", PrintView::Key, ParseKeyOrChord},
    {"chord", PrintView::Chord, ParseKeyOrChord},
    {"notes", PrintView::Notes, ParseNotes},
}};

bool ParseView(Parse& p, std::span<const std::string_view> words) {
  if (words.empty()) return true;
  const std::string typed = Lower(words[0]);
  for (const ViewWord& view : ViewWords) {
    if (typed != view.Word) continue;
    p.Request.View = view.View;
    return view.Parse(p, words.subspan(1));
  }
  p.Error = "unknown view " + Quoted(words[0]) +
            " (views: key, chord, notes; none for the chromatic scale)";
  return false;
}

// What the options and the view ask for together.
bool CheckCombination(Parse& p) {
  const PrintRequest& r = p.Request;
  if (r.LeftHand && r.HasTuning) {
    p.Error = "--tuning and --left-hand both give the tuning; choose one";
  } else if (r.Degrees && !r.Svg) {
    p.Error = "--degrees labels the picture: it needs --svg";
  } else if (r.Degrees && r.View != PrintView::Key && r.View != PrintView::Chord) {
    p.Error = "--degrees needs a key or a chord view: they have a tonic or a root";
  } else if (r.Svg && r.Indent != 0) {
    p.Error = "--indent is for the text output, not --svg";
  }
  return !p.Failed();
}

// Builds the free notes one after another, each spelled as the Notes menu spells it.
void SetFreeNotes(State& s, const NoteList& names) {
  s.FreeNotes = "";
  for (int i = 1; i < names.Length(); i += 2) {
    NoteName name(names.Copy(i, 2));
    NormaliseNoteName(s, name);
    s.FreeNotes.Append(name);
  }
}

// A line end of the report is one write of a carriage return and a line feed;
// here it becomes a line feed, and every non-empty line gets the indent.
class PrintedLines final : public platform::TextSink {
 public:
  PrintedLines(std::string& out, int indent) : out_(out), indent_(indent) {}
  void Write(std::string_view bytes) override {
    if (bytes == "\r\n") {
      out_ += '\n';
      lineStart_ = true;
      return;
    }
    if (bytes.empty()) return;
    if (lineStart_) out_.append(static_cast<std::size_t>(indent_), ' ');
    lineStart_ = false;
    out_ += bytes;
  }
  // The chart is the command's whole output, written out at once when the
  // command has succeeded.
  void EndReport() override {}

 private:
  std::string& out_;
  int indent_;
  bool lineStart_ = true;
};

// The set of the request's tonic or root and type, spelled as the chart is.
void ComposeNoteSet(State& s, const NoteSetKind& kind, const PrintRequest& r) {
  NoteName& note = s.*kind.Note;
  note = r.Tonic;
  NormaliseNoteName(s, note);
  s.*kind.Label = kind.Types[static_cast<std::size_t>(r.Type)].Label;
  kind.Build(s);
  BuildNeck(s, s.ViewNotes);
}

// The builders leave the set's cells in ViewNotes; degrees name the type's
// own cells only.
NeckMarks MarksOf(const State& s, const PrintRequest& r) {
  const NoteSetKind* kind = NoteSetOf(r.View);
  if (kind == nullptr) return {};
  NeckMarks marks{s.*kind->Note, s.ViewNotes, {}};
  if (r.Degrees) {
    const NoteSetType& type = kind->Types[static_cast<std::size_t>(r.Type)];
    marks.Degrees = std::span(type.Degrees).first(static_cast<std::size_t>(type.CellCount));
  }
  return marks;
}

}  // namespace

ParsedPrint ParsePrintCommand(std::span<const std::string_view> args) {
  Parse p;
  Words words;
  if (TakeOptions(p, args, words) && ParseView(p, words)) {
    CheckCombination(p);
  }
  if (p.Failed()) return {false, {}, "korvu print: " + p.Error};
  return {true, p.Request, {}};
}

void ComposeChart(State& s, const PrintRequest& r) {
  if (r.Spelling != PrintSpelling::Saved && s.UseFlats != (r.Spelling == PrintSpelling::Flats)) {
    ToggleSpelling(s);
  }
  if (r.LeftHand) SetLeftHandTuning(s);
  if (r.HasTuning) {
    for (int string = 6; string >= 1; --string) {
      s.Tuning[string] = r.Tuning[static_cast<std::size_t>(6 - string)];
      NormaliseNoteName(s, s.Tuning[string]);
    }
  }
  SetChromaticView(s);
  switch (r.View) {
    case PrintView::Chromatic:
      break;
    case PrintView::Key:
    case PrintView::Chord:
      ComposeNoteSet(s, *NoteSetOf(r.View), r);
      break;
    case PrintView::Notes:
      SetFreeNotes(s, r.Notes);
      SetFreeNotesView(s);
      BuildNeck(s, s.FreeNotes);
      break;
  }
}

std::string PrintedChart(const State& s, const PrintRequest& r) {
  if (r.Svg) return NeckSvg(s, MarksOf(s, r));
  std::string text;
  PrintedLines lines(text, r.Indent);
  WriteDiskReport(s, lines);
  lines.EndReport();
  return text;
}

PrintOutcome RunPrintCommand(std::span<const std::string_view> args,
                             const std::function<void(State&)>& startUp) {
  const ParsedPrint parsed = ParsePrintCommand(args);
  if (!parsed.Ok) return {2, {}, parsed.Error + "\n"};
  State s;
  startUp(s);
  ComposeChart(s, parsed.Request);
  return {0, PrintedChart(s, parsed.Request), {}};
}

}  // namespace korvu
