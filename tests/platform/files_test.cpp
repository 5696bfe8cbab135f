#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/break_signals.h"
#include "platform/printer.h"
#include "support/rig.h"

namespace platform {
namespace {

using korvu::test::ScratchDir;

TEST(KindOf, AFifoIsFoundWithoutWaitingForAWriter) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo((dir.Path() + "/PIPE").c_str(), 0600), 0);
  WorkDir work(dir.Fd());
  EXPECT_EQ(KindOf(work, "PIPE"), EntryKind::Other);
  EXPECT_EQ(KindOf(work, "NONE"), EntryKind::Missing);
}

// Seen from the directory DIR, where KORVU.DAT is not yet: every name a create
// would put there stands for it, and no other does.
TEST(SameFile, EveryWayToAFileNotYetThere) {
  ScratchDir dir;
  const std::string inside = dir.Path() + "/DIR";
  std::filesystem::create_directories(inside + "/A");
  std::filesystem::create_symlink("KORVU.DAT", inside + "/LINK");
  std::filesystem::create_symlink("LINK", inside + "/CHAIN");
  std::filesystem::create_symlink(inside, inside + "/HERE");
  std::filesystem::create_symlink("MISSING", inside + "/NOWHERE");
  const int fd = ::open(inside.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  WorkDir work(fd);
  struct Case {
    const char* name;
    const char* settings;
    bool same;
  };
  const Case cases[] = {
      {"KORVU.DAT", "KORVU.DAT", true},
      {"./KORVU.DAT", "KORVU.DAT", true},
      {".//KORVU.DAT", "KORVU.DAT", true},
      {"A/../KORVU.DAT", "KORVU.DAT", true},
      {"../DIR/KORVU.DAT", "KORVU.DAT", true},
      {"HERE/KORVU.DAT", "KORVU.DAT", true},
      {"LINK", "KORVU.DAT", true},
      {"CHAIN", "KORVU.DAT", true},
      {"MISSING", "NOWHERE", true},
      {"NOWHERE", "MISSING", true},
      {"../KORVU.DAT", "KORVU.DAT", false},
      {"A/KORVU.DAT", "KORVU.DAT", false},
      {"KORVU.DA", "KORVU.DAT", false},
      {"KORVU.DAT/", "KORVU.DAT", false},
      {"NOSUCH/../KORVU.DAT", "KORVU.DAT", false},
      {"MISSING", "KORVU.DAT", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameFile(work, c.name, c.settings), c.same) << c.name;
  ::close(fd);
}

TEST(DiskFile, WritesAfterWhatOthersAppendedMeanwhile) {
  // A report file may be the very file the printer falls back to: neither may
  // overwrite what the other wrote.
  ScratchDir dir;
  WorkDir work(dir.Fd());
  const char* oldPath = std::getenv("PATH");
  const std::string savedPath = oldPath != nullptr ? oldPath : "";
  ::setenv("PATH", (dir.Path() + "/no-spooler").c_str(), 1);

  DiskFile report(work);
  SpoolerPrinter printer(work);
  printer.Prepare("KORVU.DAT");
  ASSERT_EQ(report.Open("PRN"), 0);
  report.Write("disk one\r\n");
  report.EndReport();
  printer.Write("printed\r\n");
  printer.EndReport();
  report.Write("disk two\r\n");
  report.Close();
  printer.Close();
  ::setenv("PATH", savedPath.c_str(), 1);

  EXPECT_EQ(dir.Read("PRN"), "disk one\r\nprinted\r\ndisk two\r\n");
}

// A signal that ends the program while the settings file is being written
// takes the temporary file with it; the old file is not touched. A file with a
// second name, rewritten in place, is not touched before the close.
TEST(ReplacementFile, AnEndingSignalBeforeTheRenameRemovesTheTemporaryFile) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    for (const bool secondName : {false, true}) {
      SCOPED_TRACE(secondName ? "a file with a second name" : "a file of one name");
      ScratchDir dir;
      dir.Write("KORVU.DAT", "old");
      if (secondName) {
        ASSERT_EQ(::link((dir.Path() + "/KORVU.DAT").c_str(), (dir.Path() + "/OTHER").c_str()), 0);
      }
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        WorkDir work(dir.Fd());
        ArmBreakSignals(termios{}, "");
        DisarmTerminalRestore();  // this process has no terminal of its own to give back
        ReplacementFile file(work);
        file.Create("KORVU.DAT");
        file.Write("half");
        file.EndReport();
        ::raise(signal);
        ::_exit(1);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal) << signal;
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
      }
      std::sort(names.begin(), names.end());
      const std::vector<std::string> left = secondName
                                                ? std::vector<std::string>{"KORVU.DAT", "OTHER"}
                                                : std::vector<std::string>{"KORVU.DAT"};
      EXPECT_EQ(names, left) << signal;
      EXPECT_EQ(dir.Read("KORVU.DAT"), "old") << signal;
    }
  }
}

}  // namespace
}  // namespace platform
