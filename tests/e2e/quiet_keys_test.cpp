// A key the program ignores, or one whose pass redraws exactly what is on
// show, sends nothing at all to the terminal: the real program in a pseudo-terminal.
#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "support/pty_session.h"
#include "support/scratch_dir.h"

namespace korvu {
namespace {

struct QuietKey {
  std::string_view Where;
  std::string_view Path;  // keys typed from start-up, one byte each
  std::string_view Key;   // the bytes of the quiet key
};

constexpr QuietKey QuietKeys[] = {
    {"main menu, Tab", "", "\t"},   {"main menu, a letter it lacks", "", "z"},
    {"main menu, Esc", "", "\x1b"}, {"main menu, Up: 0 dropped, H not a key", "", "\x1bOA"},
    {"tuning menu, 9", "1", "9"},   {"key menu, Tab: the same screen again", "2", "\t"},
    {"key menu, Enter", "2", "\r"}, {"chord menu 1, Esc", "3", "\x1b"},
    {"chord menu 2, M", "3M", "M"}, {"chord menu 2, 4", "3M", "4"},
    {"notes menu, Tab", "4", "\t"}, {"save menu, X", "S", "X"},
};

bool KernelShowsSyscalls() {
  return std::ifstream("/proc/self/syscall").good();
}

TEST(QuietKeys, SendNothingToTheTerminal) {
  if (!KernelShowsSyscalls()) GTEST_SKIP() << "no /proc/<pid>/syscall to see the program wait";
  for (const QuietKey& quiet : QuietKeys) {
    SCOPED_TRACE(quiet.Where);
    test::ScratchDir dir;
    test::PtySession session(KORVU_BINARY, dir.Path());
    ASSERT_GT(session.AwaitKeyRead(), 0u);
    // Every key on the way draws something: the session sees what is sent.
    for (const char key : quiet.Path) ASSERT_GT(session.Type(std::string_view(&key, 1)), 0u);
    EXPECT_EQ(session.Type(quiet.Key), 0u);
    EXPECT_FALSE(session.Ended());
  }
}

}  // namespace
}  // namespace korvu
