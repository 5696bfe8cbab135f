/*
 * Reads a note name from the keyboard in two steps, letter then accidental, and turns it into a
 * name the current note table holds. ReadNoteName runs both steps, while ReadNoteFromLetter starts
 * from a letter already typed and goes straight to the second. KeepNameFlag links the steps: the
 * letter step sets it when the old name is to stay, and the accidental step obeys and clears it.
 */
#include "fretboard/note_entry.h"

#include <array>
#include <string_view>

#include "fretboard/notes.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

using platform::Backspace;
using platform::Enter;
using platform::Esc;

// A letter, or Enter or Esc to keep the one there was.
constexpr auto LetterKeys = [] {
  PString<NoteLetters.size() + 2> keys(NoteLetters);
  keys.Append(Enter);
  keys.Append(Esc);
  return keys;
}();

// The keys that stand for an accidental without being one.
struct KeyAlias {
  char Key;
  char Means;
};
// No meaning on the right is itself a key on the left, so a key is translated at most once. Enter
// stands for a blank, which makes a natural.
constexpr std::array<KeyAlias, 3> AccidentalAliases = {{{'B', 'b'}, {'3', '#'}, {Enter, ' '}}};
constexpr std::string_view AccidentalKeys = " #b";

// Names a letter and an accidental can spell that neither table holds.
struct Rewrite {
  std::string_view From;
  std::string_view To;
};
constexpr std::array<Rewrite, 4> RewrittenNames = {{
    {"B#", "C "},
    {"E#", "F "},
    {"Cb", "B "},
    {"Fb", "E "},
}};

char ReadAccidentalKey(Program& p) {
  for (;;) {
    char key = static_cast<char>(p.Con.ReadKey());
    for (const KeyAlias& alias : AccidentalAliases) {
      if (key == alias.Key) key = alias.Means;
    }
    if (AccidentalKeys.find(key) != std::string_view::npos) return key;
  }
}

}  // namespace

void NormaliseNoteName(const State& s, NoteName& name) {
  for (const Rewrite& rewrite : RewrittenNames) {
    if (name == rewrite.From) name = rewrite.To;
  }
  // After the rewrites, only an accidental of the other spelling needs converting: with flats in
  // use, "A#" becomes "Bb".
  if (name[2] == (s.UseFlats ? '#' : 'b'))
    RespellName(name, OtherSpellingTable(s), SpellingTable(s));
}

void ReadNoteLetter(Program& p, NoteName& name) {
  const char remembered = name[1];
  char letter = ReadMenuKey(p, LetterKeys);
  p.KeepNameFlag = false;
  if (letter == Enter || letter == Esc) {
    letter = remembered;
    p.KeepNameFlag = true;
  }
  p.Con.Write(letter);
  // The second character is left alone, so a kept name retains its old accidental.
  name.SetLength(2);
  name[1] = letter;
}

void ReadAccidental(Program& p, NoteName& name) {
  if (!p.KeepNameFlag) {
    const char accidental = ReadAccidentalKey(p);
    p.Con.Write(accidental);
    name.SetLength(2);
    name[2] = accidental;
    NormaliseNoteName(p, name);
    // Steps back over the echoed letter and accidental so that the final name covers them: typing
    // B and # ends up showing "C ". The letter must therefore stand directly before the cursor on
    // entry.
    p.Con.Write(Backspace);
    p.Con.Write(Backspace);
    p.Con.Write(name);
  }
  // ReadNoteFromLetter does not reset the flag itself, so one left set would make it skip the
  // accidental.
  p.KeepNameFlag = false;
}

void ReadNoteName(Program& p, NoteName& name) {
  ReadNoteLetter(p, name);
  ReadAccidental(p, name);
}

void ReadNoteFromLetter(Program& p, NoteName& name, char letter) {
  name = std::string_view(&letter, 1);
  UseAccentColours(p);
  p.Con.Write(letter);
  p.Con.Write(' ');
  p.Con.Write(Backspace);
  ReadAccidental(p, name);
  UseNormalColours(p);
}

}  // namespace korvu
