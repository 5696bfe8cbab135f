// Reports as they must come out, written with "\n" line ends for reading.
#pragma once

#include <string>
#include <string_view>

namespace korvu::test {

// The default key, C major in flats on the standard tuning, as a disk report.
inline constexpr std::string_view CMajorDiskReport = R"(--------------------------------------
KORVU 1.1
--------------------------------------
Tuning:    E A D G B E 
Notes:     C D E F G A B 
Intervals: o.o.oo.o.o.o
Key:       C  Major
--------------------------------------

     E   A   D   G   B   E 
     ======================
 1   F   .   .   .   C   F 
     ----------------------
 2   .   B   E   A   .   . 
     ----------------------
 3   G   C   F   .   D   G 
     ----------------------
 4   .   .   .   B   .   . 
     ----------------------
 5*  A   D   G   C   E   A 
     ----------------------
 6   .   .   .   .   F   . 
     ----------------------
 7*  B   E   A   D   .   B 
     ----------------------
 8   C   F   .   .   G   C 
     ----------------------
 9   .   .   B   E   .   . 
     ----------------------
10   D   G   C   F   A   D 
     ----------------------
11   .   .   .   .   .   . 
     ----------------------
12*  E   A   D   G   B   E 
     ----------------------
13   F   .   .   .   C   F 
     ----------------------
14   .   B   E   A   .   . 
     ----------------------
15   G   C   F   .   D   G 
     ----------------------
16   .   .   .   B   .   . 
     ----------------------
17   A   D   G   C   E   A 
     ----------------------
18   .   .   .   .   F   . 
     ----------------------





)";

// What the main and Tuning menus leave on show at start-up: the chromatic scale in flats.
inline constexpr std::string_view ChromaticDiskReport = R"(--------------------------------------
KORVU 1.1
--------------------------------------
Tuning:    E A D G B E 
Notes:     A BbB C DbD EbE F GbG Ab
           Chromatic Scale (Flats)
--------------------------------------

     E   A   D   G   B   E 
     ======================
 1   F   Bb  Eb  Ab  C   F 
     ----------------------
 2   Gb  B   E   A   Db  Gb
     ----------------------
 3   G   C   F   Bb  D   G 
     ----------------------
 4   Ab  Db  Gb  B   Eb  Ab
     ----------------------
 5*  A   D   G   C   E   A 
     ----------------------
 6   Bb  Eb  Ab  Db  F   Bb
     ----------------------
 7*  B   E   A   D   Gb  B 
     ----------------------
 8   C   F   Bb  Eb  G   C 
     ----------------------
 9   Db  Gb  B   E   Ab  Db
     ----------------------
10   D   G   C   F   A   D 
     ----------------------
11   Eb  Ab  Db  Gb  Bb  Eb
     ----------------------
12*  E   A   D   G   B   E 
     ----------------------
13   F   Bb  Eb  Ab  C   F 
     ----------------------
14   Gb  B   E   A   Db  Gb
     ----------------------
15   G   C   F   Bb  D   G 
     ----------------------
16   Ab  Db  Gb  B   Eb  Ab
     ----------------------
17   A   D   G   C   E   A 
     ----------------------
18   Bb  Eb  Ab  Db  F   Bb
     ----------------------





)";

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
