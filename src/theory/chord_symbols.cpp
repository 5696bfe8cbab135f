#include "theory/chord_symbols.h"

#include <algorithm>
#include <array>
#include <string>

#include "theory/degrees.h"
#include "theory/vocabulary.h"
#include "theory/words.h"

namespace korvu {

namespace {

constexpr std::size_t LongestRoot = 3;  // a letter and two accidentals: "Ebb", "F##"

// A way players write a type and the vocabulary's word for it.
struct Spelling {
  std::string_view Players;
  std::string_view Ours;
};

// What a type starts with: the minus sign and mi for minor, ma, the triangle
// and the caret for major, h for half-diminished. Cut words, mi and ma, are
// not the start of a word: Cmin7, Cmaj7 are the vocabulary's own.
struct Start {
  std::string_view Players;
  std::string_view Ours;
  bool Cut = false;
};
constexpr std::array<Start, 7> Starts = {{
    {"-", "m"},
    {"mi", "m", true},
    {"ma", "maj", true},
    {"\xce\x94", "maj"},  // the triangle
    {"^", "maj"},
    {"h7", "m7b5"},
    {"h", "m7b5"},
}};

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Anywhere in it: an alteration or an addition in parentheses, the fifth
// raised as +5 or aug after a seventh, the major seventh over a minor third.
constexpr std::array<Spelling, 3> Inside = {{
    {"+5", "#5"},
    {"7aug", "7#5"},
    {"/M7", "Maj7"},
}};

// The players' writing of a type in the vocabulary's words: "-7" -> "m7",
// "\xce\x94" -> "maj7", "7(b9)" -> "7b9", "m/M7" -> "mMaj7".
std::string OurWords(std::string_view typed) {
  std::string type(typed);
  for (const Start& start : Starts) {
    if (!type.starts_with(start.Players)) continue;
    const std::size_t after = start.Players.size();
    if (start.Cut && after < type.size() && IsLetter(type[after])) continue;
    const bool major = start.Ours == "maj";
    type.replace(0, start.Players.size(), start.Ours);
    // The triangle and the caret alone, or before an alteration, are a
    // major seventh: C^, C^#11.
    if (major && !start.Cut && (type.size() == 3 || type[3] < '0' || type[3] > '9')) {
      type.insert(3, "7");
    }
    break;
  }
  // A pair of parentheses around an alteration or an addition.
  for (std::size_t open = type.find('('); open != std::string::npos; open = type.find('(')) {
    const std::size_t close = type.find(')', open);
    if (close == std::string::npos) break;
    type.erase(close, 1);
    type.erase(open, 1);
  }
  for (const Spelling& inside : Inside) {
    for (std::size_t at = type.find(inside.Players); at != std::string::npos;
         at = type.find(inside.Players, at + inside.Ours.size())) {
      type.replace(at, inside.Players.size(), inside.Ours);
    }
  }
  return type;
}

// The type's index as the vocabulary or a player writes it; -1 for none.
int ChordTypeOf(std::string_view typed) {
  const int type = FindChordType(typed);
  return type >= 0 ? type : FindChordType(OurWords(typed));
}

// The root and the type of a symbol without a bass.
std::optional<ChordSymbol> PlainSymbol(std::string_view word) {
  for (std::size_t root = std::min(LongestRoot, word.size()); root >= 1; --root) {
    const std::optional<TypedNote> note = ParseNote(word.substr(0, root));
    if (!note) continue;
    const std::string_view rest = word.substr(root);
    const int type = rest.empty() ? 0 : ChordTypeOf(rest);
    if (type >= 0) return ChordSymbol{*note, type, std::nullopt};
  }
  return std::nullopt;
}

bool IsToneOf(const ChordSymbol& chord, TypedNote note) {
  const auto degrees = DegreesOf(ChordVocabulary[static_cast<std::size_t>(chord.Type)]);
  return std::any_of(degrees.begin(), degrees.end(), [&](std::string_view degree) {
    const int above = ParseDegree(degree).value_or(Degree{}).Semitones;
    return (PitchOf(chord.Root) + above) % 12 == PitchOf(note);
  });
}

// A slash chord's parts: the chord before the last "/" and the note after it.
struct Slash {
  std::string_view Head;
  std::optional<ChordSymbol> Chord;
  std::optional<TypedNote> Bass;
};

Slash SlashOf(std::string_view word) {
  const std::size_t slash = word.rfind('/');
  if (slash == std::string_view::npos) return {};
  const std::string_view head = word.substr(0, slash);
  return {head, PlainSymbol(head), ParseNote(word.substr(slash + 1))};
}

std::string NoChord(std::string_view typed) {
  return QuotedWord(typed) +
         " is no chord: a root and a type, as one symbol (F#m7b5, Gbm7/Fb) or two words (F# "
         "m7b5)";
}

std::string TypeList() {
  std::vector<std::string> words;
  words.reserve(ChordVocabulary.size());
  for (const VocabularyType& type : ChordVocabulary) words.push_back(TypeWord(type));
  return JoinedWords(words, ", ");
}

}  // namespace

std::optional<ChordSymbol> ParseChordSymbol(std::string_view word) {
  if (std::optional<ChordSymbol> chord = PlainSymbol(word)) return chord;
  Slash slash = SlashOf(word);
  if (!slash.Chord || !slash.Bass || !IsToneOf(*slash.Chord, *slash.Bass)) return std::nullopt;
  slash.Chord->Bass = slash.Bass;
  return slash.Chord;
}

std::optional<ChordSymbol> ParseChord(std::span<const std::string_view> words, std::string& error) {
  if (words.empty()) {
    error = "a chord is needed: a root and a type (c 7) or a symbol (Cmaj7)";
    return std::nullopt;
  }
  if (words.size() == 1) {
    std::optional<ChordSymbol> chord = ParseChordSymbol(words[0]);
    const Slash slash = SlashOf(words[0]);
    if (!chord && slash.Chord && slash.Bass) {
      error = QuotedWord(words[0]) + " is no chord: its bass " + NameOf(*slash.Bass) +
              " is no tone of " + PlainText(slash.Head);
    } else if (!chord) {
      error = NoChord(words[0]);
    }
    return chord;
  }
  const std::optional<TypedNote> root = ParseNote(words[0]);
  if (!root) {
    error = NoChord(JoinedWords(words));
    return std::nullopt;
  }
  const std::string typed = JoinedWords(words.subspan(1));
  const int type = ChordTypeOf(typed);
  if (type < 0) {
    error = "unknown chord type " + QuotedWord(typed) + " (types: " + TypeList() +
            ", or a label such as \"Dominant 7th\")";
    return std::nullopt;
  }
  return ChordSymbol{*root, type, std::nullopt};
}

std::string SymbolOf(TypedNote root, int type) {
  return NameOf(root) + std::string(ChordVocabulary[static_cast<std::size_t>(type)].Symbol);
}

}  // namespace korvu
