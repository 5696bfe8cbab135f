/*
 * Checks the typing of a note name at the cursor: a letter key, then an accidental key, turned
 * into a name of the current spelling. Keys are queued in the rig's terminal before the read, and
 * the result is checked in the NoteName and in the two screen cells. ReadNoteName reads the letter
 * as well, while ReadAccidental starts from a letter that is already in the name and on the
 * screen.
 */
#include "fretboard/note_entry.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screen/colours.h"
#include "support/rig.h"

namespace korvu::test {
namespace {

constexpr int EntryColumn = 47;
constexpr int EntryRow = 20;

// The program waiting in its main menu, in the spelling asked for.
void Start(Rig& rig, bool flats) {
  // The program starts in flats, and key 5 in the main menu switches it to sharps.
  rig.Run(flats ? "" : "5");
  ASSERT_EQ(rig.program.UseFlats, flats);
}

// Two blank entry cells with the cursor on the first, as the Tuning menu leaves them.
void PrepareTwoCells(Rig& rig) {
  rig.console.GotoXY(EntryColumn, EntryRow);
  UseAccentColours(rig.program);
  rig.console.Write("  \b\b");
}

NoteName EnterName(Rig& rig, std::string_view keys, std::string_view old = "E ") {
  // Blanking the cells each time lets one Rig serve many entries, as nothing of the last name is
  // left on the screen.
  PrepareTwoCells(rig);
  rig.terminal.Feed(keys);
  NoteName name(old);
  ReadNoteName(rig.program, name);
  return name;
}

// Every letter with every accidental key; a natural is the letter and a blank.
struct Row {
  char letter;
  std::string_view natural, sharpInSharps, sharpInFlats, flatInSharps, flatInFlats;
};
// Some accidentals land on a natural: E raised is F and C lowered is B in both spellings. The ends
// of the alphabet meet, with G raised and A lowered both giving Ab in flats.
constexpr std::array<Row, 7> EntryTable = {{
    {'A', "A ", "A#", "Bb", "G#", "Ab"},
    {'B', "B ", "C ", "C ", "A#", "Bb"},
    {'C', "C ", "C#", "Db", "B ", "B "},
    {'D', "D ", "D#", "Eb", "C#", "Db"},
    {'E', "E ", "F ", "F ", "D#", "Eb"},
    {'F', "F ", "F#", "Gb", "E ", "E "},
    {'G', "G ", "G#", "Ab", "F#", "Gb"},
}};

TEST(NoteEntry, EveryKeyPairInBothSpellings) {
  for (const bool flats : {false, true}) {
    Rig rig;
    Start(rig, flats);
    for (const Row& row : EntryTable) {
      const char lower = static_cast<char>(row.letter - 'A' + 'a');
      struct Accidental {
        char key;
        std::string_view expected;
      };
      const Accidental accidentals[] = {
          {Enter, row.natural},
          {' ', row.natural},
          {'#', flats ? row.sharpInFlats : row.sharpInSharps},
          {'3', flats ? row.sharpInFlats : row.sharpInSharps},
          {'b', flats ? row.flatInFlats : row.flatInSharps},
          {'B', flats ? row.flatInFlats : row.flatInSharps},
      };
      for (const char letter : {row.letter, lower}) {
        for (const Accidental& a : accidentals) {
          // Braces make a string of the two keys; parentheses would take the first character as a
          // repeat count. The pair "bb" is a letter and then an accidental, so it gives Bb in
          // flats and A# in sharps.
          const std::string keys{letter, a.key};
          const NoteName name = EnterName(rig, keys);
          const std::string what = keys + (flats ? " in flats" : " in sharps");
          EXPECT_EQ(name.View(), a.expected) << what;
          // The echo of the keys is replaced by the name itself.
          EXPECT_EQ(rig.Text(EntryRow, EntryColumn, EntryColumn + 1), a.expected) << what;
          EXPECT_EQ(rig.console.CursorColumn(), EntryColumn + 2) << what;
          EXPECT_FALSE(rig.program.KeepNameFlag) << what;
        }
      }
    }
  }
}

TEST(NoteEntry, EnterOrEscAsTheLetterKeepsTheName) {
  for (const char key : {Enter, Esc}) {
    Rig rig;
    Start(rig, false);
    const NoteName name = EnterName(rig, std::string{key, '#', 'x'}, "F#");
    // The stored name survives whole, although the screen shows only its letter, because no
    // accidental was read.
    EXPECT_EQ(name.View(), "F#");
    // Only the letter key was read; its echo is the old letter.
    EXPECT_EQ(rig.terminal.KeysLeft(), 2u);
    EXPECT_EQ(rig.Text(EntryRow, EntryColumn, EntryColumn + 1), "F ");
    EXPECT_EQ(rig.console.CursorColumn(), EntryColumn + 1);
    EXPECT_FALSE(rig.program.KeepNameFlag);
  }
}

TEST(NoteEntry, IgnoredKeysAreReadOneCharacterAtATime) {
  struct Case {
    const char* what;
    std::string keys;
    std::string_view expected;
  };
  // What a key does depends on where it is read: # is skipped as a letter, and Esc is skipped as
  // an accidental although it ends the entry as a letter. The split literals keep the next
  // character out of the \x7f and \0 escapes, and the explicit length of 2 keeps a zero byte from
  // ending the string.
  const Case cases[] = {
      {"other keys as the letter", "h1# x\x7f" + std::string("c "), "C "},
      // Up is 0 then 72 ("H"): neither is a letter key. F10's scan code is 68, "D".
      {"extended keys on the letter", Up + F4 + std::string("\0D", 2) + "#", "Eb"},
      {"Esc and others as the accidental", std::string("g") + Esc + "xa4\t#", "Ab"},
      // Left is 0 then 75 ("K"); Alt+B is 0 then 48, "0".
      {"extended keys on the accidental",
       "a" + Left +
           std::string("\0"
                       "0",
                       2) +
           "b",
       "Ab"},
  };
  for (const Case& c : cases) {
    Rig rig;
    Start(rig, true);
    EXPECT_EQ(EnterName(rig, c.keys).View(), c.expected) << c.what;
    EXPECT_EQ(rig.terminal.KeysLeft(), 0u) << c.what;
  }
}

TEST(NoteEntry, WritesOnlyAtTheCursorInTheCallersColours) {
  Rig rig;
  Start(rig, true);
  rig.console.GotoXY(EntryColumn, EntryRow);
  UseHighlightColours(rig.program);
  // Three backspaces from behind the closing bracket put the cursor on the first blank, so both
  // brackets must survive the entry.
  rig.console.Write("[  ]\b\b\b");
  rig.terminal.Feed("a#");
  NoteName name("E ");
  ReadNoteName(rig.program, name);
  EXPECT_EQ(rig.Text(EntryRow, EntryColumn, EntryColumn + 3), "[Bb]");
  const ColourPair highlight = rig.program.Colours.HighlightColours;
  for (const int column : {EntryColumn + 1, EntryColumn + 2}) {
    EXPECT_EQ(rig.At(column, EntryRow).Fg, highlight.Fg);
    EXPECT_EQ(rig.At(column, EntryRow).Bg, highlight.Bg);
  }
  EXPECT_EQ(rig.console.Foreground(), highlight.Fg);
  EXPECT_EQ(rig.console.Background(), highlight.Bg);
}

TEST(NoteEntry, AccidentalAfterALetterTheMenuTookAlready) {
  // The Key, chord and Notes menus write the letter, a blank and a backspace.
  struct Case {
    char letter;
    std::string_view keys;
    bool flats;
    std::string_view expected;
  };
  const Case cases[] = {
      {'A', "#", true, "Bb"},  {'B', "B", false, "A#"}, {'C', "b", true, "B "},
      {'F', "b", false, "E "}, {'E', "3", false, "F "}, {'G', "\r", true, "G "},
  };
  for (const Case& c : cases) {
    Rig rig;
    Start(rig, c.flats);
    rig.console.GotoXY(EntryColumn, EntryRow);
    UseAccentColours(rig.program);
    rig.console.Write(c.letter);
    rig.console.Write(" \b");
    rig.terminal.Feed(c.keys);
    // The length is given because a single char has no terminating zero.
    NoteName name(std::string_view(&c.letter, 1));
    ReadAccidental(rig.program, name);
    EXPECT_EQ(name.View(), c.expected) << c.letter << c.keys;
    // The letter cell is rewritten too: A raised in flats has to show Bb, although A was already
    // on the screen.
    EXPECT_EQ(rig.Text(EntryRow, EntryColumn, EntryColumn + 1), c.expected) << c.letter << c.keys;
    EXPECT_EQ(rig.console.CursorColumn(), EntryColumn + 2);
  }
}

}  // namespace
}  // namespace korvu::test
