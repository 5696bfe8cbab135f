/*
 * Checks the tables of scale types, chord types and named tunings, and the functions that look
 * words up in them and turn degrees into notes and back. One template walks both type tables,
 * testing each entry's degrees and then its words against the lookup function for that table. The
 * other tests run fixed cases, where an empty string stands for no answer. Spelling is also
 * compared with a by-hand reading over whole tables, so a type added to either one is covered
 * without a new case.
 */
#include "theory/vocabulary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "support/theory_by_hand.h"

namespace korvu::test {
namespace {

// N is deduced from the array, so tables of different lengths share these checks, and find must
// return an entry's index in the table passed with it. A failed ASSERT returns from this function
// only: the calling test goes on to its next table.
template <std::size_t N>
void ExpectSoundTypes(const std::array<VocabularyType, N>& types, int (*find)(std::string_view),
                      const char* what) {
  // Kept outside the loop, since a word must be unique across the whole table.
  std::set<std::string> words;
  for (std::size_t i = 0; i < N; ++i) {
    const VocabularyType& type = types[i];
    const auto degrees = DegreesOf(type);
    ASSERT_FALSE(degrees.empty()) << type.Name;
    EXPECT_EQ(degrees[0], "1") << type.Name;
    std::set<int> pitches;
    for (const std::string_view degree : degrees) {
      const std::optional<Degree> d = ParseDegree(degree);
      ASSERT_TRUE(d) << type.Name << " " << degree;
      EXPECT_EQ(d->Semitones, SemitonesByHand(degree)) << type.Name << " " << degree;
      // Steps count letters from the root, starting at zero: for "b3" the digits begin after the
      // flat, and 3 - 1 gives 2.
      EXPECT_EQ(d->Steps,
                std::stoi(std::string(degree.substr(degree.find_first_of("0123456789")))) - 1)
          << type.Name << " " << degree;
      // Octaves are folded away, so a 9 at 14 semitones would clash with a 2 at 2.
      EXPECT_TRUE(pitches.insert(d->Semitones % 12).second)
          << type.Name << ": two degrees of one pitch";
    }
    // Every word of a type finds that type, and no word two types.
    EXPECT_EQ(find(type.Name), static_cast<int>(i)) << type.Name;
    EXPECT_EQ(find(TypeWord(type)), static_cast<int>(i)) << type.Name;
    EXPECT_TRUE(words.insert(TypeWord(type)).second) << what << ": " << TypeWord(type);
    for (const std::string_view form : type.ShortForms) {
      // An empty entry is no word; looking it up would give -1, not i.
      if (form.empty()) continue;
      EXPECT_EQ(find(form), static_cast<int>(i)) << type.Name << " " << form;
    }
  }
}

TEST(Vocabulary, EveryTypeIsSoundAndFoundByEachOfItsWords) {
  // Lower bounds let the tables grow, yet catch one that has lost entries, which the loops alone
  // would pass over.
  EXPECT_GE(ScaleVocabulary.size(), 20U);
  EXPECT_GE(ChordVocabulary.size(), 30U);
  ExpectSoundTypes(ScaleVocabulary, FindScaleType, "scales");
  ExpectSoundTypes(ChordVocabulary, FindChordType, "chords");
}

TEST(Vocabulary, CaseCountsWhereItIsMeaning) {
  struct Case {
    std::string_view Typed;
    std::string_view Chord;  // empty: none
  };
  const Case cases[] = {
      {"m7", "Minor 7th"},
      {"M7", "Major 7th"},
      {"MAJ7", "Major 7th"},
      {"Maj7", "Major 7th"},
      {"M6", "Added 6th"},
      {"m6", "Minor 6th"},
      {"m", "Minor"},
      {"M", "Major"},
      {"minor", "Minor"},
      {"MINOR", "Minor"},
      {"dominant 7th", "Dominant 7th"},
      {"DOMINANT-7TH", "Dominant 7th"},
      {"Major Chord", "Major"},
      {"mMaj7", "Minor Major 7th"},
      {"mmaj7", "Minor Major 7th"},
      {"mMAJ7", "Minor Major 7th"},
      {"mM7", "Minor Major 7th"},
      // The m and the M of mM7 keep their case: MM7, Mm7 and mm7 read as
      // major, dominant or minor sevenths, never as the minor major one.
      {"MM7", ""},
      {"Mm7", ""},
      {"mm7", ""},
      {"MMaj7", ""},
      {"Mmaj7", ""},
      {"DIMMAJ7", "Diminished Major 7th"},
      {"oM7", "Diminished Major 7th"},
      {"OM7", ""},
      {"om7", ""},
      {"SUS4", "Suspended 4th"},
      {"m7b5", "Half-Diminished 7th"},
      {"\xc3\xb8", "Half-Diminished 7th"},
      {"m7B5", ""},
      {"mm", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    const int type = FindChordType(c.Typed);
    if (c.Chord.empty()) {
      EXPECT_EQ(type, -1) << c.Typed;
    } else {
      // Stops the test before a -1 could be cast to a huge index.
      ASSERT_GE(type, 0) << c.Typed;
      EXPECT_EQ(ChordVocabulary[static_cast<std::size_t>(type)].Name, c.Chord) << c.Typed;
    }
  }
  EXPECT_EQ(FindScaleType("Minor-Pentatonic"), FindScaleType("minor pentatonic"));
  EXPECT_EQ(FindScaleType("ionian"), FindScaleType("major"));
  EXPECT_EQ(FindScaleType("aeolian"), FindScaleType("Natural Minor"));
  EXPECT_EQ(FindScaleType("Dorian"), FindScaleType("DORIAN"));
}

TEST(Vocabulary, DegreesSpellNotesByTheirLetter) {
  struct Case {
    std::string_view Tonic, Degree, Note;
  };
  // The letter comes first, then the accidental: b3 of Ab must be some C, and 8 + 3 = 11 is a
  // semitone below C, so Cb. Fb with bb7 has no note because its E would need three flats.
  const Case cases[] = {
      {"Ab", "b3", "Cb"}, {"Ab", "b6", "Fb"}, {"C#", "7", "B#"},   {"G#", "7", "Fx"},
      {"C", "#5", "G#"},  {"A", "#5", "E#"},  {"F#", "bb7", "Eb"}, {"Eb", "b5", "Bbb"},
      {"C", "9", "D"},    {"C", "#11", "F#"}, {"C", "b13", "Ab"},  {"Fb", "bb7", ""},
      {"H", "3", ""},     {"C", "14", ""},    {"C", "b", ""},      {"C", "3b", ""},
      {"C", "b1", ""},    {"C", "bb1", ""},   {"C", "#1", "C#"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpellDegree(c.Tonic, c.Degree), c.Note) << c.Tonic << " " << c.Degree;
  }
  // Every degree of every type on awkward tonics.
  for (const std::string_view tonic : {"C", "C#", "Gb", "G#", "Cb", "Fb", "Ab", "E", "B#"}) {
    // The arrays differ in length and so in type; pointers to their first elements share one type,
    // and the count is found again from the address.
    for (const auto* types : {&ScaleVocabulary[0], &ChordVocabulary[0]}) {
      const std::size_t count =
          types == &ScaleVocabulary[0] ? ScaleVocabulary.size() : ChordVocabulary.size();
      for (std::size_t i = 0; i < count; ++i) {
        for (const std::string_view degree : DegreesOf(types[i])) {
          EXPECT_EQ(SpellDegree(tonic, degree), SpelledByHand(tonic, degree))
              << tonic << " " << types[i].Name << " " << degree;
        }
      }
    }
  }
}

TEST(Vocabulary, ANoteIsTheDegreeItsLetterMakesIt) {
  const TypedNote c{'C', 0};
  EXPECT_EQ(DegreeOf(c, {'E', -1}), "b3");
  EXPECT_EQ(DegreeOf(c, {'D', 1}), "#2");
  EXPECT_EQ(DegreeOf(c, {'G', 1}), "#5");
  EXPECT_EQ(DegreeOf(c, {'C', 0}), "1");
  // F# up to Eb is 9 semitones on the seventh letter, two short of the major seventh's 11.
  EXPECT_EQ(DegreeOf({'F', 1}, {'E', -1}), "bb7");
  EXPECT_EQ(DegreeOf(c, {'B', -2}), "bb7");
  EXPECT_EQ(DegreeOf({'F', -1}, {'E', -2}), "b7");
  // Gb up to C double sharp is 8 semitones on the fourth letter, three above a perfect fourth,
  // which has no degree name.
  EXPECT_EQ(DegreeOf({'G', -1}, {'C', 2}), "");
}

TEST(Vocabulary, NamedTuningsHaveFourToEightNamedStrings) {
  std::set<std::string_view> names;
  for (const NamedTuning& tuning : NamedTunings) {
    EXPECT_TRUE(names.insert(tuning.Name).second) << tuning.Name;
    const auto strings = StringsOf(tuning);
    EXPECT_GE(static_cast<int>(strings.size()), MinStrings) << tuning.Name;
    EXPECT_LE(static_cast<int>(strings.size()), MaxStrings) << tuning.Name;
    for (const std::string_view name : strings) {
      EXPECT_TRUE(ParseNote(name)) << tuning.Name << " " << name;
    }
    // Compares addresses, so the lookup must return the table's own entry; the loop variable has
    // to stay a reference.
    EXPECT_EQ(FindTuning(tuning.Name), &tuning);
  }
  ASSERT_NE(FindTuning("Drop-D"), nullptr);
  EXPECT_EQ(FindTuning("drop-d")->Name, "drop-d");
  EXPECT_EQ(FindTuning("bass")->Strings[0], "E");
  EXPECT_EQ(FindTuning("nonesuch"), nullptr);
}

}  // namespace
}  // namespace korvu::test
