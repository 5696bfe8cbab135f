/*
 * Checks how the saved settings travel between a State and the bytes of KORVU.DAT, and what
 * becomes of that file at exit. Some tests call the field reader, the field writer or
 * RepairSettings directly and compare through Saved, a flat copy of the state. Others run the
 * program in a Rig on a string of keys, over a scratch directory, and look at the file and the
 * screen afterwards. The later tests make the write hard or impossible, through process limits,
 * permissions, links or a full file system, and compare the directory with what stood there
 * before.
 */
#include "app/settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "app/settings_repair.h"
#include "fretboard/neck.h"
#include "platform/runtime_error.h"
#include "support/bytes_source.h"
#include "support/other_user.h"
#include "support/rig.h"

namespace korvu::test {
namespace {

using namespace std::literals;

// Eight lines in the order tuning, flats, key, scale, chord root, chord, free notes and
// indentation. The free notes are empty and still have their line; the indentation is eight
// blanks.
constexpr std::string_view DefaultsFile =
    "E B G D A E \r\nTRUE\r\nC \r\nMajor\r\nC \r\nMajor\r\n\r\n        \r\n";

// The saved variables side by side, tuning string 1 first.
struct Saved {
  // Six cells of two characters run together, a natural note filled up with a blank. A short line
  // read from a file leaves this shorter than twelve characters.
  std::string Tuning;
  bool UseFlats;
  std::string KeyTonic, ScaleName, ChordRoot, ChordName, FreeNotes, IndentText;
  friend bool operator==(const Saved&, const Saved&) = default;
};

// GoogleTest prints a failed comparison through this. The quotes make blanks at the end of a value
// visible, and those are part of a note name here.
std::ostream& operator<<(std::ostream& out, const Saved& v) {
  return out << "{'" << v.Tuning << "' " << (v.UseFlats ? "flats" : "sharps") << " '" << v.KeyTonic
             << "' '" << v.ScaleName << "' '" << v.ChordRoot << "' '" << v.ChordName << "' '"
             << v.FreeNotes << "' '" << v.IndentText << "'}";
}

// Copies the views into strings of its own, so the result outlives the state it came from.
// ReadBytes depends on that, as its state is a local one.
Saved SavedOf(const State& s) {
  Saved v{"",
          s.UseFlats,
          std::string(s.KeyTonic.View()),
          std::string(s.ScaleName.View()),
          std::string(s.ChordRoot.View()),
          std::string(s.ChordName.View()),
          std::string(s.FreeNotes.View()),
          std::string(s.IndentText.View())};
  for (int string = 1; string <= 6; ++string) v.Tuning += s.Tuning[string].View();
  return v;
}

void Store(State& s, const Saved& v) {
  for (int string = 1; string <= 6; ++string) {
    // The start is held to the length because substr throws when it begins past the end. For "Db",
    // string 1 gets Db, string 2 starts at 2 and gets nothing, and string 3 would start at 4 but
    // is held to 2 and gets nothing either.
    const std::size_t at = std::min(2 * static_cast<std::size_t>(string - 1), v.Tuning.size());
    s.Tuning[string] = std::string_view(v.Tuning).substr(at, 2);
  }
  s.UseFlats = v.UseFlats;
  s.KeyTonic = v.KeyTonic;
  s.ScaleName = v.ScaleName;
  s.ChordRoot = v.ChordRoot;
  s.ChordName = v.ChordName;
  s.FreeNotes = v.FreeNotes;
  s.IndentText = v.IndentText;
}

// A state that holds something in every field, so a read that leaves one alone shows.
State Filled() {
  State s;
  SetDefaults(s);
  // Flats are set here, so the sharps expected of an empty file show that the reader writes the
  // flag even when its line is missing.
  Store(s, {"G#G#G#G#G#G#", true, "zz", "untouched", "zz", "untouched", "zzzz", "zz"});
  return s;
}

// Runs the field reader without RepairSettings, so the cases expect damaged names back just as the
// bytes hold them, cut to the room of their field.
Saved ReadBytes(std::string_view bytes) {
  State s = Filled();
  BytesSource in(bytes);
  ReadSettingsFields(in, s);
  return SavedOf(s);
}

// A set, because a directory is listed in no particular order. Comparing the whole set shows a
// leftover temporary file as well as a missing settings file.
std::set<std::string> Entries(const ScratchDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A program at the point of its exit, with the defaults and the standard tuning.
struct ExitRig {
  // The tests that use this call WriteSettings themselves, so an error of the write reaches them
  // without the main loop in between.
  ExitRig() {
    SetDefaults(rig.program);
    SetStandardTuning(rig.program);
  }
  Rig rig;
};

TEST(SettingsFile, DefaultsAreWrittenByteForByte) {
  ExitRig r;
  WriteSettings(r.rig.program);
  EXPECT_EQ(r.rig.dir.Read("KORVU.DAT"), DefaultsFile);
  EXPECT_EQ(Entries(r.rig.dir), std::set<std::string>{"KORVU.DAT"});
}

TEST(SettingsFile, LeavingWithoutChangesWritesTheDefaults) {
  Rig rig;
  // X leaves the program, and Run gives its exit status. Where the keys run out first, as with an
  // empty string, Run gives nullopt and the program is still at its menu.
  EXPECT_EQ(rig.Run("X"), 0);
  EXPECT_EQ(rig.dir.Read("KORVU.DAT"), DefaultsFile);
}

TEST(SettingsFile, EveryValueComesBackAsWritten) {
  // The values reach both ends of the range: empty text, labels of 24 characters and twelve free
  // notes of two characters. The reader cuts a scale line at 24 too, so the longest label must
  // come back whole.
  const Saved cases[] = {
      {"E B G D A E ", true, "C ", "Major", "C ", "Major", "", "        "},
      {"D#A#F#C#G#D#", false, "F#", "Minor (Harmonic)", "G#", "Dominant 7th", "", ""},
      {"Db", true, "Ab", "Blues", "Bb", "Minor", "C DbEbF GbAbBbB A D E G ",
       "                        "},
      {"", false, "", "", "", "", "A ", " "},
      {"E A D G B E ", false, "B ", "a label of 24 characters", "E ", "abcdefghijklmnopqrstuvwx",
       "A#C#", "          "},
  };
  for (const Saved& values : cases) {
    State written;
    SetDefaults(written);
    Store(written, values);
    MemorySink out;
    WriteSettingsFields(written, out);
    EXPECT_EQ(ReadBytes(out.pending), values) << out.pending;
  }
}

TEST(SettingsFile, WrittenLinesHoldTheValuesAsTheyStand) {
  // The cells of the tuning and of the free notes need no separator, being two characters wide.
  // The empty indentation still gets its line end, so eight values give eight line ends.
  State s;
  SetDefaults(s);
  Store(s, {"F#C#A E B F#", false, "Eb", "Minor (Melodic)", "D ", "Sus 4", "A C ", ""});
  MemorySink out;
  WriteSettingsFields(s, out);
  EXPECT_EQ(out.pending,
            "F#C#A E B F#\r\nFALSE\r\nEb\r\nMinor (Melodic)\r\nD \r\nSus 4\r\nA C \r\n\r\n");
}

// A carriage return, a line feed or the two in that order end a line. Fields are filled by
// position, so one extra line end moves what follows: with a line feed after the tuning's line
// end, the spelling takes the empty line and becomes sharps, TRUE goes to the key, cut to TR, and
// the C meant for the key lands in the scale.
TEST(SettingsFile, ReadingRules) {
  struct Case {
    const char* what;
    // A view that carries its length, because one case has zero bytes inside. The sv and s
    // suffixes there keep the text beyond the first zero.
    std::string_view bytes;
    Saved read;
  };
  // Code 26 ends the text wherever it stands: "Ma", code 26, "jor" leaves Ma as the scale and the
  // fields after it empty, although a line with G follows. The flag is set by a capital T at the
  // start of its line, so Tx counts and true does not. A line too long for its field loses its
  // tail, and the next field still starts at the next line: 30 characters of scale become 24, and
  // G arrives as the chord root.
  const Case cases[] = {
      {"the defaults' file",
       DefaultsFile,
       {"E B G D A E ", true, "C ", "Major", "C ", "Major", "", "        "}},
      {"an empty file", "", {"", false, "", "", "", "", "", ""}},
      {"true in lower case",
       "E B G D A E \r\ntrue\r\nD \r\nBlues\r\n",
       {"E B G D A E ", false, "D ", "Blues", "", "", "", ""}},
      {"the first letter alone",
       "A A A A A A \r\nT\r\n",
       {"A A A A A A ", true, "", "", "", "", "", ""}},
      {"any word that starts with T",
       "A A A A A A \r\nTx\r\n",
       {"A A A A A A ", true, "", "", "", "", "", ""}},
      {"line feeds alone",
       "E A D G B E \nTRUE\nC \nMajor\nC \nMajor\n\n        \n",
       {"E A D G B E ", true, "C ", "Major", "C ", "Major", "", "        "}},
      {"carriage returns alone",
       "E B G D A D \rFALSE\rG \rBlues\rD \rMinor\rC E \r  \r",
       {"E B G D A D ", false, "G ", "Blues", "D ", "Minor", "C E ", "  "}},
      {"line ends of every kind in one file",
       "E B G D A D \nTRUE\r\nG \rBlues\n\rD \r\n",
       {"E B G D A D ", true, "G ", "Blues", "", "D ", "", ""}},
      {"a byte-order mark before the first line",
       "\xEF\xBB\xBF"
       "E B G D A D \r\nTRUE\r\nG \r\n",
       {"E B G D A D ", true, "G ", "", "", "", "", ""}},
      {"a byte-order mark alone", "\xEF\xBB\xBF", {"", false, "", "", "", "", "", ""}},
      {"bytes that only begin like a byte-order mark",
       "\xEF\xBB"
       "E B G D A \r\nTRUE\r\n",
       {"\xEF\xBB"
        "E B G D A ",
        true, "", "", "", "", "", ""}},
      {"a byte-order mark after the start is read as it stands",
       "E B G D A D \r\n\xEF\xBB\xBF\r\n",
       {"E B G D A D ", false, "", "", "", "", "", ""}},
      {"a scale line of 30 characters",
       "E B G D A E \r\nTRUE\r\nC \r\nabcdefghijklmnopqrstuvwxyz1234\r\nG \r\n",
       {"E B G D A E ", true, "C ", "abcdefghijklmnopqrstuvwx", "G ", "", "", ""}},
      {"code 26 in the middle of a line",
       "E B G D A E \r\nTRUE\r\nC \r\nMa\x1ajor\r\nG \r\n",
       {"E B G D A E ", true, "C ", "Ma", "", "", "", ""}},
      {"code 26 in place of a line end",
       "E B G D A E \x1a\r\nTRUE\r\n",
       {"E B G D A E ", false, "", "", "", "", "", ""}},
      {"the last line missing",
       "E B G D A E \r\nFALSE\r\nC \r\nMajor\r\nC \r\nMajor\r\nA \r\n",
       {"E B G D A E ", false, "C ", "Major", "C ", "Major", "A ", ""}},
      {"the last line without its end",
       "E B G D A E \r\nFALSE\r\nC \r\nMajor\r\nC \r\nMajor\r\nA \r\n   ",
       {"E B G D A E ", false, "C ", "Major", "C ", "Major", "A ", "   "}},
      {"a short tuning line", "E B G\r\nTRUE\r\n", {"E B G", true, "", "", "", "", "", ""}},
      {"a long tuning line",
       "E B G D A E F#G#\r\nTRUE\r\n",
       {"E B G D A E ", true, "", "", "", "", "", ""}},
      {"an empty spelling line keeps the lines after it",
       "E B G D A E \r\n\r\nG \r\nBlues\r\n",
       {"E B G D A E ", false, "G ", "Blues", "", "", "", ""}},
      {"a carriage return without its line feed",
       "E B G D A E \rTRUE\rC \r\n",
       {"E B G D A E ", true, "C ", "", "", "", "", ""}},
      {"a lone line feed inside a line ends it",
       "E B G D A E \r\nTRUE\r\nC \r\nMa\njor\r\n",
       {"E B G D A E ", true, "C ", "Ma", "jo", "", "", ""}},
      {"a line feed after the line end is an empty line",
       "E B G D A E \r\n\nTRUE\r\nC \r\n",
       {"E B G D A E ", false, "TR", "C ", "", "", "", ""}},
      {"two carriage returns give an empty line",
       "E B G D A E \r\nTRUE\r\n\r\r\nBlues\r\n",
       {"E B G D A E ", true, "", "", "Bl", "", "", ""}},
      {"bytes of every value",
       "\xff\x80\x01\0\x7f\x1b\r\nT\r\n\0\0\r\n"sv,
       {"\xff\x80\x01\0\x7f\x1b"s, true, "\0\0"s, "", "", "", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadBytes(c.bytes), c.read) << c.what;
}

TEST(SettingsFile, StartUpReadsTheFileBeforeTheSpellingIsChosen) {
  Rig rig;
  rig.dir.Write("KORVU.DAT",
                "D#A#F#C#G#D#\r\nFALSE\r\nF#\r\nBlues\r\nG#\r\nMinor\r\nC#D#\r\n  \r\n");
  EXPECT_EQ(rig.Run(""), std::nullopt);
  EXPECT_EQ(SavedOf(rig.program),
            (Saved{"D#A#F#C#G#D#", false, "F#", "Blues", "G#", "Minor", "C#D#", "  "}));
  // The defaults use flats, so a table of sharps shows that FALSE had been read by the time the
  // table was chosen.
  EXPECT_EQ(rig.program.CurrentTable.View(), "A A#B C C#D D#E F F#G G#");
  // The screen starts at string 6 and the file at string 1, so the file's D#A#F#C#G#D# appears
  // here in reverse, cell by cell.
  EXPECT_EQ(rig.Text(3, 32, 54), "Tuning:    D#G#C#F#A#D#");
  EXPECT_EQ(rig.Text(7, 32, 69), "MAIN MENU     Chromatic Scale (Sharps)");
}

TEST(SettingsFile, WhatStartUpReadsIsWrittenBackAtExit) {
  // The names already have the flat spelling and their full two characters, so the mending at
  // start-up finds nothing to change and the bytes must come back exactly.
  constexpr std::string_view file =
      "F A D G B E \r\nTRUE\r\nBb\r\nMinor (Natural)\r\nEb\r\nMajor 7th\r\nDbAb\r\n\r\n";
  Rig rig;
  rig.dir.Write("KORVU.DAT", file);
  EXPECT_EQ(rig.Run("X"), 0);
  EXPECT_EQ(rig.dir.Read("KORVU.DAT"), file);
}

// A file an editor has been at keeps every setting: the exit writes the same
// settings back in the program's own form.
TEST(SettingsFile, AnEditedFileKeepsItsSettings) {
  constexpr std::string_view written =
      "E B G D A D \r\nFALSE\r\nG \r\nBlues\r\nD \r\nMajor 7th\r\nC E \r\n  \r\n";
  struct Case {
    const char* what;
    std::string file;
  };
  // The last case strips the blanks after note names but leaves the indentation line alone,
  // because there the blanks are the value. The byte-order mark stands in a literal of its own: a
  // hex escape runs on over the hex digits after it and would swallow the e.
  const Case cases[] = {
      {"line feeds alone", "E B G D A D \nFALSE\nG \nBlues\nD \nMajor 7th\nC E \n  \n"},
      {"carriage returns alone", "E B G D A D \rFALSE\rG \rBlues\rD \rMajor 7th\rC E \r  \r"},
      {"a byte-order mark first", "\xEF\xBB\xBF" + std::string(written)},
      {"small letters",
       "e b g d a d \r\nFALSE\r\ng \r\nBlues\r\nd \r\nMajor 7th\r\nc e \r\n  \r\n"},
      {"all of it, with the blanks at the ends stripped",
       "\xEF\xBB\xBF"
       "e b g d a d\nFALSE\ng\nBlues\nd\nMajor 7th\nc e\n  \n"},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.dir.Write("KORVU.DAT", c.file);
    EXPECT_EQ(rig.Run("X"), 0);
    EXPECT_EQ(rig.dir.Read("KORVU.DAT"), written) << c.what;
  }
}

TEST(SettingsFile, AFileThatCannotBeOpenedLeavesTheDefaults) {
  Rig rig;
  // The link leads to a name that does not exist, so the entry is there but opening it for reading
  // fails. The exit must still leave the defaults readable under KORVU.DAT.
  std::filesystem::create_symlink("nowhere", std::filesystem::path(rig.dir.Path()) / "KORVU.DAT");
  EXPECT_EQ(rig.Run("X"), 0);
  EXPECT_EQ(rig.dir.Read("KORVU.DAT"), DefaultsFile);
}

// What only a file the program did not write can hold, and what start-up makes of it.
TEST(SettingsFile, DamagedValuesAreMended) {
  struct Case {
    const char* what;
    Saved read;
    Saved mended;
  };
  // Names are judged in cells of two characters. "Bb      Eb  " in a sharp file becomes A#, three
  // start-up notes B, G and D, then D# and E. Free notes have no start-up value, so a bad cell is
  // dropped, and so is a repeat after respelling: of "C C#xxD C DbE\nF" the second C goes, Db goes
  // because it is C# again, and C, C#, D and F remain. A single letter counts as a name at the end
  // of a line, where a stripped blank explains it.
  const Case cases[] = {
      {"names of the other spelling are respelled",
       {"C#F#G#A#D#E ", true, "F#", "Major", "A#", "Major", "C#F#", "  "},
       {"DbGbAbBbEbE ", true, "Gb", "Major", "Bb", "Major", "DbGb", "  "}},
      {"flat names in a sharp file",
       {"Bb      Eb  ", false, "Ab", "", "Db", "", "GbA ", ""},
       {"A#B G D D#E ", false, "G#", "", "C#", "", "F#A ", ""}},
      {"what is no note name falls back to the start-up value",
       {"e b H  Gb#X", false, "c ", "Major", "", "Major", "", ""},
       {"E B G D A E ", false, "C ", "Major", "C ", "Major", "", ""}},
      {"a name astride two cells of the table",
       {" CbA#B C D E", true, "#D", "", " E", "", "", ""},
       {"E B G D A E ", true, "C ", "", "C ", "", "", ""}},
      {"control characters in names",
       {"E\nB\rG\bD\aA\0E\t"s, true, "\n ", "", "C\r", "", "", ""},
       {"E B G D A E ", true, "C ", "", "C ", "", "", ""}},
      {"free notes keep their note names, each once",
       {"E B G D A E ", false, "C ", "", "C ", "", "C C#xxD C DbE\nF", ""},
       {"E B G D A E ", false, "C ", "", "C ", "", "C C#D F ", ""}},
      {"a free note of one character inside the line is no name",
       {"E B G D A E ", true, "C ", "", "C ", "", "AC D", ""},
       {"E B G D A E ", true, "C ", "", "C ", "", "", ""}},
      // An editor that strips trailing blanks leaves the last natural note of a
      // line as its letter alone.
      {"one-letter names at the ends of their lines",
       {"E B G D A D", false, "D", "Major", "A", "Major", "A B", ""},
       {"E B G D A D ", false, "D ", "Major", "A ", "Major", "A B ", ""}},
      // An editor may change the case of a whole line or of a word.
      {"note names in small letters",
       {"e b g d a d", false, "g ", "Major", "a ", "Major", "c e ", ""},
       {"E B G D A D ", false, "G ", "Major", "A ", "Major", "C E ", ""}},
      {"flat names in either case",
       {"ebBBabDBGBeB", true, "bb", "", "DB", "", "gbAB", ""},
       {"EbBbAbDbGbEb", true, "Bb", "", "Db", "", "GbAb", ""}},
      {"sharp names in small letters, and flat ones respelled",
       {"c#f#g#a#d#eb", false, "f#", "", "db", "", "c#GB", ""},
       {"C#F#G#A#D#D#", false, "F#", "", "C#", "", "C#F#", ""}},
      {"a one-letter tuning line",
       {"E", true, "F", "", "H", "", "x", ""},
       {"E B G D A E ", true, "F ", "", "C ", "", "", ""}},
      {"an indentation keeps its printable characters as read",
       {"E B G D A E ", true, "C ", "", "C ", "", "", "  > x   "},
       {"E B G D A E ", true, "C ", "", "C ", "", "", "  > x   "}},
      {"an indentation loses its control characters only",
       {"E B G D A E ", true, "C ", "", "C ", "", "", "\t  >\x1b\f\xfe"},
       {"E B G D A E ", true, "C ", "", "C ", "", "", "  >\xfe"}},
      {"labels lose their control characters and keep the rest",
       {"E B G D A E ", true, "C ", "Ma\njor", "C ", "\aMinor\b\x1b\x7f\xfe", "", ""},
       {"E B G D A E ", true, "C ", "Major", "C ", "Minor\x7f\xfe", "", ""}},
      {"unknown labels stay for the menus to replace",
       {"E B G D A E ", true, "C ", "Dorian", "C ", "major", "", ""},
       {"E B G D A E ", true, "C ", "Dorian", "C ", "major", "", ""}},
  };
  for (const Case& c : cases) {
    State s;
    SetDefaults(s);
    // Goes straight into the state instead of through a file, since some values hold line ends,
    // which the reader would take as the end of the field.
    Store(s, c.read);
    RepairSettings(s);
    EXPECT_EQ(SavedOf(s), c.mended) << c.what;
  }
}

TEST(SettingsFile, AnEmptyFileGivesSharpsAndTheStartUpNames) {
  Rig rig;
  rig.dir.Write("KORVU.DAT", "");
  EXPECT_EQ(rig.Run(""), std::nullopt);
  // An empty file is read, unlike one that cannot be opened, so the defaults do not survive it:
  // the flag becomes sharps, the names are mended to the start-up notes, and the labels and the
  // indentation stay empty.
  EXPECT_EQ(SavedOf(rig.program), (Saved{"E B G D A E ", false, "C ", "", "C ", "", "", ""}));
  EXPECT_EQ(rig.Text(7, 32, 69), "MAIN MENU     Chromatic Scale (Sharps)");
}

// Every menu once and back: the screen ends as a run without a file leaves it,
// the neck frame that is drawn only once included.
TEST(SettingsFile, DamagedFilesLeaveEveryMenuWorking) {
  const std::string_view keys = "1R2R3MRR4RS";
  // Two runs serve as references, one for either spelling. This one has no file and so starts on
  // the defaults, with flats; the other reads a file that differs from them in its spelling and
  // its empty indentation.
  Rig flats;
  flats.Run(keys);
  Rig sharps;
  sharps.dir.Write("KORVU.DAT", "E B G D A E \r\nFALSE\r\nC \r\nMajor\r\nC \r\nMajor\r\n");
  sharps.Run(keys);
  // The first text has a zero byte inside, hence its sv suffix. The text of code 26 alone reads
  // like an empty file.
  const std::string_view files[] = {
      "E\nB\bG\aD\0A\tE\x1b\r\nTRUE\r\n\n\r\nMa\njor\r\n\b\r\nMi\bnor\r\n\n\n\a\r\nabc\r\n"sv,
      ("E B G D A E \r\nTRUE\r\nC#\r\n\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\r\n"
       "x\r\n\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1b\x1c\x1d\x1e\x1f\r\nE\nE\n\r\n"),
      ("E B G D A E \r\nTRUE\r\nC \r\nA label of 24 characters\r\nC \r\n"
       "Another one, 24 as well!\r\nC C C C C C C C C C C C \r\n\t\r\n"),
      "\x1a",
      "E B G D A E \r\nF\r\nxx\r\n\a\r\nyy\r\n\b\r\n\n\r\n\n\r\n",
  };
  for (const std::string_view file : files) {
    Rig rig;
    rig.dir.Write("KORVU.DAT", file);
    EXPECT_EQ(rig.Run(keys), std::nullopt);
    // The damaged file still decides the spelling, so the reference is picked by what the program
    // ended with: TRUE leads to the flats run, while code 26 alone or a line with F leads to the
    // sharps run.
    const Rig& clean = rig.program.UseFlats ? flats : sharps;
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(rig.Text(row), clean.Text(row)) << row;
  }
}

// Limits of the process, put back when the test is done.
class Limit {
 public:
  // Lowers the soft limit and keeps the hard one. A process may raise its soft limit up to the
  // hard one without special rights, which is what lets the destructor put the old value back.
  Limit(int resource, rlim_t soft) : resource_(resource) {
    getrlimit(resource_, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = soft;
    setrlimit(resource_, &lowered);
  }
  ~Limit() { setrlimit(resource_, &saved_); }
  // A copy would put the limit back a second time, and perhaps too early.
  Limit(const Limit&) = delete;
  Limit& operator=(const Limit&) = delete;

 private:
  int resource_;
  rlimit saved_{};
};

// Its tuning and spelling differ from what an ExitRig writes, so a file that was replaced or
// partly overwritten cannot pass for this one. It is 21 bytes long.
constexpr std::string_view OldFile = "F A D G B E \r\nFALSE\r\n";

// Turns the outcome of the write into a number to compare with errno values, 0 for a write that
// succeeded. Other exceptions pass through and fail the test.
int ErrorOfWrite(ExitRig& r) {
  try {
    WriteSettings(r.rig.program);
  } catch (const platform::RunTimeError& error) {
    return error.Code;
  }
  return 0;
}

// Failures that a process run by root meets as well.
TEST(SettingsFile, AFailedRenameLeavesTheOldFileAndNoTemporaryFile) {
  ExitRig r;
  const auto old = std::filesystem::path(r.rig.dir.Path()) / "KORVU.DAT";
  // A directory under the settings file's name can be neither opened for writing nor replaced by
  // renaming a file onto it; both give EISDIR, whatever rights the user has.
  std::filesystem::create_directory(old);
  r.rig.dir.Write("KORVU.DAT/kept", OldFile);
  EXPECT_EQ(ErrorOfWrite(r), EISDIR);
  EXPECT_EQ(r.rig.dir.Read("KORVU.DAT/kept"), OldFile);
  EXPECT_EQ(Entries(r.rig.dir), std::set<std::string>{"KORVU.DAT"});
}

// A file with a second name is rewritten in place, and still kept whole: the
// old text is touched only once the new one has room.
TEST(SettingsFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  for (const bool secondName : {false, true}) {
    SCOPED_TRACE(secondName ? "a file with a second name" : "a file of one name");
    ExitRig r;
    r.rig.dir.Write("KORVU.DAT", OldFile);
    const std::string dir = r.rig.dir.Path();
    if (secondName) {
      ASSERT_EQ(::link((dir + "/KORVU.DAT").c_str(), (dir + "/other.dat").c_str()), 0);
    }
    // Stands outside the block so that the checks run after the limit is lifted and the signal is
    // back as it was.
    int error = 0;
    {
      // Writing past the size limit raises SIGXFSZ, which would end the test process. With the
      // signal ignored, the write fails with EFBIG instead.
      const sighandler_t saved = signal(SIGXFSZ, SIG_IGN);
      // Leaves room for 31 bytes. The old text of 21 fits and the new one of 54 does not, so the
      // write can begin but cannot finish.
      const Limit fileSize(RLIMIT_FSIZE, OldFile.size() + 10);
      error = ErrorOfWrite(r);
      signal(SIGXFSZ, saved);
    }
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(r.rig.dir.Read("KORVU.DAT"), OldFile);
    // The second name must still be there, and nothing beside the two. A temporary file left by
    // the failed write would show as a further entry.
    const std::set<std::string> left = secondName ? std::set<std::string>{"KORVU.DAT", "other.dat"}
                                                  : std::set<std::string>{"KORVU.DAT"};
    EXPECT_EQ(Entries(r.rig.dir), left);
  }
}

TEST(SettingsFile, AFailedCreateLeavesTheOldFile) {
  Rig rig;
  rig.dir.Write("KORVU.DAT", OldFile);
  // Made before the limit: the sanitizers need a descriptor to check a new object.
  platform::ReplacementFile file(rig.workDir);
  int error = 0;
  {
    // No descriptor free: the lowest one unused is at the limit.
    const int lowest = open("/dev/null", O_RDONLY);
    close(lowest);
    // The limit is one above the highest number allowed. With 0 to 6 in use, open gives 7, and a
    // limit of 7 leaves 0 to 6, which are taken.
    const Limit files(RLIMIT_NOFILE, static_cast<rlim_t>(lowest));
    try {
      file.Create("KORVU.DAT");
    } catch (const platform::RunTimeError& failure) {
      error = failure.Code;
    }
  }
  // Checked after the block, because reading the file and listing the directory need descriptors
  // themselves.
  EXPECT_EQ(error, EMFILE);
  EXPECT_EQ(rig.dir.Read("KORVU.DAT"), OldFile);
  EXPECT_EQ(Entries(rig.dir), std::set<std::string>{"KORVU.DAT"});
}

TEST(SettingsFile, AFailureAtExitIsARunTimeError) {
  Rig rig;
  bool failed = false;
  {
    const sighandler_t saved = signal(SIGXFSZ, SIG_IGN);
    // Less than the tuning line, which is 14 bytes with its line end, so the write at exit fails
    // within the first line.
    const Limit fileSize(RLIMIT_FSIZE, 10);
    try {
      rig.Run("X");
    } catch (const platform::RunTimeError& error) {
      // Stays false if Run returns normally or the error has another code, so the check below
      // covers both.
      failed = error.Code == EFBIG;
    }
    signal(SIGXFSZ, saved);
  }
  EXPECT_TRUE(failed);
  // The error leaves through Run, and the printer must be closed on that way out too. The
  // directory was empty before the run and must be empty again, with no partial settings file.
  EXPECT_TRUE(rig.printer.closed);
  EXPECT_EQ(Entries(rig.dir), std::set<std::string>{});
}

// What stands under the settings file's name, and what one run with "5" (the
// other spelling) and "X" leaves there. A file that the program did not put
// there in the first place is never replaced by the program's own, and the
// settings keep their file's owner, group and names.
struct SettingsEntry {
  const char* what;
  // A plain function pointer, so the lambdas below capture nothing and get the scratch directory's
  // path. They return void, which ASSERT_EQ requires of the function it stands in; a failure there
  // leaves the lambda, not the test.
  void (*make)(const std::string& dir);
  // Permission bits do not hold back root, so the cases that depend on them ask for an ordinary
  // user during the run. The entry itself is made before that change.
  bool asOrdinaryUser;
  int code;               // of the run-time error at exit; 0: the run ends well
  bool startsOnDefaults;  // the file could not be read
  // The real file behind any links, since it is examined with lstat; nullptr where there is no
  // regular file to look at.
  const char* file;       // where the settings end up, in the scratch directory
  std::string_view content;
  mode_t mode;       // of that file
  const char* link;  // still a link to there, or nullptr
};

// Differs from DefaultsFile in the second line alone: the default names are natural notes, which
// the other spelling leaves as they are.
constexpr std::string_view DefaultsWithSharps =
    "E B G D A E \r\nFALSE\r\nC \r\nMajor\r\nC \r\nMajor\r\n\r\n        \r\n";

void WriteWithMode(const std::string& path, std::string_view bytes, mode_t mode) {
  // The unnamed stream closes at the end of this statement, so the bytes are written before the
  // mode is set, even a mode without write permission. A separate chmod gives the exact bits,
  // where a mode given at creation would be narrowed by the umask.
  std::ofstream(path, std::ios::binary) << bytes;
  ::chmod(path.c_str(), mode);
}

// The name the temporary settings file once had, known before the exit: "." and
// the process number after the file's own name.
std::string GuessedTemporaryName(const std::string& file) {
  // For process 4711 this gives KORVU.DAT.4711.tmp. The program runs inside the test's process, so
  // getpid gives the same number to both.
  return file + "." + std::to_string(::getpid()) + ".tmp";
}

// Every entry under the directory, links not followed: its kind, where a link
// leads, and what a regular file holds, but for the settings file under any of
// its names.
std::map<std::string, std::string> EntriesBut(const std::string& dir, const char* settings) {
  struct stat kept {};
  // stat follows links, so this finds the file itself, whichever name leads to it.
  const bool hasSettings =
      settings != nullptr && ::stat((dir + "/" + settings).c_str(), &kept) == 0;
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    struct stat status {};
    if (::lstat(entry.path().c_str(), &status) != 0) continue;
    std::string& what = entries[entry.path().lexically_relative(dir).string()];
    // Records the kind of the entry without its permission bits. The settings file is listed like
    // the rest, so its disappearance would show, but its text is left out because the run is meant
    // to change it.
    what = std::to_string(status.st_mode & S_IFMT) + ":";
    if (S_ISLNK(status.st_mode)) what += std::filesystem::read_symlink(entry.path()).string();
    // Device and inode together identify a file, so a second name such as other.dat counts as the
    // settings file as well.
    const bool isSettings =
        hasSettings && status.st_dev == kept.st_dev && status.st_ino == kept.st_ino;
    // Regular files alone are opened. Opening a FIFO for reading would wait for a writer, and a
    // link to an endless device would give text without end.
    if (S_ISREG(status.st_mode) && !isSettings) {
      std::ifstream in(entry.path(), std::ios::binary);
      what.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return entries;
}

TEST(SettingsFile, WhatStandsUnderItsNameIsKept) {
  const SettingsEntry cases[] = {
      {"a file only its owner may use",
       [](const std::string& dir) { WriteWithMode(dir + "/KORVU.DAT", DefaultsFile, 0600); }, false,
       0, false, "KORVU.DAT", DefaultsWithSharps, 0600, nullptr},
      {"a link into another directory",
       [](const std::string& dir) {
         std::filesystem::create_directory(dir + "/keep");
         WriteWithMode(dir + "/keep/settings", DefaultsFile, 0640);
         // The target is relative and is resolved from the link's own directory. The run must
         // write to keep/settings and leave this link in place.
         std::filesystem::create_symlink("keep/settings", dir + "/KORVU.DAT");
       },
       false, 0, false, "keep/settings", DefaultsWithSharps, 0640, "keep/settings"},
      {"a link to a link",
       [](const std::string& dir) {
         WriteWithMode(dir + "/real", DefaultsFile, 0644);
         std::filesystem::create_symlink("real", dir + "/middle");
         // Two links have to be followed to reach the file. The check expects KORVU.DAT to lead to
         // middle still, and EntriesBut covers the link from there to real.
         std::filesystem::create_symlink("middle", dir + "/KORVU.DAT");
       },
       false, 0, false, "real", DefaultsWithSharps, 0644, "middle"},
      {"a file of an ordinary user, the run by whoever runs the suite",
       [](const std::string& dir) {
         // The change of user lasts as long as the lambda. When root runs the suite, the file then
         // has another owner than the run, so a new file put in its place would have to be given
         // the old owner to pass the uid check.
         const AsOrdinaryUser user(dir);
         WriteWithMode(dir + "/KORVU.DAT", DefaultsFile, 0644);
       },
       false, 0, false, "KORVU.DAT", DefaultsWithSharps, 0644, nullptr},
      {"a file with a second name",
       [](const std::string& dir) {
         WriteWithMode(dir + "/KORVU.DAT", DefaultsFile, 0640);
         // The result is read through other.dat. Renaming a new file onto KORVU.DAT would leave
         // the old text under this name and lower the link count, so the text has to be written
         // into the existing file.
         ASSERT_EQ(::link((dir + "/KORVU.DAT").c_str(), (dir + "/other.dat").c_str()), 0);
       },
       false, 0, false, "other.dat", DefaultsWithSharps, 0640, nullptr},
      {"a writable file in a read-only directory, reached by a link",
       [](const std::string& dir) {
         // The directory is closed to new entries after the file is made in it. An ordinary user
         // can then neither create a temporary file beside the settings nor rename onto them, but
         // may write to the file itself, which has mode 0666.
         std::filesystem::create_directory(dir + "/ro");
         WriteWithMode(dir + "/ro/KORVU.DAT", DefaultsFile, 0666);
         ::chmod((dir + "/ro").c_str(), 0555);
         std::filesystem::create_symlink("ro/KORVU.DAT", dir + "/KORVU.DAT");
       },
       true, 0, false, "ro/KORVU.DAT", DefaultsWithSharps, 0666, "ro/KORVU.DAT"},
      // Only the owner of a file in a sticky directory may rename over it.
      {"another user's writable file in a sticky directory, reached by a link",
       [](const std::string& dir) {
         // New files may be created here, unlike in the read-only directory, so a temporary file
         // can be made and it is the rename over another user's file that is refused.
         std::filesystem::create_directory(dir + "/sticky");
         ::chmod((dir + "/sticky").c_str(), 01777);
         WriteWithMode(dir + "/sticky/KORVU.DAT", DefaultsFile, 0666);
         std::filesystem::create_symlink("sticky/KORVU.DAT", dir + "/KORVU.DAT");
       },
       true, 0, false, "sticky/KORVU.DAT", DefaultsWithSharps, 0666, "sticky/KORVU.DAT"},
      // Put where the temporary file could be expected before the exit.
      {"a FIFO under a temporary file's name",
       [](const std::string& dir) {
         WriteWithMode(dir + "/KORVU.DAT", DefaultsFile, 0644);
         // Opening this FIFO for writing as if it were a temporary file would wait for a reader,
         // and the test would hang.
         ASSERT_EQ(::mkfifo(GuessedTemporaryName(dir + "/KORVU.DAT").c_str(), 0666), 0);
       },
       false, 0, false, "KORVU.DAT", DefaultsWithSharps, 0644, nullptr},
      {"a second name of another file under a temporary file's name",
       [](const std::string& dir) {
         WriteWithMode(dir + "/KORVU.DAT", DefaultsFile, 0644);
         WriteWithMode(dir + "/kept", OldFile, 0666);
         // Writing through the guessed name would overwrite the text of kept, which the comparison
         // of entries at the end would show.
         ASSERT_EQ(
             ::link((dir + "/kept").c_str(), GuessedTemporaryName(dir + "/KORVU.DAT").c_str()), 0);
       },
       false, 0, false, "KORVU.DAT", DefaultsWithSharps, 0644, nullptr},
      {"a link under a temporary file's name",
       [](const std::string& dir) {
         WriteWithMode(dir + "/KORVU.DAT", DefaultsFile, 0644);
         // Creating a file through this link would make a new one called nowhere, an entry that
         // was not there before.
         std::filesystem::create_symlink("nowhere", GuessedTemporaryName(dir + "/KORVU.DAT"));
       },
       false, 0, false, "KORVU.DAT", DefaultsWithSharps, 0644, nullptr},
      {"a FIFO, read without waiting for a writer",
       [](const std::string& dir) { ASSERT_EQ(::mkfifo((dir + "/KORVU.DAT").c_str(), 0600), 0); },
       false, EINVAL, true, nullptr, "", 0, nullptr},
      {"a link to an endless device",
       [](const std::string& dir) {
         // Reading this to its end would not finish. Start-up has to stay on the defaults, and the
         // exit fails with EINVAL and leaves the link as it is.
         std::filesystem::create_symlink("/dev/zero", dir + "/KORVU.DAT");
       },
       false, EINVAL, true, nullptr, "", 0, "/dev/zero"},
      {"a file the user may not read",
       [](const std::string& dir) { WriteWithMode(dir + "/KORVU.DAT", OldFile, 0200); }, true,
       EACCES, true, "KORVU.DAT", OldFile, 0200, nullptr},
      {"a file nobody may use",
       [](const std::string& dir) { WriteWithMode(dir + "/KORVU.DAT", OldFile, 0000); }, true,
       EACCES, true, "KORVU.DAT", OldFile, 0000, nullptr},
      {"a read-only file",
       [](const std::string& dir) { WriteWithMode(dir + "/KORVU.DAT", OldFile, 0444); }, true,
       EACCES, false, "KORVU.DAT", OldFile, 0444, nullptr},
  };
  for (const SettingsEntry& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    c.make(rig.dir.Path());
    struct stat made {};
    if (c.file != nullptr) {
      ASSERT_EQ(::lstat((rig.dir.Path() + "/" + c.file).c_str(), &made), 0);
    }
    // Taken after the entry is made and before the program starts, so differences found later come
    // from the run.
    const auto before = EntriesBut(rig.dir.Path(), c.file);
    int code = 0;
    {
      // Built in place, and only for the cases that ask for it. It ends with the block, so the
      // checks below have the suite's own rights again.
      const std::optional<AsOrdinaryUser> user =
          c.asOrdinaryUser ? std::optional<AsOrdinaryUser>(std::in_place, rig.dir.Path())
                           : std::nullopt;
      try {
        // At the main menu, before "5" changes the spelling.
        EXPECT_EQ(rig.Run(""), std::nullopt);
        // Says that a start on the defaults implies flats. The files that cannot be read hold
        // FALSE, so flats show that nothing was taken from them.
        EXPECT_TRUE(rig.program.UseFlats || !c.startsOnDefaults);
        EXPECT_EQ(rig.Run("5X"), 0);
      } catch (const platform::RunTimeError& error) {
        code = error.Code;
      }
    }
    EXPECT_EQ(code, c.code);
    const std::string dir = rig.dir.Path();
    if (c.link != nullptr) {
      EXPECT_EQ(std::filesystem::read_symlink(dir + "/KORVU.DAT"), c.link);
    }
    if (c.file == nullptr) {
      // This check follows links, so it covers both the FIFO, which must not have become a file,
      // and the link to the device.
      EXPECT_FALSE(std::filesystem::is_regular_file(dir + "/KORVU.DAT"));
    } else {
      struct stat status {};
      ASSERT_EQ(::lstat((dir + "/" + c.file).c_str(), &status), 0);
      EXPECT_TRUE(S_ISREG(status.st_mode));
      EXPECT_EQ(status.st_mode & 07777, c.mode);
      // Owner, group and number of names are compared with those from before the run. A new file
      // renamed into place gets its own values for these unless the program carries them over.
      EXPECT_EQ(status.st_uid, made.st_uid);
      EXPECT_EQ(status.st_gid, made.st_gid);
      EXPECT_EQ(status.st_nlink, made.st_nlink);
      ::chmod((dir + "/" + c.file).c_str(), 0600);
      // The mode had to be compared before the chmod above, which lets a suite not run by root
      // read files made with mode 0200 or 0000.
      EXPECT_EQ(rig.dir.Read(c.file), c.content);
    }
    // Nothing left behind and nothing else touched: the entries are those the
    // case made, and each holds what it held.
    EXPECT_EQ(EntriesBut(dir, c.file), before);
  }
}

// A file system of the test's own, small enough to be full at once; none where
// the system lets the test mount none.
class SmallFileSystem {
 public:
  SmallFileSystem(const std::string& at, const char* options) : at_(at) {
    std::filesystem::create_directory(at_);
    // Mounting needs rights that the test may not have, so a failure is kept as a flag and the
    // test can skip.
    mounted_ = ::mount("korvu-test", at_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) == 0;
  }
  ~SmallFileSystem() {
    // A lazy unmount: the directory is detached at once, even if something still holds a file open
    // on it.
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  // A copy would unmount the same directory a second time.
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool Mounted() const { return mounted_; }

 private:
  std::string at_;
  bool mounted_ = false;
};

// A file system with no room for a temporary file takes the settings in place
// of the old ones, which have room for them.
TEST(SettingsFile, AFullFileSystemTakesTheSettingsInPlace) {
  struct Case {
    const char* what;
    const char* options;  // of the file system the settings file stands on
  };
  // On a tmpfs the root directory takes one inode and the settings file the other, so with two no
  // further file can be created. With 4k, where pages have that size, the settings file holds the
  // one page: a temporary file can be created, but its first byte finds no room.
  const Case cases[] = {
      {"no inode left", "size=64k,nr_inodes=2"},
      {"no block left", "size=4k"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    const std::string full = rig.dir.Path() + "/full";
    // Declared after the rig and so destroyed before it: the file system is unmounted before the
    // scratch directory around it goes.
    const SmallFileSystem small(full, c.options);
    if (!small.Mounted()) GTEST_SKIP() << "no file system may be mounted here";
    // The old text of 54 bytes and the new one of 55 both fit into the page the file already has,
    // so writing in place needs no further room.
    WriteWithMode(full + "/KORVU.DAT", DefaultsFile, 0644);
    // The program looks for KORVU.DAT in the scratch directory. The link takes it to the full file
    // system, where the text must end up.
    std::filesystem::create_symlink("full/KORVU.DAT", rig.dir.Path() + "/KORVU.DAT");
    int code = 0;
    try {
      EXPECT_EQ(rig.Run("5X"), 0);
    } catch (const platform::RunTimeError& error) {
      code = error.Code;
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(rig.dir.Read("full/KORVU.DAT"), DefaultsWithSharps);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(full)) {
      left.insert(entry.path().filename().string());
    }
    // In the second case an empty temporary file can come into being before the write fails, and
    // it must be gone again.
    EXPECT_EQ(left, std::set<std::string>{"KORVU.DAT"});
  }
}

}  // namespace
}  // namespace korvu::test
