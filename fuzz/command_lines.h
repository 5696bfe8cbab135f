// What the fuzzers of the command lines share: the input's first byte picks
// one of three settings files (none, sharps with another tuning, a damaged
// one) in a scratch directory of its own, the rest is the arguments, one a
// line.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/scratch_dir.h"
#include "support/state_checks.h"

namespace korvu::fuzz {

inline constexpr std::array<std::string_view, 3> SettingsFiles = {
    "",
    "E B G D A D \r\nFALSE\r\nG#\r\nBlues\r\nC#\r\nMinor 7th\r\nC#F#\r\n    \r\n",
    "X!B\x1bG D A Bb\r\ntrue\r\nH \r\n\x01\r\n\r\nMaj\r\nCCC#x\r\n\t\r\n",
};

inline const test::ScratchDir& DirWith(std::size_t settings) {
  static const std::array<test::ScratchDir, SettingsFiles.size()> dirs;
  static const bool written = [] {
    for (std::size_t i = 1; i < dirs.size(); ++i) dirs[i].Write("KORVU.DAT", SettingsFiles[i]);
    return true;
  }();
  test::Require(written);
  return dirs[settings];
}

inline std::vector<std::string_view> Arguments(std::string_view text) {
  std::vector<std::string_view> args;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    args.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return args;
}

inline bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

inline void RequirePlainAscii(std::string_view text) {
  for (const char c : text) test::Require(c == '\n' || (c >= ' ' && c <= '~'));
}

// A refusal or a "none found": one line of plain text on standard error
// naming the command, nothing on standard output.
inline void RequireOneLine(std::string_view command, const std::string& out,
                           const std::string& err) {
  test::Require(out.empty());
  test::Require(err.rfind("korvu " + std::string(command) + ": ", 0) == 0);
  test::Require(err.find('\n') == err.size() - 1);
  RequirePlainAscii(err);
}

// A picture the renderer drew (--pdf, --png): a PDF document to its end, or
// an image that opens with PNG's signature.
inline bool IsRenderedPicture(std::string_view out) {
  if (out.rfind("%PDF-", 0) == 0) {
    test::Require(out.find("%%EOF") != std::string_view::npos);
    return true;
  }
  return out.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

// A whole SVG picture: the declaration first, every <svg> closed, the root's
// close last.
inline void RequireWholeSvg(std::string_view out) {
  test::Require(out.rfind("<?xml", 0) == 0);
  test::Require(EndsWith(out, "</svg>\n"));
  std::size_t opened = 0;
  std::size_t closed = 0;
  for (std::size_t at = out.find("<svg "); at != std::string_view::npos;
       at = out.find("<svg ", at + 1))
    ++opened;
  for (std::size_t at = out.find("</svg>"); at != std::string_view::npos;
       at = out.find("</svg>", at + 1))
    ++closed;
  test::Require(opened == closed);
}

// A whole Standard MIDI File of one track: the header chunk of format 0, one
// track and 480 ticks a beat, then the track chunk, as long as it says, ended
// by its end-of-track event.
inline void RequireWholeMidi(std::string_view out) {
  const auto number = [&](std::size_t at, std::size_t bytes) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < bytes; ++i) n = n * 256 + static_cast<unsigned char>(out[at + i]);
    return n;
  };
  constexpr std::size_t Header = 14;
  constexpr std::size_t TrackHead = 8;
  test::Require(out.size() > Header + TrackHead && out.rfind("MThd", 0) == 0);
  test::Require(number(4, 4) == 6 && number(8, 2) == 0 && number(10, 2) == 1 &&
                number(12, 2) == 480);
  test::Require(out.substr(Header, 4) == "MTrk");
  test::Require(number(Header + 4, 4) == out.size() - Header - TrackHead);
  test::Require(EndsWith(out, std::string_view("\xff\x2f\x00", 3)));
}

}  // namespace korvu::fuzz
