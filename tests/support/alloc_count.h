// Heap allocations through operator new in this process, counted by the
// replacement operators of alloc_count.cpp (linked into the executable).
#pragma once

namespace korvu::test {

long AllocationsSoFar();

}  // namespace korvu::test
