#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "fretboard/report_golden.h"
#include "platform/runtime_error.h"
#include "support/rig.h"
#include "support/screen_checks.h"

namespace korvu::test {
namespace {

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
  for (int row = 7; row <= 13; ++row) {
    EXPECT_EQ(rig.Text(row, 32, 76), rows[row - 7]) << row;
  }
  // What the main menu had below is gone.
  for (int row = 14; row <= 23; ++row) EXPECT_EQ(rig.Text(row, 32, 76), std::string(45, ' '));
  EXPECT_EQ(rig.console.CursorColumn(), 41);
  EXPECT_EQ(rig.console.CursorRow(), 13);
  const ColourScheme& colours = rig.program.Colours;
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
  rig.Run("SPsp");
  EXPECT_EQ(rig.printer.jobs, 2);
  const std::string one = ForPrinter(ChromaticDiskReport, "        ");
  EXPECT_EQ(rig.printer.printed, one + one);
  EXPECT_EQ(rig.Text(7, 32, 40), "MAIN MENU");
}

TEST(ReportFile, NameDialogue) {
  struct Case {
    const char* what;
    std::string typed;
    std::string_view file;
  };
  const Case cases[] = {
      {"empty line", "", "DEFAULT.NAM"},
      {"a dot", ".", "DEFAULT.NAM"},
      {"small letters", "chart.txt", "CHART.TXT"},
      {"a long name is cut", "abcdefghijklmnopqrs", "ABCDEFGHIJKLMN"},
      {"Backspace edits the line", std::string("x.tzt") + BackspaceKey + BackspaceKey + "xt",
       "X.TXT"},
      {"extended keys are no text", "a" + Left + "b", "AB"},
  };
  for (const Case& c : cases) {
    Rig rig;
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
  EXPECT_EQ(asked.console.CursorColumn(), 57);
  EXPECT_TRUE(SameColours(asked.At(57, 10), asked.program.Colours.AccentColours));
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
  renamed.Run(question + "nnew.txt\r");
  EXPECT_EQ(renamed.dir.Read("OLD.TXT"), "keep me");
  EXPECT_EQ(renamed.dir.Read("NEW.TXT"), WithCrLf(ChromaticDiskReport));
  EXPECT_EQ(renamed.program.ReportFileName.View(), "NEW.TXT");
}

TEST(ReportFile, ExistingFileOverwritten) {
  Rig rig;
  rig.dir.Write("OLD.TXT", std::string(5000, 'x'));
  rig.Run("SDOld.txt\ry");
  EXPECT_EQ(rig.dir.Read("OLD.TXT"), WithCrLf(ChromaticDiskReport));
}

TEST(ReportFile, LaterSavesAppendWithoutAsking) {
  Rig rig;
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
  rig.Run("2SD\r");
  EXPECT_EQ(rig.dir.Read("DEFAULT.NAM"), WithCrLf(CMajorDiskReport));
  Rig printed;
  printed.Run("2SP");
  EXPECT_EQ(printed.printer.printed, ForPrinter(CMajorDiskReport, "        "));
}

TEST(ReportFile, FileThatCannotBeCreatedOrWrittenEndsTheRun) {
  struct Case {
    const char* what;
    std::string keys;
    int code;
  };
  const Case cases[] = {
      {"no such directory", "SDnodir/chart.txt\r", ENOENT},
      {"a device that is full", "SDfull\rY", ENOSPC},
  };
  for (const Case& c : cases) {
    Rig rig;
    std::filesystem::create_symlink("/dev/full", rig.dir.Path() + "/FULL");
    try {
      rig.Run(c.keys);
      ADD_FAILURE() << c.what << ": the run went on";
    } catch (const platform::RunTimeError& error) {
      EXPECT_EQ(error.Code, c.code) << c.what;
    }
  }
}

}  // namespace
}  // namespace korvu::test
