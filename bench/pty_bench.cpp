// The built program in a pseudo-terminal through the fixed session: bytes per
// key against the cells each key changes, CPU per key, start-up, idle CPU and
// memory.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/lean_output.h"
#include "bench/table.h"
#include "support/pty_session.h"
#include "support/rig.h"
#include "support/scratch_dir.h"
#include "support/session_keys.h"

namespace {

using korvu::bench::PrintRow;
using korvu::bench::Verdict;
using korvu::test::PtySession;
using korvu::test::ScratchDir;
using korvu::test::TypedKey;

constexpr std::size_t FirstFrameTargetBytes = std::size_t{12} * 1024;
constexpr double SerialBytesPerSecond = 960;  // 9600 baud
constexpr double SlowestKeyTargetSeconds = 0.5;
constexpr int StartUpRuns = 20;
constexpr double StartUpTargetMs = 15;
constexpr auto IdleTime = std::chrono::seconds(2);
constexpr long PeakRssTargetKb = 8L * 1024;

struct Paths {
  std::string Self;
  std::string Program = KORVU_BINARY;
  std::size_t Key = 0;  // --sent: which key's bytes, 0 for the first frame
};

// What the terminal received: the first frame, each key's bytes, the exit's.
struct TerminalFigures {
  std::size_t FirstFrame = 0;
  std::vector<std::size_t> PerKey;  // every key but the last
  std::size_t Exit = 0;
  std::uint64_t KeysCpuNs = 0;  // the program's CPU over every key but the last
  long PeakRssKb = 0;
  std::vector<std::string> Sent;  // what the terminal got, the first frame and each key
};

TerminalFigures TypeSession(const Paths& paths, const std::vector<TypedKey>& keys) {
  ScratchDir dir;
  PtySession session(paths.Program, dir.Path());
  TerminalFigures figures;
  figures.FirstFrame = session.AwaitKeyRead();
  figures.Sent.push_back(session.Output());
  const std::uint64_t cpuBefore = session.CpuNanoseconds();
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (session.Ended()) {
      throw std::runtime_error("the program ended before key " + std::to_string(k));
    }
    if (k + 1 == keys.size()) figures.KeysCpuNs = session.CpuNanoseconds() - cpuBefore;
    const std::size_t bytes = session.Type(keys[k].Bytes);
    figures.Sent.push_back(session.Output().substr(session.Output().size() - bytes));
    if (k + 1 < keys.size()) {
      figures.PerKey.push_back(bytes);
    } else {
      figures.Exit = bytes;
    }
  }
  if (!session.Ended() || session.ExitStatus() != 0) {
    throw std::runtime_error("the session did not end the program with status 0");
  }
  figures.PeakRssKb = session.PeakRssKb();
  return figures;
}

// The same keys in-process: the cells each key changed, the least any terminal
// output could describe.
struct CellFigures {
  int FirstFrame = 0;
  std::vector<int> PerKey;  // every key but the last, which ends the program
  std::size_t LeanFirstFrame = 0;
  std::vector<std::size_t> LeanPerKey;  // what a plain renderer would send
};

// The cells whose glyph or colours differ between two screens.
int ChangedCells(const platform::VideoMemory& before, const platform::VideoMemory& after) {
  int changed = 0;
  for (int y = 1; y <= platform::ScreenHeight; ++y) {
    for (int x = 1; x <= platform::ScreenWidth; ++x) {
      if (!(before.At(x, y) == after.At(x, y))) ++changed;
    }
  }
  return changed;
}

CellFigures ChangedCellsOf(const std::vector<TypedKey>& keys) {
  std::vector<std::size_t> starts;  // the read at which each key is waited for
  std::size_t codes = 0;
  for (const TypedKey& key : keys) {
    starts.push_back(codes);
    codes += key.Codes.size();
  }
  CellFigures figures;
  platform::VideoMemory shown;
  korvu::bench::LeanOutput lean;
  std::size_t next = 0;
  korvu::test::Rig rig;
  rig.terminal.observer = [&](const platform::Frame& frame, std::size_t read) {
    if (next < starts.size() && read == starts[next]) {
      const int changed = ChangedCells(shown, frame.Screen);
      const std::size_t leanBytes = lean.Bytes(shown, frame.Screen);
      if (next == 0) {
        figures.FirstFrame = changed;
        figures.LeanFirstFrame = leanBytes;
      } else {
        figures.PerKey.push_back(changed);
        figures.LeanPerKey.push_back(leanBytes);
      }
      shown = frame.Screen;
      ++next;
    }
    return true;
  };
  if (rig.Run(korvu::test::CodesOf(keys)) != 0) {
    throw std::runtime_error("the in-process session did not end with X");
  }
  return figures;
}

// The bytes that only move the cursor after the last thing a key's output drew
// or erased: what leaving the terminal's cursor on the entry block costs.
std::size_t FinalCursorMoveBytes(std::string_view sent) {
  static constexpr std::string_view Moves = "HfGdABCD";
  static constexpr std::string_view Attributes = "mhlr";  // colours, modes, scroll region
  std::size_t moves = 0;
  for (std::size_t i = 0; i < sent.size();) {
    const char c = sent[i];
    if (c == '' && i + 1 < sent.size() && sent[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < sent.size() && (sent[end] < 0x40 || sent[end] > 0x7e)) ++end;
      const char final = end < sent.size() ? sent[end] : '\0';
      const std::size_t length = end + 1 - i;
      if (Moves.find(final) != std::string_view::npos) {
        moves += length;
      } else if (Attributes.find(final) == std::string_view::npos) {
        moves = 0;  // an erase or an insertion changes the screen
      }
      i += length;
    } else if (c == '') {
      i += i + 1 < sent.size() && (sent[i + 1] == '(' || sent[i + 1] == ')') ? 3 : 2;
    } else if (c == '\r' || c == '\n' || c == '\b') {
      ++moves;
      ++i;
    } else {
      moves = 0;  // a glyph
      ++i;
    }
  }
  return moves;
}

std::size_t Budget(int cells) {
  return 3 * static_cast<std::size_t>(cells) + 64;
}

std::string Shown(const TypedKey& key) {
  static constexpr std::array<std::pair<char, std::string_view>, 4> Names = {
      {{'\t', "Tab"}, {'\r', "Enter"}, {'\x1b', "Esc"}, {' ', "Space"}}};
  if (key.Codes.size() == 2) {
    static constexpr std::array<std::pair<char, std::string_view>, 4> Arrows = {
        {{72, "Up"}, {80, "Down"}, {75, "Left"}, {77, "Right"}}};
    for (const auto& [scan, name] : Arrows) {
      if (key.Codes[1] == scan) return std::string(name);
    }
    return "scan " + std::to_string(key.Codes[1]);
  }
  for (const auto& [code, name] : Names) {
    if (key.Codes[0] == code) return std::string(name);
  }
  return "\"" + key.Codes + "\"";
}

void PrintKeys(const Paths& paths) {
  const std::vector<TypedKey>& keys = korvu::test::SessionKeys();
  const TerminalFigures terminal = TypeSession(paths, keys);
  const CellFigures cells = ChangedCellsOf(keys);
  std::printf("first frame: %zu bytes, %d cells, plain renderer %zu bytes\n", terminal.FirstFrame,
              cells.FirstFrame, cells.LeanFirstFrame);
  std::printf("%5s  %-10s %7s %7s %7s %7s\n", "key", "typed", "bytes", "cells", "budget", "plain");
  for (std::size_t k = 0; k < terminal.PerKey.size(); ++k) {
    const std::size_t budget = Budget(cells.PerKey[k]);
    std::printf("%5zu  %-10s %7zu %7d %7zu %7zu%s\n", k + 1, Shown(keys[k]).c_str(),
                terminal.PerKey[k], cells.PerKey[k], budget, cells.LeanPerKey[k],
                terminal.PerKey[k] > budget || (cells.PerKey[k] == 0 && terminal.PerKey[k] > 0)
                    ? "  over"
                    : "");
  }
  std::printf("%5zu  %-10s %7zu  (the exit: the terminal given back)\n", keys.size(),
              Shown(keys.back()).c_str(), terminal.Exit);
}

// The bytes as C escapes, one line per escape sequence.
void PrintSent(const Paths& paths) {
  const TerminalFigures terminal = TypeSession(paths, korvu::test::SessionKeys());
  const std::string& sent = terminal.Sent.at(paths.Key);
  for (const char c : sent) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0x1b) {
      std::printf("\n\\e");
    } else if (byte < 0x20 || byte >= 0x7f) {
      std::printf("\\x%02x", byte);
    } else {
      std::putchar(c);
    }
  }
  std::printf("\n");
}

template <typename... Values>
std::string Format(const char* format, Values... values) {
  std::array<char, 160> text{};
  std::snprintf(text.data(), text.size(), format, values...);
  return text.data();
}

// The session's keys against their budgets, the terminal's bytes beside a plain renderer's.
struct KeyTotals {
  std::size_t Bytes = 0;
  std::size_t LeanBytes = 0;
  long Cells = 0;
  int OverBudget = 0;
  int LeanOverBudget = 0;
  int QuietKeys = 0;
  int NoisyQuietKeys = 0;
  int SlowKeys = 0;
  int LeanSlowKeys = 0;
  std::size_t Worst = 0;  // the key with the most bytes
  std::size_t Median = 0;
  std::size_t CursorBytes = 0;  // final cursor moves, over the session
  int CursorKeys = 0;           // keys that end with one
};

bool TooSlow(std::size_t bytes) {
  return static_cast<double>(bytes) / SerialBytesPerSecond >= SlowestKeyTargetSeconds;
}

KeyTotals Summarise(const TerminalFigures& terminal, const CellFigures& cells) {
  KeyTotals totals;
  for (std::size_t k = 0; k < terminal.PerKey.size(); ++k) {
    const std::size_t bytes = terminal.PerKey[k];
    const int changed = cells.PerKey[k];
    totals.Bytes += bytes;
    totals.LeanBytes += cells.LeanPerKey[k];
    totals.Cells += changed;
    totals.OverBudget += bytes > Budget(changed) ? 1 : 0;
    totals.LeanOverBudget += cells.LeanPerKey[k] > Budget(changed) ? 1 : 0;
    totals.QuietKeys += changed == 0 ? 1 : 0;
    totals.NoisyQuietKeys += changed == 0 && bytes > 0 ? 1 : 0;
    totals.SlowKeys += TooSlow(bytes) ? 1 : 0;
    totals.LeanSlowKeys += TooSlow(cells.LeanPerKey[k]) ? 1 : 0;
    if (bytes > terminal.PerKey[totals.Worst]) totals.Worst = k;
    const std::size_t cursor = FinalCursorMoveBytes(terminal.Sent[k + 1]);
    totals.CursorBytes += cursor;
    totals.CursorKeys += cursor > 0 ? 1 : 0;
  }
  std::vector<std::size_t> sorted = terminal.PerKey;
  std::sort(sorted.begin(), sorted.end());
  totals.Median = sorted[sorted.size() / 2];
  return totals;
}

void PrintBytes(const Paths& paths) {
  const std::vector<TypedKey>& keys = korvu::test::SessionKeys();
  const TerminalFigures terminal = TypeSession(paths, keys);
  const CellFigures cells = ChangedCellsOf(keys);
  if (cells.PerKey.size() != terminal.PerKey.size()) {
    throw std::runtime_error("the in-process session and the terminal saw different keys");
  }
  const KeyTotals t = Summarise(terminal, cells);
  const std::size_t measured = terminal.PerKey.size();
  const std::string command = paths.Self + " --bytes";
  const std::string perKey = paths.Self + " --keys";
  PrintRow("session keys, the last X", std::to_string(keys.size()), ">= 200",
           Verdict(keys.size() >= 200), perKey);
  PrintRow("first frame", Format("%zu B, %d cells", terminal.FirstFrame, cells.FirstFrame),
           "< 12288 B", Verdict(terminal.FirstFrame < FirstFrameTargetBytes), command);
  PrintRow("bytes per key, median", Format("%zu B", t.Median), "", "", command);
  PrintRow("bytes per key, max",
           Format("%zu B: key %zu %s, %d cells", terminal.PerKey[t.Worst], t.Worst + 1,
                  Shown(keys[t.Worst]).c_str(), cells.PerKey[t.Worst]),
           "", "", perKey);
  // Information, not a target: a change on every neck row costs a cursor address a
  // row, and a change of menu more cells than 9600 baud carries in half a second,
  // whatever the renderer; the plain renderer's count beside it is the yardstick.
  PrintRow("keys over 3 x cells + 64 B",
           Format("%d of %zu (plain renderer %d)", t.OverBudget, measured, t.LeanOverBudget), "",
           "", perKey);
  PrintRow("keys changing no cell, sending any", Format("%d of %d", t.NoisyQuietKeys, t.QuietKeys),
           "0", Verdict(t.NoisyQuietKeys == 0), perKey);
  PrintRow("total bytes / total changed cells",
           Format("%.2f = %zu / %ld", static_cast<double>(t.Bytes) / static_cast<double>(t.Cells),
                  t.Bytes, t.Cells),
           "", "", command);
  PrintRow(
      "plain renderer / changed cells",
      Format("%.2f = %zu / %ld", static_cast<double>(t.LeanBytes) / static_cast<double>(t.Cells),
             t.LeanBytes, t.Cells),
      "", "", command);
  PrintRow(
      "keys over 0.5 s at 9600 baud",
      Format("%d, slowest %.2f s (plain renderer %d)", t.SlowKeys,
             static_cast<double>(terminal.PerKey[t.Worst]) / SerialBytesPerSecond, t.LeanSlowKeys),
      "", "", perKey);
  // Information: the price of a terminal cursor that follows the console's, for a
  // screen reader or a terminal that cannot hide it.
  PrintRow("cursor to the entry block",
           Format("%zu B over %d of %zu keys, %.1f B a key", t.CursorBytes, t.CursorKeys, measured,
                  static_cast<double>(t.CursorBytes) / static_cast<double>(measured)),
           "", "", command);
  // Information: what reading a key and presenting its frame to the terminal
  // costs the program, curses included.
  PrintRow("CPU per key in the terminal, mean",
           Format("%.1f us",
                  static_cast<double>(terminal.KeysCpuNs) / 1000.0 / static_cast<double>(measured)),
           "", "", command);
  PrintRow("the exit (terminal given back)", Format("%zu B", terminal.Exit), "", "", command);
  PrintRow("peak resident set over the session", Format("%ld KB", terminal.PeakRssKb), "< 8192 KB",
           Verdict(terminal.PeakRssKb < PeakRssTargetKb), command);
}

void PrintStartUp(const Paths& paths) {
  ScratchDir dir;
  std::vector<double> ms;
  for (int run = 0; run < StartUpRuns; ++run) {
    PtySession session(paths.Program, dir.Path());
    session.AwaitKeyRead();
    if (session.Ended()) throw std::runtime_error("the program ended at start-up");
    ms.push_back(std::chrono::duration<double, std::milli>(session.FirstWaitAfter()).count());
  }
  std::sort(ms.begin(), ms.end());
  const double median = (ms[StartUpRuns / 2 - 1] + ms[StartUpRuns / 2]) / 2;
  PrintRow("start-up to first frame, median of 20",
           Format("%.2f ms (fastest %.2f, slowest %.2f)", median, ms.front(), ms.back()), "< 15 ms",
           Verdict(median < StartUpTargetMs), paths.Self + " --startup");
}

void PrintIdle(const Paths& paths) {
  ScratchDir dir;
  PtySession session(paths.Program, dir.Path());
  session.AwaitKeyRead();
  const std::uint64_t cpuBefore = session.CpuNanoseconds();
  const long switchesBefore = session.ContextSwitches();
  std::this_thread::sleep_for(IdleTime);
  const std::size_t written = session.AwaitKeyRead();
  const std::uint64_t cpu = session.CpuNanoseconds() - cpuBefore;
  const long wakeUps = session.ContextSwitches() - switchesBefore;
  PrintRow("CPU while waiting 2 s for a key",
           Format("%llu ns, %ld wake-ups, %zu B written", static_cast<unsigned long long>(cpu),
                  wakeUps, written),
           "0 ns", Verdict(cpu == 0), paths.Self + " --idle");
}

using Mode = std::function<void(const Paths&)>;

}  // namespace

int main(int argc, char** argv) {
  Paths paths;
  paths.Self = argv[0];
  // Another build of the program, to compare a change in the terminal backend.
  if (const char* other = std::getenv("KORVU_BENCH_PROGRAM")) paths.Program = other;
  if (argc > 2) paths.Key = std::strtoul(argv[2], nullptr, 10);
  const std::array<std::pair<std::string_view, Mode>, 6> modes = {{
      {"--keys", PrintKeys},
      {"--sent", PrintSent},
      {"--bytes", PrintBytes},
      {"--startup", PrintStartUp},
      {"--idle", PrintIdle},
      {"--table",
       [](const Paths& p) {
         PrintBytes(p);
         PrintStartUp(p);
         PrintIdle(p);
       }},
  }};
  const std::string_view wanted = argc > 1 ? argv[1] : "--table";
  for (const auto& [name, run] : modes) {
    if (name != wanted) continue;
    try {
      run(paths);
      return 0;
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
      return 1;
    }
  }
  std::fprintf(stderr, "usage: %s [--table|--bytes|--keys|--sent N|--startup|--idle]\n", argv[0]);
  return 2;
}
