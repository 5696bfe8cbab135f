/*
 * Types scripted keys into a fresh Rig, a program with a directory and a printer of its own, and
 * checks the save menu by the screen, the printer's jobs and the bytes on disk. Where the keys run
 * out before the program is left, the last screen stays for checking, so a key string often stops
 * in the middle of a dialogue. The printer tests come first, then the report file's name,
 * question, appending and refusals. CheckOddNames runs a table of unusable names, each in two
 * rigs: one stops at the message, the other goes on to a good save and a normal exit.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "fretboard/report_golden.h"
#include "platform/runtime_error.h"
#include "support/other_user.h"
#include "support/rig.h"
#include "support/screen_checks.h"

namespace korvu::test {
namespace {

// 45 is the width of the menu area, columns 32 to 76. The resize counts bytes and cuts longer
// text, so this suits plain ASCII rows; the ruled lines, whose characters take several bytes, are
// written out in full instead.
std::string Padded(std::string text) {
  text.resize(45, ' ');
  return text;
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file on
// return. An existing file is replaced.
void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The mode is set after the writing, since modes such as 0444 or 0000 would keep an ordinary user
// from filling the file.
void MakeFile(const std::string& path, mode_t mode) {
  WriteFile(path, "keep me");
  ::chmod(path.c_str(), mode);
}

TEST(SaveMenu, RowsAndPrompt) {
  Rig rig;
  rig.Run("s");
  const char* const rows[] = {
      "SAVE FRETBOARD MENU                          ",
      "──────────────────────────────────────────── ",
      "P  Output to Printer                         ",
      "D  Output to Disk File                       ",
      "R  Return to Previous Menu                   ",
      "──────────────────────────────────────────── ",
      "CHOICE?                                      ",
  };
  // Row 7 is compared with rows[0] and row 13 with rows[6].
  for (int row = 7; row <= 13; ++row) {
    EXPECT_EQ(rig.Text(row, 32, 76), rows[row - 7]) << row;
  }
  // What the main menu had below is gone.
  for (int row = 14; row <= 23; ++row) EXPECT_EQ(rig.Text(row, 32, 76), std::string(45, ' '));
  // "CHOICE?" takes columns 32 to 38, and two blanks put the cursor at 41.
  EXPECT_EQ(rig.console.CursorColumn(), 41);
  EXPECT_EQ(rig.console.CursorRow(), 13);
  const ColourScheme& colours = rig.program.Colours;
  // At takes the column first, Text the row first. Row 9 is the printer's line: its key letter at
  // column 32 is highlighted, its words from column 35 are not.
  EXPECT_TRUE(SameColours(rig.At(32, 9), colours.HighlightColours));
  EXPECT_TRUE(SameColours(rig.At(35, 9), colours.NormalColours));
  EXPECT_TRUE(SameColours(rig.At(41, 13), colours.AccentColours));
}

TEST(SaveMenu, DeleteKeyOfTheMainMenuOpensIt) {
  Rig rig;
  rig.Run(Delete);
  EXPECT_EQ(rig.Text(7, 32, 50), "SAVE FRETBOARD MENU");
}

TEST(SaveMenu, ReturnWritesNothing) {
  Rig rig;
  rig.Run("sxqr");  // "X" and "Q" are not the save menu's keys
  EXPECT_EQ(rig.Text(7, 32, 40), "MAIN MENU");
  EXPECT_EQ(rig.printer.jobs, 0);
  EXPECT_FALSE(rig.program.ReportFileOpen);
  EXPECT_FALSE(rig.dir.Exists("DEFAULT.NAM"));
}

TEST(SaveMenu, EachPrinterReportIsOneJob) {
  Rig rig;
  // The menu comes back to the main menu after a report, so the second one needs its own "s". Both
  // cases of the letters are typed.
  rig.Run("SPsp");
  EXPECT_EQ(rig.printer.jobs, 2);
  const std::string one = ForPrinter(ChromaticDiskReport, "        ");
  EXPECT_EQ(rig.printer.printed, one + one);
  EXPECT_EQ(rig.Text(7, 32, 40), "MAIN MENU");
}

// A report that went to the printer file and not to the spooler is told beside
// the CHOICE prompt of the menu that comes back, until that menu's next pass; a
// spooled report leaves that menu as it always is.
TEST(SaveMenu, AReportInThePrinterFileIsToldBesideTheNextPrompt) {
  // The calling menus end on different rows, so each case carries the row where its CHOICE prompt
  // stands.
  struct Case {
    const char* what;
    std::string_view menu;  // the keys that open the calling menu
    int choiceRow;
  };
  const Case cases[] = {
      {"main menu", "", 17},   {"tuning menu", "1", 20}, {"key menu", "2", 18},
      {"chord menu", "3", 23}, {"notes menu", "4", 14},
  };
  constexpr std::string_view Told = "Printed to the file PRN";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig inFile;
    inFile.printer.outcome.InFile = true;
    // For the tuning menu the keys are "1SP": open it, open the save menu, print. The notice is
    // then looked for on row 20, the tuning menu's own prompt row.
    inFile.Run(std::string(c.menu) + "SP");
    EXPECT_EQ(inFile.printer.jobs, 1);
    EXPECT_EQ(inFile.Text(c.choiceRow, 32, 76), Padded("CHOICE?      " + std::string(Told)));
    EXPECT_EQ(inFile.console.CursorRow(), c.choiceRow);
    EXPECT_EQ(inFile.console.CursorColumn(), 41);

    // The spooled run must show the same rows as a run that opened the menu and never saved.
    Rig spooled;
    spooled.Run(std::string(c.menu) + "SP");
    Rig untouched;
    untouched.Run(c.menu);
    for (int row = 7; row <= 23; ++row) {
      EXPECT_EQ(spooled.Text(row, 32, 76), untouched.Text(row, 32, 76)) << row;
    }
  }
  Rig passed;
  passed.printer.outcome.InFile = true;
  // The "5" gives the main menu another pass, which has to drop the notice.
  passed.Run("SP5");
  EXPECT_EQ(passed.Text(17, 32, 76), Padded("CHOICE?"));
}

// A prompt that takes the CHOICE row over takes the notice beside it away: the
// screen is the one the same keys show after a spooled report.
TEST(SaveMenu, APromptOnTheChoiceRowClearsTheNotice) {
  struct Case {
    const char* what;
    std::string_view menu;    // the keys that open the calling menu
    std::string_view prompt;  // the key that brings the prompt
  };
  const Case cases[] = {
      {"tuning menu, a string's name", "1", "1"}, {"tuning menu, the sixth string", "1", "6"},
      {"notes menu, a note to add", "4", "C"},    {"key menu, the tonic", "2", "D"},
      {"chord menu, the root", "3", "E"},         {"main menu, the cursor", "", "+"},
      {"main menu, the indentation", "", ">"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // For the sixth string this gives "1SP6": the prompt comes while the notice is still on show,
    // in the rig that prints to the file.
    const std::string keys = std::string(c.menu) + "SP" + std::string(c.prompt);
    Rig inFile;
    inFile.printer.outcome.InFile = true;
    inFile.Run(keys);
    Rig spooled;
    spooled.Run(keys);
    // Comparing row by row first names the row where something of the notice was left.
    for (int row = 7; row <= 23; ++row) {
      EXPECT_EQ(inFile.Text(row, 32, 76), spooled.Text(row, 32, 76)) << row;
    }
    EXPECT_TRUE(SameScreen(inFile, spooled));
  }
}

// A printer file that cannot take the report is refused as a report file is:
// its name and the reason, any key, the save menu again; the run goes on.
TEST(SaveMenu, APrinterFileThatCannotTakeTheReportIsRefused) {
  Rig refused;
  refused.printer.outcome = {true, "Permission denied"};
  refused.Run("SP");
  // The message goes below "Printing...", which stays on row 9.
  EXPECT_EQ(refused.Text(9, 32, 76), Padded("Printing..."));
  EXPECT_EQ(refused.Text(10, 32, 76), Padded("Cannot create PRN:"));
  EXPECT_EQ(refused.Text(11, 32, 76), Padded("Permission denied"));
  EXPECT_TRUE(SameColours(refused.At(32, 10), refused.program.Colours.NormalColours));

  Rig back;
  back.printer.outcome = {true, "Permission denied"};
  back.Run("SP" + Left);  // even an extended key
  EXPECT_EQ(back.Text(7, 32, 76), Padded("SAVE FRETBOARD MENU"));
  EXPECT_EQ(back.Text(10, 32, 76), Padded("D  Output to Disk File"));
  // Row 14 lies just below the save menu's last row, so nothing of the message may be left there.
  EXPECT_EQ(back.Text(14, 32, 76), std::string(45, ' '));

  Rig later;
  later.printer.outcome = {true, "Permission denied"};
  // "q" only dismisses the message, "D" and Enter save under the default name, and "X" leaves the
  // main menu with status 0.
  EXPECT_EQ(later.Run("SPqD\rX"), 0);
  EXPECT_EQ(later.dir.Read("DEFAULT.NAM"), WithCrLf(ChromaticDiskReport));
  EXPECT_TRUE(later.dir.Exists("KORVU.DAT"));
}

TEST(ReportFile, NameDialogue) {
  struct Case {
    const char* what;
    std::string typed;
    std::string_view file;
  };
  // In the Backspace case "x.tzt" loses two letters and becomes "x.t", then "xt" makes it "x.txt".
  // The long name has 19 letters, of which the first 14 are kept.
  const Case cases[] = {
      {"empty line", "", "DEFAULT.NAM"},
      {"a dot", ".", "DEFAULT.NAM"},
      {"small letters", "chart.txt", "CHART.TXT"},
      {"a long name is cut", "abcdefghijklmnopqrs", "ABCDEFGHIJKLMN"},
      {"Backspace edits the line",
       std::string("x.tzt") + platform::Backspace + platform::Backspace + "xt", "X.TXT"},
      {"extended keys are no text", "a" + Left + "b", "AB"},
  };
  for (const Case& c : cases) {
    Rig rig;
    // Enter is added here, so the typed text holds only the name; the empty entry sends Enter
    // alone.
    rig.Run("SD" + c.typed + Enter);
    EXPECT_EQ(rig.program.ReportFileName.View(), c.file) << c.what;
    EXPECT_TRUE(rig.program.ReportFileOpen) << c.what;
    // On disk at once, before the program ends.
    EXPECT_EQ(rig.dir.Read(c.file), WithCrLf(ChromaticDiskReport)) << c.what;
    EXPECT_EQ(rig.Text(7, 32, 40), "MAIN MENU") << c.what;
  }
}

TEST(ReportFile, PromptAndEchoOfTheName) {
  Rig rig;
  // Without Enter the entry stays open. "File Name: " is 11 characters wide, so "my" stands in
  // columns 43 and 44 and the cursor waits at 45.
  rig.Run("SDmy");
  EXPECT_EQ(rig.Text(9, 32, 76), "File Name: my                                ");
  for (int row = 10; row <= 23; ++row) EXPECT_EQ(rig.Text(row, 32, 76), std::string(45, ' '));
  const ColourScheme& colours = rig.program.Colours;
  EXPECT_TRUE(SameColours(rig.At(32, 9), colours.NormalColours));
  EXPECT_TRUE(SameColours(rig.At(43, 9), colours.AccentColours));
  EXPECT_TRUE(SameColours(rig.At(44, 9), colours.AccentColours));
  EXPECT_EQ(rig.console.CursorColumn(), 45);
  EXPECT_EQ(rig.console.CursorRow(), 9);
}

TEST(ReportFile, ExistingFileRefusedThenAnotherName) {
  const std::string question = "SDold.txt\r";
  Rig asked;
  asked.dir.Write("OLD.TXT", "keep me");
  asked.Run(question);
  EXPECT_EQ(asked.Text(10, 32, 76), "Overwrite OLD.TXT? (Y/N)                     ");
  // The question with its closing blank takes 25 columns, and 32 + 25 is 57.
  EXPECT_EQ(asked.console.CursorColumn(), 57);
  EXPECT_TRUE(SameColours(asked.At(57, 10), asked.program.Colours.AccentColours));
  // Until the question is answered no report file counts as open.
  EXPECT_FALSE(asked.program.ReportFileOpen);

  Rig refused;
  refused.dir.Write("OLD.TXT", "keep me");
  refused.Run(question + "qn");  // "Q" is not an answer
  // Asked again with an empty entry and nothing of the question left.
  EXPECT_EQ(refused.Text(9, 32, 76), "File Name:                                   ");
  EXPECT_EQ(refused.Text(10, 32, 76), std::string(45, ' '));
  EXPECT_EQ(refused.console.CursorColumn(), 43);

  Rig renamed;
  renamed.dir.Write("OLD.TXT", "keep me");
  // After "n" the name is typed straight away, with no second "D", because the refusal goes back
  // to the name entry and not to the menu.
  renamed.Run(question + "nnew.txt\r");
  EXPECT_EQ(renamed.dir.Read("OLD.TXT"), "keep me");
  EXPECT_EQ(renamed.dir.Read("NEW.TXT"), WithCrLf(ChromaticDiskReport));
  EXPECT_EQ(renamed.program.ReportFileName.View(), "NEW.TXT");
}

TEST(ReportFile, ExistingFileOverwritten) {
  Rig rig;
  // Any of the old bytes left behind the new report would break the comparison of the whole file.
  rig.dir.Write("OLD.TXT", std::string(5000, 'x'));
  rig.Run("SDOld.txt\ry");
  EXPECT_EQ(rig.dir.Read("OLD.TXT"), WithCrLf(ChromaticDiskReport));
}

TEST(ReportFile, LaterSavesAppendWithoutAsking) {
  Rig rig;
  // Only the first save is given an Enter. Were a later one to ask for a name, it would take the
  // following keys as text, and the file would not hold three reports.
  rig.Run("SD\rSDSD");
  EXPECT_EQ(rig.terminal.KeysLeft(), 0u);
  const std::string one = WithCrLf(ChromaticDiskReport);
  EXPECT_EQ(rig.dir.Read("DEFAULT.NAM"), one + one + one);
  EXPECT_EQ(rig.Text(7, 32, 40), "MAIN MENU");

  // The file is closed at exit and keeps every report.
  Rig leaving;
  EXPECT_EQ(leaving.Run("SD\rSDx"), 0);
  EXPECT_EQ(leaving.dir.Read("DEFAULT.NAM"), one + one);
}

TEST(ReportFile, NewRunAsksAgainAndOverwrites) {
  Rig first;
  first.Run("SD\r");
  Rig second;
  // Each rig has its own directory, so the file of the earlier run is copied in by hand. The new
  // program has no report file open and must ask about it.
  second.dir.Write("DEFAULT.NAM", first.dir.Read("DEFAULT.NAM"));
  second.Run("SD\r");
  EXPECT_EQ(second.Text(10, 32, 60), "Overwrite DEFAULT.NAM? (Y/N) ");
  Rig third;
  third.dir.Write("DEFAULT.NAM", first.dir.Read("DEFAULT.NAM"));
  third.Run("SD\rY");
  EXPECT_EQ(third.dir.Read("DEFAULT.NAM"), WithCrLf(ChromaticDiskReport));
}

TEST(ReportFile, DefaultKeyFromTheKeyMenu) {
  Rig rig;
  // Saved from the key menu, the report shows the default key instead of the chromatic scale.
  rig.Run("2SD\r");
  EXPECT_EQ(rig.dir.Read("DEFAULT.NAM"), WithCrLf(CMajorDiskReport));
  Rig printed;
  printed.Run("2SP");
  EXPECT_EQ(printed.printer.printed, ForPrinter(CMajorDiskReport, "        "));
}

// Compared byte for byte, so the trailing blanks, the empty line and the line of eight blanks all
// count.
constexpr std::string_view DefaultSettings =
    "E B G D A E \r\nTRUE\r\nC \r\nMajor\r\nC \r\nMajor\r\n\r\n        \r\n";
// MakeFile writes the same words from a literal of its own; change the two together.
constexpr std::string_view Kept = "keep me";

// A name that cannot be the report file: the reason is shown below the name,
// any key goes back to the save menu with no file open, nothing under the name
// is touched, and the run goes on to save elsewhere and write its settings.
struct OddName {
  const char* what;
  // Called once for each of the two rigs of a case, before the run starts. A plain function
  // pointer, so the lambdas in the tables can capture nothing.
  void (*make)(const std::string& dir);
  // Includes the Enter that ends the name.
  std::string keys;        // after "S", "D"
  std::string_view shown;  // the name as the message gives it
  std::string_view reason;
  // Empty when the case has no file whose contents must survive.
  std::string_view keptFile;  // holds Kept throughout, when there is one
};

void CheckOddNames(const OddName* cases, std::size_t count, bool asOrdinaryUser) {
  for (const OddName& c : std::span(cases, count)) {
    SCOPED_TRACE(c.what);
    Rig refused;
    c.make(refused.dir.Path());
    {
      // Built in place and only when asked for. It lives to the end of the block, so the run alone
      // happens as the ordinary user, while the setting up before and the checks after do not.
      const std::optional<AsOrdinaryUser> user =
          asOrdinaryUser ? std::optional<AsOrdinaryUser>(std::in_place, refused.dir.Path())
                         : std::nullopt;
      refused.Run("SD" + c.keys);
    }
    EXPECT_EQ(refused.Text(10, 32, 76), Padded("Cannot create " + std::string(c.shown) + ":"));
    EXPECT_EQ(refused.Text(11, 32, 76), Padded(std::string(c.reason)));
    EXPECT_FALSE(refused.program.ReportFileOpen);
    EXPECT_TRUE(SameColours(refused.At(32, 10), refused.program.Colours.NormalColours));

    Rig later;
    c.make(later.dir.Path());
    // Declared outside the block so that the result can be checked once the ordinary user's part
    // is over.
    std::optional<int> status;
    {
      const std::optional<AsOrdinaryUser> user =
          asOrdinaryUser ? std::optional<AsOrdinaryUser>(std::in_place, later.dir.Path())
                         : std::nullopt;
      // Any key, even an extended one, then the save menu; "D" asks again.
      status = later.Run("SD" + c.keys + Left + "D\rX");
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(later.dir.Read("DEFAULT.NAM"), WithCrLf(ChromaticDiskReport));
    // The settings must read the same whether the case put them there beforehand or the run wrote
    // them at exit.
    EXPECT_EQ(later.dir.Read("KORVU.DAT"), DefaultSettings);
    // A file of mode 0000 could not be read back by an ordinary user, so its mode is opened up
    // before the check.
    if (!c.keptFile.empty()) {
      ::chmod((later.dir.Path() + "/" + std::string(c.keptFile)).c_str(), 0644);
      EXPECT_EQ(later.dir.Read(c.keptFile), Kept);
    }
  }
}

void MakeNothing(const std::string& /*dir*/) {}

TEST(ReportFile, NamesThatCannotBeUsedAreRefusedAndTheRunGoesOn) {
  // Names are turned to capitals before they are looked up, so "out/c.txt" becomes OUT/C.TXT and
  // misses a directory called "out". Several cases name the settings file before it exists, where
  // there is no file yet to compare with and the path itself has to give it away.
  const OddName cases[] = {
      {"a directory there only in small letters",
       [](const std::string& dir) { std::filesystem::create_directory(dir + "/out"); },
       "out/c.txt\r", "OUT/C.TXT", "No such file or directory", ""},
      {"the shell's name of the home directory", MakeNothing, "~/chart.txt\r", "~/CHART.TXT",
       "No such file or directory", ""},
      {"no such directory", MakeNothing, "nodir/rep\r", "NODIR/REP", "No such file or directory",
       ""},
      {"the parent directory, before any question", MakeNothing, "..\r", "..", "Is a directory",
       ""},
      {"a directory's name",
       [](const std::string& dir) { std::filesystem::create_directory(dir + "/CHARTS"); },
       "charts\r", "CHARTS", "Is a directory", ""},
      {"a FIFO, never opened",
       [](const std::string& dir) { ASSERT_EQ(::mkfifo((dir + "/PIPE").c_str(), 0600), 0); },
       "pipe\r", "PIPE", "Not a regular file", ""},
      {"a device",
       [](const std::string& dir) { std::filesystem::create_symlink("/dev/null", dir + "/NULL"); },
       "null\r", "NULL", "Not a regular file", ""},
      {"the settings file in small letters",
       [](const std::string& dir) { WriteFile(dir + "/KORVU.DAT", DefaultSettings); },
       "korvu.dat\r", "KORVU.DAT", "It holds the settings", ""},
      {"the settings file before it exists", MakeNothing, "./Korvu.Dat\r", "./KORVU.DAT",
       "It holds the settings", ""},
      {"the settings file by a doubled slash, before it exists", MakeNothing, ".//korvu.dat\r",
       ".//KORVU.DAT", "It holds the settings", ""},
      {"the settings file by way of a directory and back, before it exists",
       [](const std::string& dir) { std::filesystem::create_directory(dir + "/A"); },
       "a/../korvu.dat\r", "A/../KORVU.DAT", "It holds the settings", ""},
      {"the settings file by a link to its directory, before it exists",
       [](const std::string& dir) { std::filesystem::create_symlink(dir, dir + "/HERE"); },
       "here/korvu.dat\r", "HERE/KORVU.DAT", "It holds the settings", ""},
      {"a dangling link to the settings file",
       [](const std::string& dir) { std::filesystem::create_symlink("KORVU.DAT", dir + "/LINK"); },
       "link\r", "LINK", "It holds the settings", ""},
      {"what a dangling link in the settings file's place points to",
       [](const std::string& dir) {
         // REAL.DAT does not exist yet, but settings written through this link would land in it,
         // so a report must not take that name.
         std::filesystem::create_symlink("REAL.DAT", dir + "/KORVU.DAT");
       },
       "real.dat\r", "REAL.DAT", "It holds the settings", ""},
      {"another name of the settings file",
       [](const std::string& dir) {
         WriteFile(dir + "/KORVU.DAT", DefaultSettings);
         std::filesystem::create_symlink("KORVU.DAT", dir + "/SETTINGS");
       },
       "settings\r", "SETTINGS", "It holds the settings", ""},
  };
  CheckOddNames(cases, std::size(cases), false);
}

// Run by an ordinary user whoever runs the suite.
TEST(ReportFile, NamesTheUserMayNotWriteAreRefusedAndTheRunGoesOn) {
  // These cases rest on permission bits, which root passes by; hence the ordinary user.
  const OddName cases[] = {
      {"a read-only directory",
       [](const std::string& dir) {
         // Mode 0555 lets the directory be searched but no new file be made in it.
         std::filesystem::create_directory(dir + "/RO");
         ::chmod((dir + "/RO").c_str(), 0555);
       },
       "ro/chart\r", "RO/CHART", "Permission denied", ""},
      {"a read-only file, before any question",
       [](const std::string& dir) { MakeFile(dir + "/OLD.TXT", 0444); }, "old.txt\r", "OLD.TXT",
       "Permission denied", "OLD.TXT"},
      {"a file nobody may touch, before any question",
       [](const std::string& dir) { MakeFile(dir + "/OLD.TXT", 0000); }, "old.txt\r", "OLD.TXT",
       "Permission denied", "OLD.TXT"},
  };
  CheckOddNames(cases, std::size(cases), true);
}

// Whether a file is there, and may be written, is not a question of reading it.
TEST(ReportFile, AFileThatCannotBeReadIsStillAskedAbout) {
  Rig rig;
  // Mode 0222 allows writing but not reading, so a check that tried to open the file for reading
  // would wrongly refuse it.
  MakeFile(rig.dir.Path() + "/OLD.TXT", 0222);
  {
    const AsOrdinaryUser user(rig.dir.Path());
    rig.Run("SDold.txt\r");
  }
  EXPECT_EQ(rig.Text(10, 32, 76), Padded("Overwrite OLD.TXT? (Y/N)"));
  ::chmod((rig.dir.Path() + "/OLD.TXT").c_str(), 0644);
  // The question was never answered, so the file must be as it was.
  EXPECT_EQ(rig.dir.Read("OLD.TXT"), Kept);
}

// A report file already open that can take no more still ends the run.
TEST(ReportFile, AFailedWriteEndsTheRun) {
  Rig rig;
  const std::string one = WithCrLf(ChromaticDiskReport);
  int code = 0;
  {
    // By default SIGXFSZ kills the process; ignored, it lets the write past the limit fail with
    // EFBIG instead.
    const sighandler_t saved = signal(SIGXFSZ, SIG_IGN);
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    rlimit lowered = limits;
    // The first report fits with one byte to spare, so it is the second that fails. Only the soft
    // limit is lowered, which lets the old value be put back afterwards.
    lowered.rlim_cur = one.size() + 1;
    setrlimit(RLIMIT_FSIZE, &lowered);
    try {
      rig.Run("SD\rSD");
      // Records the failure without leaving the test, so the limit and the signal are still
      // restored below.
      ADD_FAILURE() << "the run went on";
    } catch (const platform::RunTimeError& error) {
      code = error.Code;
    }
    // Both settings belong to the whole process and would otherwise carry over into later tests.
    setrlimit(RLIMIT_FSIZE, &limits);
    signal(SIGXFSZ, saved);
  }
  EXPECT_EQ(code, EFBIG);
  // Only the first report is compared, since part of the second may have reached the file before
  // the write failed.
  EXPECT_EQ(rig.dir.Read("DEFAULT.NAM").substr(0, one.size()), one);
}

}  // namespace
}  // namespace korvu::test
