// Reports as they must come out, with "\n" line ends for reading, and the
// framing the disk file and the printer give them.
#pragma once

#include <string>
#include <string_view>

#include "support/golden.h"

namespace korvu::test {

// The default key, C major in flats on the standard tuning, as a disk report.
inline const std::string CMajorDiskReport = Golden("c-major-disk-report.txt");

// What the main and Tuning menus leave on show at start-up: the chromatic scale in flats.
inline const std::string ChromaticDiskReport = Golden("chromatic-flats-disk-report.txt");

// The file's bytes: every line ends with a carriage return and a line feed.
inline std::string WithCrLf(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The file's bytes of the same report framed for the printer: an empty first line,
// the indent before every non-empty line, and a page eject instead of the five empty
// lines at the end.
inline std::string ForPrinter(std::string_view diskReport, std::string_view indent) {
  diskReport.remove_suffix(5);
  std::string out = "\r\n";
  for (std::size_t end; (end = diskReport.find('\n')) != std::string_view::npos;) {
    const std::string_view line = diskReport.substr(0, end);
    if (!line.empty()) out.append(indent);
    out.append(line);
    out += "\r\n";
    diskReport.remove_prefix(end + 1);
  }
  return out + "\f\r";
}

}  // namespace korvu::test
