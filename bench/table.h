// Rows of the figures table that `make bench` prints.
#pragma once

#include <cstdio>
#include <string>

namespace korvu::bench {

inline void PrintRow(const std::string& figure, const std::string& value, const std::string& target,
                     const std::string& verdict, const std::string& command) {
  std::printf("%-38s %-44s %-11s %-4s  %s\n", figure.c_str(), value.c_str(), target.c_str(),
              verdict.c_str(), command.c_str());
}

inline const char* Verdict(bool met) {
  return met ? "ok" : "MISS";
}

}  // namespace korvu::bench
