// Once the main loop runs the program takes nothing from the heap: not in any
// menu's passes, not over a whole session with saves and every menu.
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "support/alloc_count.h"
#include "support/rig.h"
#include "support/session_keys.h"

namespace korvu::test {
namespace {

constexpr std::size_t Passes = 1000;

// A called operator new, unlike a new-expression, is never optimised away.
TEST(Allocation, TheCounterSeesAnAllocation) {
  const long before = AllocationsSoFar();
  void* volatile held = ::operator new(sizeof(int));
  EXPECT_EQ(AllocationsSoFar() - before, 1);
  ::operator delete(held);
}

// The heading on show after the passes proves the passes were that menu's.
struct MenuHeading {
  std::string_view Loop;
  std::string_view Heading;
};
constexpr MenuHeading Headings[] = {
    {"main", "MAIN MENU"},   {"tuning", "TUNING MENU"},  {"key", "KEY MENU"},
    {"notes", "NOTES MENU"}, {"chord1", "CHORD MENU 1"}, {"chord2", "CHORD MENU 2"},
};

TEST(Allocation, NoneInAThousandPassesOfEachMenu) {
  ASSERT_EQ(std::size(Headings), MenuLoops.size());
  for (std::size_t i = 0; i < MenuLoops.size(); ++i) {
    const MenuLoop& loop = MenuLoops[i];
    SCOPED_TRACE(loop.Name);
    ASSERT_EQ(loop.Name, Headings[i].Loop);
    Rig rig;
    EXPECT_EQ(AllocationsOver(rig, loop, Passes), 0);
    EXPECT_EQ(rig.Text(7, 32, 31 + static_cast<int>(Headings[i].Heading.size())),
              Headings[i].Heading);
  }
}

TEST(Allocation, NoneOverTheWholeSessionToItsExit) {
  long before = -1;
  Rig rig;
  rig.terminal.observer = [&](const platform::Frame&, std::size_t read) {
    if (read == 0) before = AllocationsSoFar();
    return true;
  };
  const std::optional<int> status = rig.Run(CodesOf(SessionKeys()));
  const long after = AllocationsSoFar();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(after - before, 0);
}

}  // namespace
}  // namespace korvu::test
