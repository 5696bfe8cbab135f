// Roman numerals and Nashville numbers in several keys, read into chords and
// written back, against the chords a player spells for them by hand.
#include "theory/numerals.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/theory_by_hand.h"
#include "theory/key_chords.h"
#include "theory/vocabulary.h"

namespace korvu::test {
namespace {

// The tonic must be spelled so that ParseNote accepts it: a failed parse is replaced by a default
// TypedNote and not reported here. The scale name is looked up and turned into the steps that
// numerals are counted against.
NumeralKey KeyOf(std::string_view tonic, std::string_view scale) {
  return {ParseNote(tonic).value_or(TypedNote{}), NumeralSteps(FindScaleType(scale))};
}

// Rebuilds the text a player would write, so that a mismatch in root spelling, type or bass shows
// in one comparison. The type is an index into ChordVocabulary and must be in range.
std::string SymbolText(const ChordSymbol& symbol) {
  std::string text = NameOf(symbol.Root) +
                     std::string(ChordVocabulary[static_cast<std::size_t>(symbol.Type)].Symbol);
  if (symbol.Bass) text += "/" + NameOf(*symbol.Bass);
  return text;
}

// The pitch classes of the notes a player spells, and of the chord read.
std::set<int> PitchesByHand(std::string_view notes) {
  // A set drops order and doubling, so a row may list its notes in whatever order reads best.
  std::set<int> pitches;
  std::size_t at = 0;
  while (at < notes.size()) {
    // The last note has no blank after it, so find returns npos and the minimum brings the end
    // back to the length of the text. The next start is then one past the length, which ends the
    // loop.
    const std::size_t end = std::min(notes.find(' ', at), notes.size());
    pitches.insert(PitchByHand(notes.substr(at, end - at)));
    at = end + 1;
  }
  return pitches;
}

// Adds the semitones of each degree to the root and wraps at the octave: for G7 the root is 7 and
// the minor seventh 10, so 17 becomes 5, the pitch of F. A slash bass is left out, which is why
// C/E is listed with the plain notes C E G; the bass is checked through SymbolText instead.
std::set<int> PitchesOfChord(const ChordSymbol& symbol) {
  std::set<int> pitches;
  for (const std::string_view degree :
       DegreesOf(ChordVocabulary[static_cast<std::size_t>(symbol.Type)])) {
    pitches.insert((PitchByHand(NameOf(symbol.Root)) + SemitonesByHand(degree)) % 12);
  }
  return pitches;
}

// One row of a table: a key, a word typed in it, and the chord expected. Notes can be left out of
// a refused row because the check stops before reading them.
struct NumeralCase {
  std::string_view Tonic, Scale, Word;
  std::string_view Symbol;  // empty: refused
  std::string_view Notes = {};
};

// Runs a table through the parsers. An accepted word is checked twice, by its spelled symbol and
// by its pitches, so an error in the vocabulary's tones is caught even where the symbol text
// agrees.
void CheckCases(const std::vector<NumeralCase>& cases) {
  for (const NumeralCase& c : cases) {
    const NumeralKey key = KeyOf(c.Tonic, c.Scale);
    std::string error;
    // The word itself picks the parser. Whatever is not classed as Nashville, including a word
    // classed as a chord symbol, goes to ParseNumeral.
    const std::optional<KeyDegreeChord> chord = KindOfChordWord(c.Word) == ChordWord::Nashville
                                                    ? ParseNashville(c.Word, key, error)
                                                    : ParseNumeral(c.Word, key, error);
    const std::string where =
        std::string(c.Tonic) + " " + std::string(c.Scale) + " " + std::string(c.Word);
    // A refusal must come with a reason: no chord and a filled error text. The continue keeps the
    // empty optional from being dereferenced below.
    if (c.Symbol.empty()) {
      EXPECT_FALSE(chord) << where;
      EXPECT_FALSE(error.empty()) << where;
      continue;
    }
    // A failed ASSERT returns from this function, so the remaining rows of the table are skipped;
    // going on would dereference an empty optional.
    ASSERT_TRUE(chord) << where << ": " << error;
    // The parsed chord is relative to the key; SymbolIn places it on the tonic, which is what
    // turns ii7 into Dm7 in C and Cm7 in Bb.
    const ChordSymbol symbol = SymbolIn(key.Tonic, *chord);
    EXPECT_EQ(SymbolText(symbol), c.Symbol) << where;
    EXPECT_EQ(PitchesOfChord(symbol), PitchesByHand(c.Notes)) << where;
  }
}

// What follows a slash decides its meaning. A numeral makes an applied chord: in C, V7/V takes G
// as a passing tonic and its fifth gives D7. A digit is a bass counted in the key's scale, so V/7
// is G/B and i/3 in A minor is Am/C. In I6/9 the slash belongs to the chord type. Minor keys count
// their own degrees, so VII in A minor is G, but dorian counts against major: bVII in D is C, and
// III is F#.
TEST(Numerals, RomanNumeralsInSeveralKeys) {
  CheckCases({
      {"c", "major", "I", "C", "C E G"},
      {"c", "major", "ii7", "Dm7", "D F A C"},
      {"c", "major", "V7", "G7", "G B D F"},
      {"c", "major", "Imaj7", "Cmaj7", "C E G B"},
      {"c", "major", "vi", "Am", "A C E"},
      {"c", "major", "bVII", "Bb", "Bb D F"},
      {"c", "major", "bIII", "Eb", "Eb G Bb"},
      {"c", "major", "bVI", "Ab", "Ab C Eb"},
      {"c", "major", "iv", "Fm", "F Ab C"},
      {"c", "major", "#iv°", "F#dim", "F# A C"},
      {"c", "major", "viiø7", "Bm7b5", "B D F A"},
      {"c", "major", "vii°7", "Bdim7", "B D F Ab"},
      {"c", "major", "viio7", "Bdim7", "B D F Ab"},
      {"c", "major", "vii°", "Bdim", "B D F"},
      {"c", "major", "V7/V", "D7", "D F# A C"},
      {"c", "major", "V/vi", "E", "E G# B"},
      {"c", "major", "vii°7/V", "F#dim7", "F# A C Eb"},
      {"c", "major", "IV/IV", "Bb", "Bb D F"},
      {"c", "major", "V7/bVII", "F7", "F A C Eb"},
      {"c", "major", "I/3", "C/E", "C E G"},
      {"c", "major", "V/7", "G/B", "G B D"},
      {"c", "major", "V7/4", "G7/F", "G B D F"},
      {"c", "major", "IIm7", "Dm7", "D F A C"},
      {"c", "major", "I6/9", "C6/9", "C E G A D"},
      {"c", "major", "Vsus4", "Gsus4", "G C D"},
      {"c", "major", "V7sus4", "G7sus4", "G C D F"},
      {"c", "major", "V9", "G9", "G B D F A"},
      {"c", "major", "ii9", "Dm9", "D F A C E"},
      {"c", "major", "III+", "Eaug", "E G# B#"},
      {"c", "major", "bII7", "Db7", "Db F Ab Cb"},
      {"bb", "major", "ii7", "Cm7", "C Eb G Bb"},
      {"bb", "major", "V7", "F7", "F A C Eb"},
      {"bb", "major", "Imaj7", "Bbmaj7", "Bb D F A"},
      {"bb", "major", "iii", "Dm", "D F A"},
      {"bb", "major", "bVII", "Ab", "Ab C Eb"},
      {"a", "minor", "i", "Am", "A C E"},
      {"a", "minor", "ii°", "Bdim", "B D F"},
      {"a", "minor", "III", "C", "C E G"},
      {"a", "minor", "iv", "Dm", "D F A"},
      {"a", "minor", "V", "E", "E G# B"},
      {"a", "minor", "VI", "F", "F A C"},
      {"a", "minor", "VII", "G", "G B D"},
      {"a", "minor", "i/3", "Am/C", "A C E"},
      {"f#", "harmonic", "i", "F#m", "F# A C#"},
      {"f#", "harmonic", "iiø7", "G#m7b5", "G# B D F#"},
      {"f#", "harmonic", "III+", "Aaug", "A C# E#"},
      {"f#", "harmonic", "V7", "C#7", "C# E# G# B"},
      {"f#", "harmonic", "VI", "D", "D F# A"},
      {"f#", "harmonic", "vii°7", "E#dim7", "E# G# B D"},
      {"f#", "harmonic", "i(maj7)", "F#mMaj7", "F# A C# E#"},
      {"d", "dorian", "i", "Dm", "D F A"},
      {"d", "dorian", "ii", "Em", "E G B"},
      {"d", "dorian", "bIII", "F", "F A C"},
      {"d", "dorian", "IV", "G", "G B D"},
      {"d", "dorian", "v", "Am", "A C E"},
      {"d", "dorian", "vi°", "Bdim", "B D F"},
      {"d", "dorian", "bVII", "C", "C E G"},
      {"d", "dorian", "III", "F#", "F# A# C#"},
      {"c", "phrygian", "bII", "Db", "Db F Ab"},
      {"c", "mixolydian", "bVII", "Bb", "Bb D F"},
  });
}

// The scale of the key has no say here: in A minor the seventh degree of the scale is written b7
// and gives G, where the Roman numeral is a bare VII. The first digit is the degree and the rest
// the type, so 57 is a seventh chord on 5 and 16/9 is a 6/9 chord on 1.
TEST(Numerals, NashvilleNumbersCountTheMajorScaleInEveryKey) {
  CheckCases({
      {"g", "major", "1", "G", "G B D"},
      {"g", "major", "4", "C", "C E G"},
      {"g", "major", "5", "D", "D F# A"},
      {"g", "major", "5/7", "D/F#", "D F# A"},
      {"g", "major", "2m7", "Am7", "A C E G"},
      {"g", "major", "2-", "Am", "A C E"},
      {"g", "major", "2-7", "Am7", "A C E G"},
      {"g", "major", "6m", "Em", "E G B"},
      {"g", "major", "57", "D7", "D F# A C"},
      {"g", "major", "b7", "F", "F A C"},
      {"g", "major", "4maj7", "Cmaj7", "C E G B"},
      {"g", "major", "7°", "F#dim", "F# A C"},
      {"g", "major", "7ø7", "F#m7b5", "F# A C E"},
      {"g", "major", "16/9", "G6/9", "G B D E A"},
      {"g", "major", "1/3", "G/B", "G B D"},
      {"bb", "major", "2m7", "Cm7", "C Eb G Bb"},
      {"bb", "major", "57", "F7", "F A C Eb"},
      {"bb", "major", "1maj7", "Bbmaj7", "Bb D F A"},
      {"a", "minor", "1m", "Am", "A C E"},
      {"a", "minor", "b7", "G", "G B D"},
      {"a", "minor", "b6", "F", "F A C"},
      {"a", "minor", "b3", "C", "C E G"},
      {"f#", "harmonic", "57", "C#7", "C# E# G# B"},
      {"d", "dorian", "b3", "F", "F A C"},
      {"d", "dorian", "4", "G", "G B D"},
  });
}

// The empty symbol in these rows tells CheckCases to expect a refusal. They cover malformed or
// mixed-case numerals, degrees outside 1 to 7, unknown types, stacked slashes and a bass foreign
// to the chord: 4/5 in C would put G under F A C.
TEST(Numerals, WordsThatNameNoChordAreRefused) {
  CheckCases({
      {"c", "major", "viii", {}},
      {"c", "major", "IIII", {}},
      {"c", "major", "Vi", {}},
      {"c", "major", "VIII7", {}},
      {"c", "major", "V7b13", {}},
      {"c", "major", "ii+", {}},
      {"c", "major", "IV/3", {}},
      {"c", "major", "I/8", {}},
      {"c", "major", "V/V/3", {}},
      {"c", "major", "bbbVII", {}},
      {"c", "major", "8", {}},
      {"c", "major", "0", {}},
      {"c", "major", "5xyz", {}},
      {"c", "major", "4/5", {}},
  });
  // The parse results are dropped because the wording is what counts here. The same string serves
  // both calls, so the second also shows that an earlier message is replaced.
  std::string error;
  ParseNumeral("IV/3", KeyOf("c", "major"), error);
  EXPECT_EQ(error, "'IV/3' is no chord: its bass E is no tone of F");
  ParseNumeral("viii", KeyOf("c", "major"), error);
  // The first 22 characters are the quoted word and the fixed phrase up to the blank after the
  // colon; the explanation that follows may change without breaking the test.
  EXPECT_EQ(error.substr(0, 22), "'viii' is no numeral: ");
}

TEST(Numerals, KindsOfWords) {
  struct Case {
    std::string_view Word;
    ChordWord Kind;
    // The expected answer of ReadsAsSymbol, which is separate from the kind: b7 is classed as the
    // flat seventh degree, yet it can also be read as the chord B7. For #4 there is no such second
    // reading, as a sign is no note letter.
    bool Symbol;
  };
  const Case cases[] = {
      {"1", ChordWord::Nashville, false},
      {"2m7", ChordWord::Nashville, false},
      {"b7", ChordWord::Nashville, true},
      {"bb5", ChordWord::Nashville, true},
      {"#4", ChordWord::Nashville, false},
      {"bVII", ChordWord::Numeral, false},
      {"ii7", ChordWord::Numeral, false},
      {"V7/V", ChordWord::Numeral, false},
      {"Dm7", ChordWord::Symbol, true},
      {"B7", ChordWord::Symbol, true},
      {"bm7", ChordWord::Symbol, true},
      {"Bb", ChordWord::Symbol, true},
      // Signs alone: nothing left after them to read past.
      {"b", ChordWord::Symbol, true},
      {"bb", ChordWord::Symbol, true},
      {"#", ChordWord::Symbol, false},
      {"###", ChordWord::Symbol, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindOfChordWord(c.Word), c.Kind) << c.Word;
    EXPECT_EQ(ReadsAsSymbol(c.Word), c.Symbol) << c.Word;
  }
}

// Goes the other way, from a chord symbol to both notations. The two can differ for one chord:
// Am/C in A minor is i/3, its bass being the scale's own third, but 1m/b3 when counted against
// major.
TEST(Numerals, SymbolsOfAKeyAsNumerals) {
  struct Case {
    std::string_view Tonic, Scale, Symbol, Numeral, Nashville;
  };
  const Case cases[] = {
      {"c", "major", "Dm7", "ii7", "2m7"},
      {"c", "major", "G7", "V7", "57"},
      {"c", "major", "Cmaj7", "Imaj7", "1maj7"},
      {"c", "major", "Am", "vi", "6m"},
      {"c", "major", "F", "IV", "4"},
      {"c", "major", "Bb", "bVII", "b7"},
      {"c", "major", "Fm", "iv", "4m"},
      {"c", "major", "E7", "III7", "37"},
      {"c", "major", "Bm7b5", "viiø7", "7ø7"},
      {"c", "major", "Bdim", "vii°", "7°"},
      {"c", "major", "C/E", "I/3", "1/3"},
      {"c", "major", "Eaug", "III+", "3+"},
      {"c", "major", "CmMaj7", "i(maj7)", "1mMaj7"},
      {"a", "minor", "G", "VII", "b7"},
      {"a", "minor", "E7", "V7", "57"},
      {"a", "minor", "Am/C", "i/3", "1m/b3"},
      {"d", "dorian", "F", "bIII", "b3"},
      {"c", "phrygian", "Db", "bII", "b2"},
      {"c", "lydian", "F#dim", "#iv°", "#4°"},
  };
  for (const Case& c : cases) {
    const NumeralKey key = KeyOf(c.Tonic, c.Scale);
    const std::optional<ChordSymbol> symbol = ParseChordSymbol(c.Symbol);
    ASSERT_TRUE(symbol) << c.Symbol;
    // Only the tonic is needed to find the degree; the scale enters afterwards, in NumeralOf,
    // while NashvilleOf takes no scale.
    const KeyDegreeChord chord = DegreeChordOf(key.Tonic, *symbol);
    EXPECT_EQ(NumeralOf(chord, key.Steps), c.Numeral) << c.Symbol;
    EXPECT_EQ(NashvilleOf(chord), c.Nashville) << c.Symbol;
  }
}

// Every numeral and Nashville number the program writes is read back as the
// same chord: each type on each degree, a semitone either side, with a bass.
TEST(Numerals, WrittenNumeralsAreReadBack) {
  const std::vector<std::string_view> scales = {"major",  "minor",    "harmonic", "melodic",
                                                "dorian", "phrygian", "lydian"};
  for (const std::string_view scale : scales) {
    const NumeralKey key = KeyOf("eb", scale);
    for (int type = 0; type < static_cast<int>(ChordVocabulary.size()); ++type) {
      for (int step = 0; step < ScaleSteps; ++step) {
        for (int alter = -1; alter <= 1; ++alter) {
          // Adding 12 keeps the remainder from going negative: the tonic lowered by one is
          // 0-1+12=11. The step stays 0, so it remains an altered first degree and does not turn
          // into a seventh.
          KeyDegreeChord chord{
              {(key.Steps[static_cast<std::size_t>(step)] + alter + 12) % 12, step}, type, {}};
          // The order matters: the chord is built afresh for each alteration without a bass, and
          // the second pass adds one to that same chord.
          for (const bool slash : {false, true}) {
            // The bass the chord's root, as a slash writes it.
            if (slash) chord.Bass = chord.Root;
            const std::string numeral = NumeralOf(chord, key.Steps);
            const std::string nashville = NashvilleOf(chord);
            std::string error;
            const auto read = ParseNumeral(numeral, key, error);
            ASSERT_TRUE(read) << scale << " " << numeral << ": " << error;
            EXPECT_EQ(read->Type, type) << numeral;
            EXPECT_EQ(read->Root.Semitones, chord.Root.Semitones) << numeral;
            // Semitones alone would not tell two spellings apart: in major the third raised by one
            // and the plain fourth both lie at 5, but their steps are 2 and 3.
            EXPECT_EQ(read->Root.Steps, chord.Root.Steps) << numeral;
            EXPECT_EQ(read->Bass.has_value(), slash) << numeral;
            const auto number = ParseNashville(nashville, key, error);
            ASSERT_TRUE(number) << scale << " " << nashville << ": " << error;
            EXPECT_EQ(number->Type, type) << nashville;
            EXPECT_EQ(number->Root.Semitones, chord.Root.Semitones) << nashville;
            EXPECT_EQ(number->Root.Steps, chord.Root.Steps) << nashville;
          }
        }
      }
    }
  }
}

// What korvu chords writes for every seven-note key is read back as the
// chord whose tones it built.
TEST(Numerals, TheNumeralsOfEveryKeyAreReadBack) {
  for (std::size_t scale = 0; scale < ScaleVocabulary.size(); ++scale) {
    const auto degrees = DegreesOf(ScaleVocabulary[scale]);
    // Numerals need one scale note for each of the seven steps, so scales of another size are
    // passed over.
    if (degrees.size() != static_cast<std::size_t>(ScaleSteps)) continue;
    std::vector<int> semitones;
    for (const std::string_view d : degrees) semitones.push_back(SemitonesByHand(d));
    const NumeralKey key{{'D', 0}, NumeralSteps(static_cast<int>(scale))};
    // The chords are written against the same steps that ParseNumeral reads with. With different
    // steps a flat could be written in one count and read in the other, landing on another root.
    for (const KeyChord& chord : ChordsOfKey(semitones, key.Steps)) {
      for (const bool seventh : {false, true}) {
        const std::string& numeral = seventh ? chord.SeventhNumeral : chord.TriadNumeral;
        std::string error;
        const auto read = ParseNumeral(numeral, key, error);
        const std::string where = std::string(ScaleVocabulary[scale].Name) + " " + numeral;
        ASSERT_TRUE(read) << where << ": " << error;
        EXPECT_EQ(read->Root.Semitones, semitones[static_cast<std::size_t>(chord.Degree)]) << where;
        std::set<int> built;
        // The first three entries form the triad and the fourth adds the seventh, so one chord
        // serves both numerals.
        for (std::size_t i = 0; i < (seventh ? 4U : 3U); ++i) built.insert(chord.Semitones[i]);
        std::set<int> typed;
        for (const std::string_view d :
             DegreesOf(ChordVocabulary[static_cast<std::size_t>(read->Type)])) {
          // The remainder folds a degree lying beyond the octave back onto its pitch class.
          typed.insert(SemitonesByHand(d) % 12);
        }
        // Tones are compared rather than type names, since ChordsOfKey supplies intervals and the
        // parser a vocabulary index.
        EXPECT_EQ(typed, built) << where;
      }
    }
  }
}

}  // namespace
}  // namespace korvu::test
