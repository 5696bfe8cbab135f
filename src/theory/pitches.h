// Notes as they are typed and written: a letter and its accidentals, its
// pitch class, and the one grammar every command reads a note with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvu {

// A note as it was typed: a letter and how many semitones its accidentals
// move it (-2 to 2).
struct TypedNote {
  char Letter = 'C';  // 'A' to 'G'
  int Alter = 0;
};

// "F#" -> F sharp, "bb" -> B flat, "Cx" and "c##" -> C double sharp, "EBB" ->
// E double flat: a letter A to G, then nothing, b, bb, #, ## or x, in any case.
// None for anything else.
std::optional<TypedNote> ParseNote(std::string_view word);

// How a note is written, for the messages: "a letter A to G, then b, bb, #, ## or x".
inline constexpr std::string_view NoteForm = "a letter A to G, then b, bb, #, ## or x";
// The one message for a word that is no note: "'H' is not a note name (a
// letter A to G, then b, bb, #, ## or x)".
std::string NotANote(std::string_view word);

// A pitch's place in its octave, 0 to 11, for pitches below 0 too.
constexpr int PitchClass(int pitch) {
  constexpr int Octave = 12;
  return ((pitch % Octave) + Octave) % Octave;
}

// 0 to 11, C = 0.
int PitchOf(TypedNote note);
// "C", "Ab", "F#", "Bbb", "Fx".
std::string NameOf(TypedNote note);
// A pitch (C = 0, any octave) named with sharps or with flats: 1 is C# or Db.
TypedNote NoteOfPitch(int pitch, bool flats);

}  // namespace korvu
