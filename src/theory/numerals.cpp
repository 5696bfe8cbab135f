#include "theory/numerals.h"

#include <algorithm>
#include <span>

#include "platform/letter_case.h"
#include "theory/vocabulary.h"
#include "theory/words.h"

namespace korvu {

namespace {

constexpr int Octave = 12;
constexpr std::string_view Letters = "CDEFGAB";

constexpr int Modulo(int n, int m) {
  return ((n % m) + m) % m;
}

// Between -6 and 5: how far a number of semitones lies from a degree's.
constexpr int Alteration(int semitones, int natural) {
  return Modulo(semitones - natural + 6, Octave) - 6;
}

// The keys whose numerals count their own degrees, by the vocabulary's names.
constexpr std::array<std::string_view, 4> OwnDegreeKeys = {"Major", "Minor (Natural)",
                                                           "Minor (Harmonic)", "Minor (Melodic)"};

constexpr std::array<std::string_view, ScaleSteps> Romans = {"I", "II", "III", "IV",
                                                             "V", "VI", "VII"};

// The marks a numeral writes for a type otherwise than its symbol: its case,
// and whether a Nashville number writes the mark too (7° and 5+, not 1(maj7)).
struct NumeralMark {
  std::string_view Symbol;
  bool Minor;
  std::string_view Mark;
  bool Nashville;
};
constexpr std::array<NumeralMark, 8> Marks = {{
    {"dim", true, "\xc2\xb0", true},
    {"dim7", true,
     "\xc2\xb0"
     "7",
     true},
    {"m7b5", true,
     "\xc3\xb8"
     "7",
     true},
    {"mMaj7", true, "(maj7)", false},
    {"dimMaj7", true, "\xc2\xb0(maj7)", false},
    {"aug", false, "+", true},
    {"aug7", false, "+7", true},
    {"maj7#5", false, "+maj7", false},
}};

int TypeOfSymbol(std::string_view symbol) {
  for (std::size_t t = 0; t < ChordVocabulary.size(); ++t) {
    if (ChordVocabulary[t].Symbol == symbol) return static_cast<int>(t);
  }
  return -1;
}

const NumeralMark* MarkOf(int type) {
  const std::string_view symbol = ChordVocabulary[static_cast<std::size_t>(type)].Symbol;
  const auto* mark = std::find_if(Marks.begin(), Marks.end(),
                                  [&](const NumeralMark& m) { return m.Symbol == symbol; });
  return mark == Marks.end() ? nullptr : mark;
}

bool IsMinorSymbol(std::string_view symbol) {
  return symbol.starts_with('m') && !symbol.starts_with("maj");
}

// The accidentals at the start of a word and how far they move it: "b", "bb",
// "#" or "##"; 0 and nothing taken where none stands.
int TakeAccidentals(std::string_view& word) {
  for (const char sign : {'b', '#'}) {
    // A word of signs alone ("b", "##") is all sign: npos counts its length.
    const std::size_t run = std::min(word.find_first_not_of(sign), word.size());
    const std::size_t count = std::min<std::size_t>(run, 2);
    if (count == 0) continue;
    word.remove_prefix(count);
    return sign == 'b' ? -static_cast<int>(count) : static_cast<int>(count);
  }
  return 0;
}

bool IsDigitStep(char c) {
  return c >= '1' && c <= '0' + ScaleSteps;
}

// The degree `step` (0 to 6) of the count, moved by `alter`, above `from`.
Degree StepAbove(Degree from, const StepSemitones& steps, int step, int alter) {
  return {Modulo(from.Semitones + steps[static_cast<std::size_t>(step)] + alter, Octave),
          (from.Steps + step) % ScaleSteps};
}

// The roman numeral at the start of a word, the longest first (VII before
// VI before V): its step, 0 to 6, and whether it is in small letters.
struct Roman {
  int Step = -1;
  bool Minor = false;
  std::size_t Length = 0;
};
Roman RomanAt(std::string_view word) {
  Roman best;
  for (std::size_t i = 0; i < Romans.size(); ++i) {
    const std::string_view upper = Romans[i];
    const std::string lower = LowerCased(upper);
    for (const bool minor : {false, true}) {
      const std::string_view form = minor ? std::string_view(lower) : upper;
      if (word.starts_with(form) && form.size() > best.Length) {
        best = {static_cast<int>(i), minor, form.size()};
      }
    }
  }
  return best;
}

bool StartsRoman(std::string_view word) {
  return !word.empty() &&
         (platform::UpperCase(word[0]) == 'I' || platform::UpperCase(word[0]) == 'V');
}

// A numeral's mark as a type: none a major or minor triad by the case, the
// marks above, else a chord symbol's type (the m from the small letters).
int TypeOfMark(std::string_view mark, bool minor) {
  if (mark.empty()) return minor ? TypeOfSymbol("m") : 0;
  for (const NumeralMark& m : Marks) {
    if (m.Minor == minor && m.Mark == mark) return TypeOfSymbol(m.Symbol);
  }
  const bool diminished =
      mark.starts_with("\xc2\xb0") || mark.starts_with("\xc3\xb8") || mark.starts_with('o');
  return FindChordType(minor && !diminished ? "m" + std::string(mark) : std::string(mark));
}

// A Nashville number's mark: a chord symbol's type, "-" for its m.
int TypeOfNashvilleMark(std::string_view mark) {
  if (mark.empty()) return 0;
  std::string typed(mark);
  if (typed.starts_with('-')) typed.replace(0, 1, "m");
  return FindChordType(typed);
}

// A mark and what stands after its slash: the whole text when it is a mark
// ("6/9"), else the text up to the last slash that ends one ("7" of "V7/V",
// "6/9" of "I6/9/3").
struct Marked {
  std::string_view Mark;
  std::optional<std::string_view> After;
  int Type = -1;
};
template <typename TypeOf>
Marked SplitMark(std::string_view text, TypeOf typeOf) {
  if (const int type = typeOf(text); type >= 0) return {text, std::nullopt, type};
  for (std::size_t slash = text.rfind('/'); slash != std::string_view::npos;
       slash = slash == 0 ? std::string_view::npos : text.rfind('/', slash - 1)) {
    if (const int type = typeOf(text.substr(0, slash)); type >= 0) {
      return {text.substr(0, slash), text.substr(slash + 1), type};
    }
  }
  return {text.substr(0, text.find('/')), std::nullopt, -1};
}

std::string NoNumeral(std::string_view word) {
  return QuotedWord(word) +
         " is no numeral: I to VII in capitals for a major chord, in small letters for a minor "
         "one, perhaps after b or # and before a mark (bVII, iv, ii7, V7/V, I/3)";
}

std::string NoMark(std::string_view word, std::string_view mark) {
  return QuotedWord(word) + " names no chord of the key: " + QuotedWord(mark) +
         " is no chord type (7, maj7, m7b5, sus4 and the types of korvu print)";
}

bool IsToneOf(const KeyDegreeChord& chord, Degree bass) {
  const auto degrees = DegreesOf(ChordVocabulary[static_cast<std::size_t>(chord.Type)]);
  return std::any_of(degrees.begin(), degrees.end(), [&](std::string_view degree) {
    const int above = ParseDegree(degree).value_or(Degree{}).Semitones;
    return Modulo(chord.Root.Semitones + above, Octave) == bass.Semitones;
  });
}

// A note a degree names above the tonic, by its letter where that takes two
// accidentals at most, else by its pitch in flats.
TypedNote SpelledAbove(TypedNote tonic, Degree degree) {
  if (const std::optional<TypedNote> note = SpellDegree(tonic, degree)) return *note;
  return NoteOfPitch(PitchOf(tonic) + degree.Semitones, true);
}

// A slash's bass: after the chord is read, a degree of the count that must
// be one of its tones.
bool TakeBass(KeyDegreeChord& chord, std::string_view word, std::string_view bass,
              const NumeralKey& key, std::string& error) {
  const int alter = TakeAccidentals(bass);
  if (bass.size() != 1 || !IsDigitStep(bass[0])) {
    error = NoNumeral(word);
    return false;
  }
  const Degree degree = StepAbove({}, key.Steps, bass[0] - '1', alter);
  if (!IsToneOf(chord, degree)) {
    const ChordSymbol symbol = SymbolIn(key.Tonic, chord);
    error = QuotedWord(word) + " is no chord: its bass " + NameOf(SpelledAbove(key.Tonic, degree)) +
            " is no tone of " + NameOf(symbol.Root) +
            std::string(ChordVocabulary[static_cast<std::size_t>(chord.Type)].Symbol);
    return false;
  }
  chord.Bass = degree;
  return true;
}

std::string TypeMarkOf(int type, bool nashville, bool& minor) {
  const std::string_view symbol = ChordVocabulary[static_cast<std::size_t>(type)].Symbol;
  const NumeralMark* mark = MarkOf(type);
  if (mark != nullptr && (!nashville || mark->Nashville)) {
    minor = mark->Minor;
    return std::string(mark->Mark);
  }
  minor = IsMinorSymbol(symbol);
  if (nashville || !minor) return std::string(symbol);
  return std::string(symbol.substr(1));
}

// A degree as the count writes it: its accidentals and its number, 1 to 7.
std::string DegreeText(Degree degree, const StepSemitones& steps) {
  const int alter = Alteration(degree.Semitones, steps[static_cast<std::size_t>(degree.Steps)]);
  return AccidentalText(alter) + std::to_string(degree.Steps + 1);
}

}  // namespace

StepSemitones NumeralSteps(int scaleType) {
  const VocabularyType& type = ScaleVocabulary[static_cast<std::size_t>(scaleType)];
  const auto degrees = DegreesOf(type);
  const bool own =
      degrees.size() == static_cast<std::size_t>(ScaleSteps) &&
      std::find(OwnDegreeKeys.begin(), OwnDegreeKeys.end(), type.Name) != OwnDegreeKeys.end();
  if (!own) return MajorSteps;
  StepSemitones steps{};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i] = ParseDegree(degrees[i]).value_or(Degree{}).Semitones;
  }
  return steps;
}

std::string AccidentalText(int alter) {
  return std::string(static_cast<std::size_t>(alter < 0 ? -alter : alter), alter < 0 ? 'b' : '#');
}

std::optional<KeyDegreeChord> ParseNumeral(std::string_view word, const NumeralKey& key,
                                           std::string& error) {
  std::string_view rest = word;
  const int alter = TakeAccidentals(rest);
  const Roman roman = RomanAt(rest);
  if (roman.Step < 0) {
    error = NoNumeral(word);
    return std::nullopt;
  }
  rest.remove_prefix(roman.Length);
  const Marked marked =
      SplitMark(rest, [&](std::string_view mark) { return TypeOfMark(mark, roman.Minor); });
  if (StartsRoman(marked.Mark)) {
    error = NoNumeral(word);
    return std::nullopt;
  }
  if (marked.Type < 0) {
    error = NoMark(word, marked.Mark);
    return std::nullopt;
  }
  KeyDegreeChord chord{StepAbove({}, key.Steps, roman.Step, alter), marked.Type, std::nullopt};
  if (!marked.After) return chord;
  std::string_view plain = *marked.After;
  TakeAccidentals(plain);
  if (!StartsRoman(plain)) {
    if (!TakeBass(chord, word, *marked.After, key, error)) return std::nullopt;
    return chord;
  }
  // A secondary chord: its degree counted on the major scale of the root it leads to.
  std::string ignored;
  const std::optional<KeyDegreeChord> target = ParseNumeral(*marked.After, key, ignored);
  if (!target || target->Bass) {
    error = NoNumeral(word);
    return std::nullopt;
  }
  chord.Root = StepAbove(target->Root, MajorSteps, roman.Step, alter);
  return chord;
}

std::optional<KeyDegreeChord> ParseNashville(std::string_view word, const NumeralKey& key,
                                             std::string& error) {
  std::string_view rest = word;
  const int alter = TakeAccidentals(rest);
  if (rest.empty() || !IsDigitStep(rest[0])) {
    error = QuotedWord(word) +
            " is no Nashville number: a degree 1 to 7 of the major scale, perhaps after b or "
            "#, then a chord type (1, 2m7, b7, 57, 5/7)";
    return std::nullopt;
  }
  const int step = rest[0] - '1';
  rest.remove_prefix(1);
  const Marked marked = SplitMark(rest, TypeOfNashvilleMark);
  if (marked.Type < 0) {
    error = NoMark(word, marked.Mark);
    return std::nullopt;
  }
  KeyDegreeChord chord{StepAbove({}, MajorSteps, step, alter), marked.Type, std::nullopt};
  if (!marked.After) return chord;
  const NumeralKey major{key.Tonic, MajorSteps};
  if (!TakeBass(chord, word, *marked.After, major, error)) return std::nullopt;
  return chord;
}

ChordWord KindOfChordWord(std::string_view word) {
  std::string_view rest = word;
  TakeAccidentals(rest);
  if (!rest.empty() && IsDigitStep(rest[0])) return ChordWord::Nashville;
  return StartsRoman(rest) ? ChordWord::Numeral : ChordWord::Symbol;
}

bool ReadsAsSymbol(std::string_view word) {
  return ParseChordSymbol(word).has_value();
}

std::string NumeralOf(const KeyDegreeChord& chord, const StepSemitones& steps) {
  bool minor = false;
  const std::string mark = TypeMarkOf(chord.Type, false, minor);
  const int alter =
      Alteration(chord.Root.Semitones, steps[static_cast<std::size_t>(chord.Root.Steps)]);
  const std::string_view roman = Romans[static_cast<std::size_t>(chord.Root.Steps)];
  std::string text = AccidentalText(alter) + (minor ? LowerCased(roman) : std::string(roman));
  text += mark;
  if (chord.Bass) text += "/" + DegreeText(*chord.Bass, steps);
  return text;
}

std::string NashvilleOf(const KeyDegreeChord& chord) {
  bool minor = false;
  std::string text = DegreeText(chord.Root, MajorSteps) + TypeMarkOf(chord.Type, true, minor);
  if (chord.Bass) text += "/" + DegreeText(*chord.Bass, MajorSteps);
  return text;
}

KeyDegreeChord DegreeChordOf(TypedNote tonic, const ChordSymbol& symbol) {
  const auto above = [&](TypedNote note) {
    const int letters =
        static_cast<int>(Letters.find(note.Letter)) - static_cast<int>(Letters.find(tonic.Letter));
    return Degree{Modulo(PitchOf(note) - PitchOf(tonic), Octave), Modulo(letters, ScaleSteps)};
  };
  KeyDegreeChord chord{above(symbol.Root), symbol.Type, std::nullopt};
  if (symbol.Bass) chord.Bass = above(*symbol.Bass);
  return chord;
}

ChordSymbol SymbolIn(TypedNote tonic, const KeyDegreeChord& chord) {
  ChordSymbol symbol{SpelledAbove(tonic, chord.Root), chord.Type, std::nullopt};
  if (chord.Bass) symbol.Bass = SpelledAbove(tonic, *chord.Bass);
  return symbol;
}

}  // namespace korvu
