#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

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
  printer.Create("PRN");
  report.Create("PRN");
  report.Write("disk one\r\n");
  report.Flush();
  printer.Write("printed\r\n");
  printer.Flush();
  report.Write("disk two\r\n");
  report.Close();
  printer.Close();
  ::setenv("PATH", savedPath.c_str(), 1);

  EXPECT_EQ(dir.Read("PRN"), "disk one\r\nprinted\r\ndisk two\r\n");
}

}  // namespace
}  // namespace platform
