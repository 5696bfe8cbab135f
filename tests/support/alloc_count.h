// Heap allocations through operator new in this process, counted by the
// replacement operators of alloc_count.cpp (linked into the executable).
#pragma once

#include <cstddef>
#include <optional>

#include "support/rig.h"
#include "support/session_keys.h"

namespace korvu::test {

long AllocationsSoFar();

// The allocations from the first pass's key read of a menu loop to the key read
// after `passes` passes, run on `rig`, which then waits where it stopped;
// nothing when the program ended before.
inline std::optional<long> AllocationsOver(Rig& rig, const MenuLoop& loop, std::size_t passes) {
  const std::size_t entry = loop.Entry.size();
  long before = 0;
  long after = 0;
  rig.terminal.repeat = loop.Repeat;
  rig.terminal.observer = [&](const platform::Frame&, std::size_t read) {
    if (read == entry) before = AllocationsSoFar();
    if (read < entry + passes) return true;
    after = AllocationsSoFar();
    return false;
  };
  if (rig.Run(loop.Entry).has_value()) return std::nullopt;
  return after - before;
}

}  // namespace korvu::test
