// The grammars every command reads its words with: a note, a chord symbol and
// a tuning, each as a table of what is typed and what it reads, checked
// against the theory worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/theory_by_hand.h"
#include "theory/chord_symbols.h"
#include "theory/pitches.h"
#include "theory/tunings.h"
#include "theory/vocabulary.h"

namespace korvu::test {
namespace {

TEST(Notes, ALetterThenNothingBBbSharpDoubleSharpOrXInAnyCase) {
  struct Case {
    std::string_view Typed;
    std::string_view Read;  // empty: no note
  };
  // The first letter is the note and what follows it is the accidental, whatever the case: "bb"
  // and "BB" are both B flat. C## comes back as "Cx", so the two spellings of a double sharp share
  // one name, while mixed or tripled accidentals are refused.
  const Case cases[] = {
      {"C", "C"},   {"c", "C"},    {"F#", "F#"},   {"f#", "F#"},   {"Bb", "Bb"},   {"bb", "Bb"},
      {"BB", "Bb"}, {"AB", "Ab"},  {"Ebb", "Ebb"}, {"EBB", "Ebb"}, {"ebB", "Ebb"}, {"Cx", "Cx"},
      {"cX", "Cx"}, {"C##", "Cx"}, {"g##", "Gx"},  {"Fb", "Fb"},   {"B#", "B#"},   {"", ""},
      {"H", ""},    {"C###", ""},  {"Cbbb", ""},   {"Cxx", ""},    {"C#b", ""},    {"Cb#", ""},
      {"#", ""},    {"C ", ""},    {" C", ""},     {"Cm", ""},     {"\x1b", ""},
  };
  for (const Case& c : cases) {
    const std::optional<TypedNote> note = ParseNote(c.Typed);
    if (c.Read.empty()) {
      EXPECT_FALSE(note) << "'" << c.Typed << "'";
      continue;
    }
    // The lines below dereference the note, so a row that fails to parse must end the test here.
    ASSERT_TRUE(note) << c.Typed;
    EXPECT_EQ(NameOf(*note), c.Read) << c.Typed;
    // Both sides count from C = 0 and wrap into 0 to 11: for "B#", 11 + 1 = 12 gives 0. The
    // expected pitch comes from the name in the table, so the right name with the wrong pitch
    // still fails.
    EXPECT_EQ(PitchOf(*note), PitchByHand(c.Read)) << c.Typed;
  }
  EXPECT_EQ(NotANote("H"), "'H' is not a note name (a letter A to G, then b, bb, #, ## or x)");
  // The escape byte must come out as the four characters \x1b, so that quoting what was typed
  // sends no control sequence to the terminal.
  EXPECT_EQ(NotANote("\x1b[2J"),
            "'\\x1b[2J' is not a note name (a letter A to G, then b, bb, #, ## or x)");
}

TEST(ChordSymbols, RootTypeAndBass) {
  struct Case {
    std::string_view Symbol, Root, Chord;  // an empty root: no symbol
    // Rows without a bass leave this empty, and the check below then requires that none was read.
    std::string_view Bass = {};
  };
  // Accidentals go to the root first: "Cb5" is Cb with the type "5", not C with a flat fifth. Case
  // counts in the type ("CM7" against "Cm7") but not in the root ("eb7b9"). A bass is matched by
  // pitch, not by spelling: Fb is 4, the same as the E of C major (0, 4, 7), so "C/Fb" is read,
  // while D is 2 and "C/D" is refused.
  const Case cases[] = {
      {"F#m7b5", "F#", "Half-Diminished 7th"},
      {"Bbmaj7", "Bb", "Major 7th"},
      {"C#dim7", "C#", "Diminished 7th"},
      {"Gsus4", "G", "Suspended 4th"},
      {"Am", "A", "Minor"},
      {"C", "C", "Major"},
      {"Bb", "Bb", "Major"},
      {"Cb5", "Cb", "Power Chord"},
      {"CM7", "C", "Major 7th"},
      {"Cm7", "C", "Minor 7th"},
      {"eb7b9", "Eb", "Dominant 7th Flat 9th"},
      {"D6/9", "D", "Sixth Added 9th"},
      {"Em(add9)", "E", "Minor Added 9th"},
      {"G13", "G", "Dominant 13th"},
      // Two accidentals, as the chords of a key print them.
      {"Fxdim", "Fx", "Diminished"},
      {"Fxm", "Fx", "Minor"},
      {"Cxdim", "Cx", "Diminished"},
      {"Fx7", "Fx", "Dominant 7th"},
      {"Fbbdim", "Fbb", "Diminished"},
      {"Ebbm", "Ebb", "Minor"},
      {"Bbb", "Bbb", "Major"},
      {"C##m7", "Cx", "Minor 7th"},
      // The numerals' marks: vii° and viiø7 on B.
      {"Bø7", "B", "Half-Diminished 7th"},
      {"B°", "B", "Diminished"},
      {"B°7", "B", "Diminished 7th"},
      // A bass, one of the chord's tones, after the last slash.
      {"Gbm7/Fb", "Gb", "Minor 7th", "Fb"},
      {"C/E", "C", "Major", "E"},
      {"C/Fb", "C", "Major", "Fb"},
      {"Eaug/B#", "E", "Augmented", "B#"},
      {"D6/9/E", "D", "Sixth Added 9th", "E"},
      {"Ebdim7/C", "Eb", "Diminished 7th", "C"},
      {"C/D", "", ""},
      {"C/", "", ""},
      {"/E", "", ""},
      {"C/H", "", ""},
      {"Hm", "", ""},
      {"Cq", "", ""},
      {"", "", ""},
      {"#m", "", ""},
      {"Cxxm", "", ""},
  };
  for (const Case& c : cases) {
    const std::optional<ChordSymbol> symbol = ParseChordSymbol(c.Symbol);
    if (c.Root.empty()) {
      EXPECT_FALSE(symbol) << c.Symbol;
      continue;
    }
    ASSERT_TRUE(symbol) << c.Symbol;
    EXPECT_EQ(NameOf(symbol->Root), c.Root) << c.Symbol;
    // Type is an index into ChordVocabulary, so the test compares the entry's name and does not
    // depend on the order of the table.
    EXPECT_EQ(ChordVocabulary[static_cast<std::size_t>(symbol->Type)].Name, c.Chord) << c.Symbol;
    EXPECT_EQ(symbol->Bass ? NameOf(*symbol->Bass) : std::string(), c.Bass) << c.Symbol;
  }
}

// Symbols as players write them, each with the tones a chord book gives it:
// the type read must sound exactly those pitches above the root.
TEST(ChordSymbols, AsPlayersWriteThem) {
  struct Case {
    std::string_view Symbol;
    std::vector<std::string_view> Degrees;
  };
  // Literals such as "\x94" "7" are split because a hex escape takes every hex digit after it;
  // joined, the 7 would become part of the escape. The slash of "Cm/M7" belongs to the type and
  // starts no bass.
  const std::vector<Case> cases = {
      {"C-", {"1", "b3", "5"}},
      {"C-7", {"1", "b3", "5", "b7"}},
      {"Cmi7", {"1", "b3", "5", "b7"}},
      {"Cmi", {"1", "b3", "5"}},
      {"C\xce\x94", {"1", "3", "5", "7"}},  // the triangle alone is a major seventh
      {"C\xce\x94"
       "7",
       {"1", "3", "5", "7"}},
      {"C^7", {"1", "3", "5", "7"}},
      {"Cma7", {"1", "3", "5", "7"}},
      {"Cma9", {"1", "3", "5", "7", "9"}},
      {"C\xc2\xb0", {"1", "b3", "b5"}},
      {"C\xc2\xb0"
       "7",
       {"1", "b3", "b5", "bb7"}},
      {"C\xc3\xb8", {"1", "b3", "b5", "b7"}},
      {"C\xc3\xb8"
       "7",
       {"1", "b3", "b5", "b7"}},
      {"Ch7", {"1", "b3", "b5", "b7"}},
      {"C7+5", {"1", "3", "#5", "b7"}},
      {"C7aug", {"1", "3", "#5", "b7"}},
      {"Cmaj7+5", {"1", "3", "#5", "7"}},
      {"C7(b9)", {"1", "3", "5", "b7", "b9"}},
      {"C7(#9)", {"1", "3", "5", "b7", "#9"}},
      {"Cmaj7(#11)", {"1", "3", "5", "7", "#11"}},
      {"C(add9)", {"1", "3", "5", "9"}},
      {"Cm/M7", {"1", "b3", "5", "7"}},
      {"C-maj7", {"1", "b3", "5", "7"}},
      {"C-6", {"1", "b3", "5", "6"}},
      {"Bb-7", {"1", "b3", "5", "b7"}},
      // The words of the vocabulary stay what they were.
      {"Cmin7", {"1", "b3", "5", "b7"}},
      {"Cmaj7", {"1", "3", "5", "7"}},
      {"Cmajor", {"1", "3", "5"}},
      {"Cm(add9)", {"1", "b3", "5", "9"}},
  };
  // Degrees become sorted pitch classes above the root, so order and octave do not count: "9" is
  // 14 and gives 2, "bb7" is 11 - 2 = 9. Duplicates are kept, so the number of tones must agree as
  // well.
  const auto classes = [](std::span<const std::string_view> degrees) {
    std::vector<int> out;
    for (const std::string_view degree : degrees) out.push_back(SemitonesByHand(degree) % 12);
    std::sort(out.begin(), out.end());
    return out;
  };
  for (const Case& c : cases) {
    const std::optional<ChordSymbol> symbol = ParseChordSymbol(c.Symbol);
    ASSERT_TRUE(symbol) << c.Symbol;
    // The expected root is cut from the symbol itself: two characters when the second is 'b', as
    // in "Bb-7", otherwise one. A row with a sharp or double-flat root would need more than this.
    EXPECT_EQ(NameOf(symbol->Root), std::string(c.Symbol.substr(0, c.Symbol[1] == 'b' ? 2 : 1)))
        << c.Symbol;
    const auto read = DegreesOf(ChordVocabulary[static_cast<std::size_t>(symbol->Type)]);
    // These classes are relative to the root and say nothing of which root was read; the check
    // above covers that.
    EXPECT_EQ(classes(read), classes(c.Degrees)) << c.Symbol;
  }
  // The whole symbol must be used up: "C-" is a chord, but a second minor mark or an unclosed
  // bracket after a good beginning makes it none.
  for (const std::string_view wrong : {"C--", "Cmi-", "Cma+", "C(7", "Ch9", "C^^"}) {
    EXPECT_FALSE(ParseChordSymbol(wrong)) << wrong;
  }
}

// One reader, one set of messages, whichever command reads the chord.
TEST(ChordSymbols, AsOneSymbolOrARootAndAType) {
  struct Case {
    std::vector<std::string_view> Words;
    std::string_view Read;  // the symbol read, or the error
  };
  // "Am" already carries a type, so a further word is refused instead of being joined to it. Bytes
  // outside ASCII are quoted as escapes in the messages, as in the row for B\xc3\xb8.
  const Case cases[] = {
      {{"c", "7"}, "C Dominant 7th"},
      {{"a", "minor"}, "A Minor"},
      {{"g", "Dominant", "7th"}, "G Dominant 7th"},
      {{"fx", "dim"}, "Fx Diminished"},
      {{"Cmaj7"}, "C Major 7th"},
      {{}, "a chord is needed: a root and a type (c 7) or a symbol (Cmaj7)"},
      {{"h"},
       "'h' is no chord: a root and a type, as one symbol (F#m7b5, Gbm7/Fb) or two words (F# "
       "m7b5)"},
      {{"Am", "7"}, "'Am 7' is no chord: a root and a type"},
      {{"C/D"}, "'C/D' is no chord: its bass D is no tone of C"},
      {{"B\xc3\xb8/Fb"}, "'B\\xc3\\xb8/Fb' is no chord: its bass Fb is no tone of B\\xc3\\xb8"},
      {{"c", "sus5"}, "unknown chord type 'sus5' (types: major, minor, 7, m7, 6,"},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<ChordSymbol> chord = ParseChord(c.Words, error);
    // A chord and an error are brought to one string, so a row that expects a chord but gets an
    // error shows that error in the failure.
    const std::string read =
        chord ? NameOf(chord->Root) + " " +
                    std::string(ChordVocabulary[static_cast<std::size_t>(chord->Type)].Name)
              : error;
    // Only the length of the expected text is compared, because the last row gives just the start
    // of the list of types.
    EXPECT_EQ(read.substr(0, c.Read.size()), c.Read);
  }
}

TEST(Tunings, ANameOrNamesApartOrInOneWord) {
  struct Case {
    std::string_view Typed;
    std::string_view Names;  // empty: refused
    bool Named = false;      // the pitches of a named tuning
  };
  // In "eadgbe" the b is the note B, which makes six names; taken as a flat it would give E A D Gb
  // E, five. After capitals a small b is a flat, as in "EbAbDbGbBbEb", and "EaDGBE", which mixes
  // the cases of its letters, is refused. Four to eight names are taken, so "EAD" and the nine of
  // "EADGBEADG" fail.
  const Case cases[] = {
      {"standard", "E A D G B E", true},
      {"Drop-D", "D A D G B E", true},
      {"DADGAD", "D A D G A D", true},
      {"ukulele", "G C E A", true},
      {"E A D G B E", "E A D G B E"},
      {"  e a d g b e ", "E A D G B E"},
      {"EADGBE", "E A D G B E"},
      {"eadgbe", "E A D G B E"},
      {"EbAbDbGbBbEb", "Eb Ab Db Gb Bb Eb"},
      {"F#BEADGBE", "F# B E A D G B E"},
      {"Ebb A D G B E", "Ebb A D G B E"},
      {"CxGDA", "Cx G D A"},
      {"c#g#c#f#", "C# G# C# F#"},
      {"BEADGC", "B E A D G C"},
      {"E A D", ""},
      {"EAD", ""},
      {"E A D G B E A D G", ""},
      {"EADGBEADG", ""},
      {"banjo5", ""},
      {"EaDGBE", ""},
      {"E A D G B H", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<Tuning> tuning = ParseTuning(c.Typed, "--tuning", error);
    if (c.Names.empty()) {
      EXPECT_FALSE(tuning) << "'" << c.Typed << "'";
      // Searching backwards from position 0 can match only at the very start, so this asks whether
      // the error begins with the option's name. The rest differs with the reason for the refusal.
      EXPECT_EQ(error.rfind("--tuning", 0), 0U) << error;
      continue;
    }
    ASSERT_TRUE(tuning) << c.Typed << ": " << error;
    EXPECT_EQ(NamesOfTuning(tuning->Notes), c.Names) << c.Typed;
    // "standard" and "E A D G B E" give the same names and differ only here: note names alone
    // leave the octaves open, so only a named tuning has pitches.
    EXPECT_EQ(tuning->Pitches.empty(), !c.Named) << c.Typed;
  }
  std::string error;
  // Three good names are a wrong count, which the general message answers by quoting all that was
  // typed.
  ParseTuning("E A D", "--tuning", error);
  EXPECT_EQ(error,
            "--tuning takes a tuning's name (standard, drop-d, double-drop-d, open-d, open-e, "
            "open-g, open-a, open-c, dadgad, half-step-down, full-step-down, bass, bass5, bass6, "
            "ukulele, baritone-ukulele, mandolin, tenor-banjo, 7-string, 8-string) or 4 to 8 note "
            "names, the lowest string first, apart or in one word (\"E A D G B E\" or EADGBE), "
            "not 'E A D'");
  // With an acceptable count the message names the one bad word instead. The same string is passed
  // again, so this also requires the earlier error to be replaced, not added to.
  ParseTuning("E A D G B H", "--tuning", error);
  EXPECT_EQ(error, "--tuning: 'H' is not a note name (a letter A to G, then b, bb, #, ## or x)");
}

// A named tuning sounds its strings in their octaves, C4 = 60.
TEST(Tunings, ANamedTuningsPitches) {
  std::string error;
  // The low E is 40: C4 = 60 less two octaves is 36, and E lies 4 above it.
  EXPECT_EQ(ParseTuning("standard", "--tuning", error)->Pitches,
            (std::vector<int>{40, 45, 50, 55, 59, 64}));
  // Pitches keep the order of the strings and are not sorted: the ukulele's first string, G at 67,
  // sounds above the C at 60 that follows it.
  EXPECT_EQ(ParseTuning("ukulele", "--tuning", error)->Pitches, (std::vector<int>{67, 60, 64, 69}));
}

}  // namespace
}  // namespace korvu::test
