#include "platform/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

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
  printer.Prepare();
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
// takes the temporary file with it; the old file is not touched.
TEST(ReplacementFile, AnEndingSignalBeforeTheRenameRemovesTheTemporaryFile) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    ScratchDir dir;
    dir.Write("KORVU.DAT", "old");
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
    EXPECT_EQ(names, std::vector<std::string>{"KORVU.DAT"}) << signal;
    EXPECT_EQ(dir.Read("KORVU.DAT"), "old") << signal;
  }
}

}  // namespace
}  // namespace platform
