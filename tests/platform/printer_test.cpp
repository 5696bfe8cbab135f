#include "platform/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/other_user.h"
#include "support/rig.h"

namespace platform {
namespace {

using korvu::test::ScratchDir;

// PATH for this process only while the test runs.
class PathOverride {
 public:
  explicit PathOverride(const std::string& path) {
    const char* old = std::getenv("PATH");
    hadPath_ = old != nullptr;
    if (hadPath_) old_ = old;
    ::setenv("PATH", path.c_str(), 1);
  }
  ~PathOverride() {
    if (hadPath_) {
      ::setenv("PATH", old_.c_str(), 1);
    } else {
      ::unsetenv("PATH");
    }
  }
  PathOverride(const PathOverride&) = delete;
  PathOverride& operator=(const PathOverride&) = delete;

 private:
  std::string old_;
  bool hadPath_ = false;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A working directory with a PATH directory of its own and a directory where the
// stand-in spooler keeps, for its n-th job, the job itself, where its standard
// output went and how many arguments it had.
struct PrintRoom {
  PrintRoom() {
    std::filesystem::create_directory(Bin());
    std::filesystem::create_directory(Records());
  }
  std::string Bin() const { return dir.Path() + "/bin"; }
  std::string Records() const { return dir.Path() + "/records"; }
  std::string Record(std::string_view name) const {
    return ReadFile(Records() + "/" + std::string(name));
  }
  bool HasRecord(std::string_view name) const {
    return std::filesystem::exists(Records() + "/" + std::string(name));
  }

  // The stand-in chats on both outputs and ends with `ending`; the tools it uses
  // are not on the PATH it is started with. "@" stands for the records directory.
  void InstallSpooler(std::string_view ending, mode_t mode = 0755) const {
    std::string script = R"(#!/bin/sh
PATH=/usr/bin:/bin
out=$(readlink /proc/$$/fd/1)
n=1
while [ -e '@'/job$n ]; do n=$((n+1)); done
cat > '@'/job$n
echo "$out" > '@'/out$n
echo $# > '@'/args$n
echo chatter; echo chatter >&2
)";
    for (std::size_t at; (at = script.find('@')) != std::string::npos;) {
      script.replace(at, 1, Records());
    }
    script.append(ending);
    const std::string lp = Bin() + "/lp";
    std::ofstream(lp, std::ios::binary) << script << "\n";
    ::chmod(lp.c_str(), mode);
  }

  ScratchDir dir;
  WorkDir work{dir.Fd()};
};

// Reports end with the page eject and carry codes of the PC character set.
const std::string FirstReport = "\r\n        KORVU 1.1\r\n\x04\xCD\f\r";
const std::string SecondReport = "\r\nTuning:    E A D G B E \r\n\f\r";

TEST(Printer, OpeningCreatesNothing) {
  PrintRoom room;
  room.InstallSpooler("exit 0");
  PathOverride path(room.Bin());
  SpoolerPrinter printer(room.work);
  printer.Prepare("KORVU.DAT");
  printer.EndReport();
  printer.Close();
  EXPECT_FALSE(room.dir.Exists("PRN"));
  EXPECT_FALSE(room.HasRecord("job1"));
}

TEST(Printer, EachReportIsOneJobOfTheSpooler) {
  PrintRoom room;
  room.InstallSpooler("exit 0");
  PathOverride path(room.Bin());
  SpoolerPrinter printer(room.work);
  printer.Prepare("KORVU.DAT");
  printer.Write(FirstReport.substr(0, 5));
  printer.Write(FirstReport.substr(5));
  printer.EndReport();
  printer.Write(SecondReport);
  printer.EndReport();
  EXPECT_EQ(room.Record("job1"), FirstReport);
  EXPECT_EQ(room.Record("job2"), SecondReport);
  printer.Close();
  EXPECT_FALSE(room.HasRecord("job3"));
  // Started with no arguments, its output kept off the screen.
  EXPECT_EQ(room.Record("args1"), "0\n");
  EXPECT_EQ(room.Record("out1"), "/dev/null\n");
  EXPECT_FALSE(room.dir.Exists("PRN"));
}

TEST(Printer, CloseHandsOnWhatIsPending) {
  PrintRoom room;
  room.InstallSpooler("exit 0");
  PathOverride path(room.Bin());
  SpoolerPrinter printer(room.work);
  printer.Prepare("KORVU.DAT");
  printer.Write(FirstReport);
  printer.Close();
  EXPECT_EQ(room.Record("job1"), FirstReport);
}

TEST(Printer, FallsBackToTheFilePrn) {
  struct Case {
    const char* what;
    std::string_view ending;  // of the stand-in; empty: no spooler on PATH
    mode_t mode;
    bool spoolerGotTheJob;
  };
  const Case cases[] = {
      {"no spooler on PATH", "", 0755, false},
      {"spooler exits with a failure", "exit 3", 0755, true},
      {"spooler killed by a signal", "kill -9 $$", 0755, true},
      {"spooler cannot be started", "exit 0", 0644, false},
  };
  for (const Case& c : cases) {
    PrintRoom room;
    if (!c.ending.empty()) room.InstallSpooler(c.ending, c.mode);
    PathOverride path(room.Bin());
    room.dir.Write("PRN", "earlier\r\n");
    SpoolerPrinter printer(room.work);
    printer.Prepare("KORVU.DAT");
    printer.Write(FirstReport);
    printer.EndReport();
    printer.Write(SecondReport);
    printer.Close();
    // Appended, one report after the other, nothing lost.
    EXPECT_EQ(room.dir.Read("PRN"), "earlier\r\n" + FirstReport + SecondReport) << c.what;
    EXPECT_EQ(room.Record("job1"), c.spoolerGotTheJob ? FirstReport : "") << c.what;
  }
}

TEST(Printer, ALongReportIsStillOneJob) {
  PrintRoom room;
  room.InstallSpooler("exit 0");
  PathOverride path(room.Bin());
  SpoolerPrinter printer(room.work);
  printer.Prepare("KORVU.DAT");
  const std::string report = std::string(100000, 'x') + "\f\r";
  printer.Write(report);
  printer.EndReport();
  EXPECT_EQ(room.Record("job1"), report);
  EXPECT_FALSE(room.HasRecord("job2"));
}

// A spooler that takes the job and never ends is ended at the time limit, even
// one that moved itself out of the group it was started in, and the report goes
// to "PRN" as for any spooler that failed; the program goes on.
TEST(Printer, AStuckSpoolerIsEndedAndTheReportGoesToPrn) {
  struct Case {
    const char* what;
    const char* stay;  // run by the stand-in once the job is in
  };
  const Case cases[] = {
      {"in its own group", "exec sleep 100000"},
      {"having left its group",
       "exec python3 -c 'import os; os.setpgid(0, os.getpgid(os.getppid())); "
       "os.execvp(\"sleep\", [\"sleep\", \"100000\"])'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrintRoom room;
    room.InstallSpooler("echo $$ > '" + room.Records() + "/pid1'; " + c.stay);
    PathOverride path(room.Bin());
    SpoolerPrinter printer(room.work, std::chrono::milliseconds(200));
    printer.Prepare("KORVU.DAT");
    printer.Write(FirstReport);
    printer.EndReport();
    EXPECT_EQ(room.dir.Read("PRN"), FirstReport);
    EXPECT_EQ(room.Record("job1"), FirstReport);
    EXPECT_TRUE(printer.LastReport().InFile);
    const pid_t spooler = std::stoi(room.Record("pid1"));
    EXPECT_NE(::kill(spooler, 0), 0) << "the spooler is still running";
    // The next report meets the same spooler and goes the same way.
    printer.Write(SecondReport);
    printer.Close();
    EXPECT_EQ(room.dir.Read("PRN"), FirstReport + SecondReport);
  }
}

TEST(Printer, AReportTheSpoolerTookIsNotInTheFile) {
  PrintRoom room;
  room.InstallSpooler("exit 0");
  PathOverride path(room.Bin());
  SpoolerPrinter printer(room.work);
  printer.Prepare("KORVU.DAT");
  printer.Write(FirstReport);
  printer.EndReport();
  EXPECT_FALSE(printer.LastReport().InFile);
  EXPECT_EQ(printer.LastReport().Refusal, nullptr);
}

// A "PRN" that cannot take the report is refused with the system's reason, or
// as no file when it is neither a regular file nor a device (a FIFO is never
// waited for, with a reader or without), or as the settings file when it is
// that file under another name, there or not yet (the exit would replace the
// report, or the report the settings); nothing is written then. The run goes
// on, and once "PRN" can take a report again the next one is printed there.
TEST(Printer, PrnThatCannotTakeTheReportIsRefused) {
  struct Case {
    const char* what;
    // In the room, a directory of its own; a descriptor the case holds open, or -1.
    int (*make)(const std::string& room);
    std::string_view reason;
    bool asOrdinaryUser;
  };
  const Case cases[] = {
      {"a directory",
       [](const std::string& room) {
         std::filesystem::create_directory(room + "/PRN");
         return -1;
       },
       "Is a directory", false},
      {"a full device",
       [](const std::string& room) {
         std::filesystem::create_symlink("/dev/full", room + "/PRN");
         return -1;
       },
       "No space left on device", false},
      {"a read-only directory",
       [](const std::string& room) {
         ::chmod(room.c_str(), 0555);
         return -1;
       },
       "Permission denied", true},
      {"a FIFO with no reader",
       [](const std::string& room) {
         ::mkfifo((room + "/PRN").c_str(), 0666);
         return -1;
       },
       "Not a regular file", false},
      {"a FIFO with a reader",
       [](const std::string& room) {
         ::mkfifo((room + "/PRN").c_str(), 0666);
         return ::open((room + "/PRN").c_str(), O_RDONLY | O_NONBLOCK);
       },
       "Not a regular file", false},
      {"a link to the settings file",
       [](const std::string& room) {
         std::ofstream(room + "/KORVU.DAT") << "settings";
         std::filesystem::create_symlink("KORVU.DAT", room + "/PRN");
         return -1;
       },
       "It holds the settings", false},
      {"a link to the settings file not yet made",
       [](const std::string& room) {
         std::filesystem::create_symlink("./KORVU.DAT", room + "/PRN");
         return -1;
       },
       "It holds the settings", false},
      {"the settings file a link to it",
       [](const std::string& room) {
         std::ofstream(room + "/PRN") << "earlier reports";
         std::filesystem::create_symlink("PRN", room + "/KORVU.DAT");
         return -1;
       },
       "It holds the settings", false},
      {"the settings file a link to it not yet made",
       [](const std::string& room) {
         std::filesystem::create_symlink("PRN", room + "/KORVU.DAT");
         return -1;
       },
       "It holds the settings", false},
      {"a second name of the settings file",
       [](const std::string& room) {
         std::ofstream(room + "/KORVU.DAT") << "settings";
         std::filesystem::create_hard_link(room + "/KORVU.DAT", room + "/PRN");
         return -1;
       },
       "It holds the settings", false},
  };
  // What the settings file holds, when it is a file.
  const auto settingsIn = [](const std::string& room) {
    const std::string settings = room + "/KORVU.DAT";
    return std::filesystem::is_regular_file(settings) ? ReadFile(settings) : "(none)";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrintRoom room;
    PathOverride path(room.Bin());  // no spooler
    const std::string at = room.dir.Path() + "/room";
    std::filesystem::create_directory(at);
    ::chmod(at.c_str(), 0777);
    const int held = c.make(at);
    const int atFd = ::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(atFd, 0);
    WorkDir work{atFd};
    const std::string settingsBefore = settingsIn(at);
    SpoolerPrinter printer(work);
    printer.Prepare("KORVU.DAT");
    {
      const std::optional<korvu::test::AsOrdinaryUser> user =
          c.asOrdinaryUser
              ? std::optional<korvu::test::AsOrdinaryUser>(std::in_place, room.dir.Path())
              : std::nullopt;
      printer.Write(FirstReport);
      printer.EndReport();
    }
    const PrintOutcome refused = printer.LastReport();
    EXPECT_TRUE(refused.InFile);
    ASSERT_NE(refused.Refusal, nullptr);
    EXPECT_EQ(std::string_view(refused.Refusal), c.reason);
    EXPECT_EQ(settingsIn(at), settingsBefore);

    if (held >= 0) ::close(held);
    ::chmod(at.c_str(), 0777);
    std::filesystem::remove_all(at + "/PRN");
    std::filesystem::remove_all(at + "/KORVU.DAT");
    printer.Write(SecondReport);
    printer.Close();
    EXPECT_EQ(printer.LastReport().Refusal, nullptr);
    EXPECT_EQ(ReadFile(at + "/PRN"), SecondReport);
    ::close(atFd);
  }
}

}  // namespace
}  // namespace platform
