// Rows of the figures table that `make bench` prints: one line a row, the
// columns apart by tabs, for bench/table.sh to lay out.
#pragma once

#include <cstdio>
#include <string>

namespace korvu::bench {

// An empty target: the row is information, with nothing to meet.
inline void PrintRow(const std::string& figure, const std::string& value, const std::string& target,
                     const std::string& verdict, const std::string& command) {
  std::printf("%s\t%s\t%s\t%s\t%s\n", figure.c_str(), value.c_str(), target.c_str(),
              verdict.c_str(), command.c_str());
}

inline const char* Verdict(bool met) {
  return met ? "ok" : "MISS";
}

}  // namespace korvu::bench
