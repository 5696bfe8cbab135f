/*
 * Converts between typed note names and pitches. A TypedNote keeps letter and alteration apart, so
 * C# and Db remain different notes although PitchOf gives them the same number. ParseNote and
 * NameOf preserve that spelling; NoteOfPitch starts from a bare pitch, so its caller must choose
 * between flats and sharps.
 */
#include "theory/pitches.h"

#include <array>

#include "platform/letter_case.h"
#include "theory/words.h"

namespace korvu {

namespace {

constexpr std::string_view Letters = "CDEFGAB";
constexpr std::array<int, 7> NaturalPitch = {0, 2, 4, 5, 7, 9, 11};
constexpr int Octave = 12;

struct Accidental {
  std::string_view Text;  // in lower case
  int Alter;
};
// ParseNote compares these texts whole, so their order does not matter. Both ## and x mean 2,
// which NameOf writes as x: f## comes back as Fx.
constexpr std::array<Accidental, 6> Accidentals = {
    {{"", 0}, {"b", -1}, {"bb", -2}, {"#", 1}, {"##", 2}, {"x", 2}}};
// How a note is written: the accidentals by their alteration, -2 first.
constexpr std::array<std::string_view, 5> Written = {"bb", "b", "", "#", "x"};

}  // namespace

std::optional<TypedNote> ParseNote(std::string_view word) {
  if (word.empty()) return std::nullopt;
  // The first character is always the letter and only the rest is read as accidentals, so bb is B
  // flat and b alone is B natural.
  const char letter = platform::UpperCase(word[0]);
  if (Letters.find(letter) == std::string_view::npos) return std::nullopt;
  const std::string rest = LowerCased(word.substr(1));
  for (const Accidental& a : Accidentals) {
    if (rest == a.Text) return TypedNote{letter, a.Alter};
  }
  return std::nullopt;
}

std::string NotANote(std::string_view word) {
  return QuotedWord(word) + " is not a note name (" + std::string(NoteForm) + ")";
}

int PitchOf(TypedNote note) {
  // The letter must be one of the seven capitals, as ParseNote ensures, because the result of find
  // is used as an index unchecked. The sum can leave the octave, as Cb gives -1, hence PitchClass.
  return PitchClass(NaturalPitch[Letters.find(note.Letter)] + note.Alter);
}

std::string NameOf(TypedNote note) {
  // Shifts an alteration of -2 to 2 onto indexes 0 to 4; a wider one would read outside Written.
  const int at = note.Alter + 2;
  return std::string(1, note.Letter) + std::string(Written[static_cast<std::size_t>(at)]);
}

TypedNote NoteOfPitch(int pitch, bool flats) {
  struct Plain {
    char Letter;
    int Alter;
  };
  // The two tables differ only at pitches 1, 3, 6, 8 and 10: pitch 3 is D# here and Eb in Flats.
  // The other seven are plain letters in both, so Cb or E# never comes out.
  constexpr std::array<Plain, Octave> Sharps = {{{'C', 0},
                                                 {'C', 1},
                                                 {'D', 0},
                                                 {'D', 1},
                                                 {'E', 0},
                                                 {'F', 0},
                                                 {'F', 1},
                                                 {'G', 0},
                                                 {'G', 1},
                                                 {'A', 0},
                                                 {'A', 1},
                                                 {'B', 0}}};
  constexpr std::array<Plain, Octave> Flats = {{{'C', 0},
                                                {'D', -1},
                                                {'D', 0},
                                                {'E', -1},
                                                {'E', 0},
                                                {'F', 0},
                                                {'G', -1},
                                                {'G', 0},
                                                {'A', -1},
                                                {'A', 0},
                                                {'B', -1},
                                                {'B', 0}}};
  const Plain& p = (flats ? Flats : Sharps)[static_cast<std::size_t>(PitchClass(pitch))];
  return {p.Letter, p.Alter};
}

}  // namespace korvu
