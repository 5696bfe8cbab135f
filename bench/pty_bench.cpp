// The built program in a pseudo-terminal through the fixed session: bytes per
// key against the cells each key changes, start-up, idle CPU and memory.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/key_feed.h"
#include "bench/lean_output.h"
#include "bench/pty_session.h"
#include "bench/session_keys.h"
#include "bench/table.h"

namespace {

using korvu::bench::PrintRow;
using korvu::bench::PtySession;
using korvu::bench::ScratchSpace;
using korvu::bench::TypedKey;
using korvu::bench::Verdict;

constexpr std::size_t FirstFrameTargetBytes = 12 * 1024;
constexpr double SerialBytesPerSecond = 960;  // 9600 baud
constexpr double SlowestKeyTargetSeconds = 0.5;
constexpr int StartUpRuns = 20;
constexpr double StartUpTargetMs = 15;
constexpr auto IdleTime = std::chrono::seconds(2);
constexpr long PeakRssTargetKb = 8 * 1024;

struct Paths {
  std::string Self;
  std::string Program = KORVU_BINARY;
  std::string MallocCounter = KORVU_MALLOC_COUNT;
  std::size_t Key = 0;  // --sent: which key's bytes, 0 for the first frame
};

// What the terminal received: the first frame, each key's bytes, the exit's.
struct TerminalFigures {
  std::size_t FirstFrame = 0;
  std::vector<std::size_t> PerKey;  // every key but the last
  std::size_t Exit = 0;
  long PeakRssKb = 0;
  std::vector<std::string> Sent;  // what the terminal got, the first frame and each key
};

TerminalFigures TypeSession(const Paths& paths, const std::vector<TypedKey>& keys,
                            const std::vector<std::string>& env = {}) {
  ScratchSpace dir;
  PtySession session(paths.Program, dir.Path(), env);
  TerminalFigures figures;
  figures.FirstFrame = session.AwaitKeyRead();
  figures.Sent.push_back(session.Output());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (session.Ended())
      throw std::runtime_error("the program ended before key " + std::to_string(k));
    const std::size_t bytes = session.Type(keys[k].Bytes);
    figures.Sent.push_back(session.Output().substr(session.Output().size() - bytes));
    if (k + 1 < keys.size())
      figures.PerKey.push_back(bytes);
    else
      figures.Exit = bytes;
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
  korvu::bench::FedProgram program(
      korvu::bench::CodesOf(keys), "", [&](const platform::Frame& frame, std::size_t read) {
        if (next < starts.size() && read == starts[next]) {
          const int changed = korvu::bench::ChangedCells(shown, frame.Screen);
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
      });
  if (program.Run() != 0) throw std::runtime_error("the in-process session did not end with X");
  return figures;
}

// Where a frame's bytes go. What follows the frame's last glyph is the reset
// to normal attributes that ends every refresh.
struct ByteKinds {
  std::size_t Text = 0;
  std::size_t Cursor = 0;
  std::size_t Colour = 0;
  std::size_t EndReset = 0;
  std::size_t Other = 0;
};

void Classify(std::string_view sent, ByteKinds& kinds) {
  std::size_t trailingColour = 0;  // attribute bytes since the last glyph
  std::size_t i = 0;
  while (i < sent.size()) {
    const char c = sent[i];
    if (c == '\b' || c == '\r' || c == '\n') {
      ++kinds.Cursor;
      ++i;
      continue;
    }
    if (c != '\x1b') {
      ++kinds.Text;
      trailingColour = 0;
      ++i;
      continue;
    }
    std::size_t end = i + 1;  // the final byte of the sequence
    char final = end < sent.size() ? sent[end] : '\0';
    if (final == '[') {
      ++end;
      while (end < sent.size() && (sent[end] < 0x40 || sent[end] > 0x7e)) ++end;
      final = end < sent.size() ? sent[end] : '\0';
    } else if (final == '(') {
      ++end;
      final = 'm';  // the character set goes with the attributes
    }
    const std::size_t length = std::min(end + 1, sent.size()) - i;
    if (final == 'm') {
      kinds.Colour += length;
      trailingColour += length;
    } else if (std::string_view("HfdGABCD").find(final) != std::string_view::npos) {
      kinds.Cursor += length;
    } else {
      kinds.Other += length;
    }
    i += length;
  }
  kinds.Colour -= trailingColour;
  kinds.EndReset += trailingColour;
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
  const std::vector<TypedKey>& keys = korvu::bench::SessionKeys();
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
  const TerminalFigures terminal = TypeSession(paths, korvu::bench::SessionKeys());
  const std::string& sent = terminal.Sent.at(paths.Key);
  for (const char c : sent) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0x1b)
      std::printf("\n\\e");
    else if (byte < 0x20 || byte >= 0x7f)
      std::printf("\\x%02x", byte);
    else
      std::putchar(c);
  }
  std::printf("\n");
}

void PrintBytes(const Paths& paths) {
  const std::vector<TypedKey>& keys = korvu::bench::SessionKeys();
  const TerminalFigures terminal = TypeSession(paths, keys);
  const CellFigures cells = ChangedCellsOf(keys);
  if (cells.PerKey.size() != terminal.PerKey.size()) {
    throw std::runtime_error("the in-process session and the terminal saw different keys");
  }
  std::vector<std::size_t> sorted = terminal.PerKey;
  std::sort(sorted.begin(), sorted.end());
  const auto worst = std::max_element(terminal.PerKey.begin(), terminal.PerKey.end());
  const auto worstKey = static_cast<std::size_t>(worst - terminal.PerKey.begin());
  std::size_t totalBytes = 0;
  long totalCells = 0;
  int overBudget = 0;
  int leanOverBudget = 0;
  std::size_t leanBytes = 0;
  int noisyQuietKeys = 0;
  int quietKeys = 0;
  for (std::size_t k = 0; k < terminal.PerKey.size(); ++k) {
    totalBytes += terminal.PerKey[k];
    totalCells += cells.PerKey[k];
    if (terminal.PerKey[k] > Budget(cells.PerKey[k])) ++overBudget;
    if (cells.LeanPerKey[k] > Budget(cells.PerKey[k])) ++leanOverBudget;
    leanBytes += cells.LeanPerKey[k];
    if (cells.PerKey[k] == 0) ++quietKeys;
    if (cells.PerKey[k] == 0 && terminal.PerKey[k] > 0) ++noisyQuietKeys;
  }
  const std::string command = paths.Self + " --bytes   (per key: " + paths.Self + " --keys)";
  const double slowest = static_cast<double>(*worst) / SerialBytesPerSecond;
  char text[64];
  PrintRow("session keys (last: X)", std::to_string(keys.size()), ">= 200",
           Verdict(keys.size() >= 200), command);
  PrintRow("first frame", std::to_string(terminal.FirstFrame) + " bytes", "< 12288 bytes",
           Verdict(terminal.FirstFrame < FirstFrameTargetBytes),
           command + ", " + std::to_string(cells.FirstFrame) + " cells");
  PrintRow("bytes per key, median", std::to_string(sorted[sorted.size() / 2]) + " bytes", "", "",
           command);
  std::snprintf(text, sizeof text, "key %zu %s, %d cells", worstKey + 1,
                Shown(keys[worstKey]).c_str(), cells.PerKey[worstKey]);
  PrintRow("bytes per key, max", std::to_string(*worst) + " bytes", "", "", command + ", " + text);
  PrintRow("keys over 3 x cells + 64 bytes", std::to_string(overBudget), "0",
           Verdict(overBudget == 0), command);
  PrintRow("keys changing no cell, sending any",
           std::to_string(noisyQuietKeys) + " of " + std::to_string(quietKeys), "0",
           Verdict(noisyQuietKeys == 0), command);
  std::snprintf(
      text, sizeof text, "%.2f",
      totalCells == 0 ? 0.0 : static_cast<double>(totalBytes) / static_cast<double>(totalCells));
  PrintRow("total bytes / total changed cells", text, "", "",
           command + ", " + std::to_string(totalBytes) + " / " + std::to_string(totalCells));
  std::snprintf(text, sizeof text, "%zu, %d over", leanBytes, leanOverBudget);
  PrintRow("plain renderer: bytes, keys over", text, "", "", command);
  std::snprintf(text, sizeof text, "%.3f s", slowest);
  PrintRow("slowest key at 9600 baud", text, "< 0.5 s", Verdict(slowest < SlowestKeyTargetSeconds),
           command);
  ByteKinds kinds;
  for (std::size_t k = 1; k + 1 < terminal.Sent.size(); ++k) Classify(terminal.Sent[k], kinds);
  std::snprintf(text, sizeof text, "%zu/%zu/%zu/%zu/%zu", kinds.Text, kinds.Cursor, kinds.Colour,
                kinds.EndReset, kinds.Other);
  PrintRow("keys' bytes: glyphs/moves/colours/resets/other", text, "", "", command);
  PrintRow("exit (terminal given back)", std::to_string(terminal.Exit) + " bytes", "", "", command);
  PrintRow("peak resident set over the session", std::to_string(terminal.PeakRssKb) + " KB",
           "< 8192 KB", Verdict(terminal.PeakRssKb < PeakRssTargetKb), command);
}

void PrintStartUp(const Paths& paths) {
  ScratchSpace dir;
  std::vector<double> ms;
  for (int run = 0; run < StartUpRuns; ++run) {
    PtySession session(paths.Program, dir.Path());
    session.AwaitKeyRead();
    if (session.Ended()) throw std::runtime_error("the program ended at start-up");
    ms.push_back(std::chrono::duration<double, std::milli>(session.FirstWaitAfter()).count());
  }
  std::sort(ms.begin(), ms.end());
  const double median = (ms[StartUpRuns / 2 - 1] + ms[StartUpRuns / 2]) / 2;
  char text[64];
  std::snprintf(text, sizeof text, "%.2f ms", median);
  char range[64];
  std::snprintf(range, sizeof range, ", fastest %.2f, slowest %.2f", ms.front(), ms.back());
  PrintRow("start-up to first frame, median of 20", text, "< 15 ms",
           Verdict(median < StartUpTargetMs), paths.Self + " --startup" + range);
}

void PrintIdle(const Paths& paths) {
  ScratchSpace dir;
  PtySession session(paths.Program, dir.Path());
  session.AwaitKeyRead();
  const std::uint64_t cpuBefore = session.CpuNanoseconds();
  const long switchesBefore = session.ContextSwitches();
  std::this_thread::sleep_for(IdleTime);
  const std::size_t written = session.AwaitKeyRead();
  const std::uint64_t cpu = session.CpuNanoseconds() - cpuBefore;
  const long wakeUps = session.ContextSwitches() - switchesBefore;
  PrintRow("idle CPU while waiting 2 s", std::to_string(cpu) + " ns", "0", Verdict(cpu == 0),
           paths.Self + " --idle, " + std::to_string(wakeUps) + " wake-ups, " +
               std::to_string(written) + " bytes written");
}

long MallocCalls(const Paths& paths, const std::vector<TypedKey>& keys) {
  ScratchSpace countDir;
  const std::string countFile = countDir.Path() + "/count";
  TypeSession(paths, keys,
              {"LD_PRELOAD=" + paths.MallocCounter, "KORVU_BENCH_MALLOC_FILE=" + countFile});
  std::ifstream in(countFile);
  long calls = -1;
  in >> calls;
  if (calls < 0) throw std::runtime_error("the preloaded counter left no count");
  return calls;
}

void PrintMemory(const Paths& paths) {
  const std::vector<TypedKey>& keys = korvu::bench::SessionKeys();
  const long bare = MallocCalls(paths, {keys.back()});
  const long whole = MallocCalls(paths, keys);
  const std::string command = paths.Self + " --memory";
  PrintRow("C heap calls, start-up and exit", std::to_string(bare), "", "",
           command + " (every library: ncurses, libc, C++)");
  PrintRow("C heap calls during the session", std::to_string(whole - bare), "", "",
           command + " (the program's own: see heap allocs)");
}

using Mode = std::function<void(const Paths&)>;

}  // namespace

int main(int argc, char** argv) {
  Paths paths;
  paths.Self = argv[0];
  // Another build of the program, to compare a change in the terminal backend.
  if (const char* other = std::getenv("KORVU_BENCH_PROGRAM")) paths.Program = other;
  if (argc > 2) paths.Key = std::strtoul(argv[2], nullptr, 10);
  const std::array<std::pair<std::string_view, Mode>, 7> modes = {{
      {"--keys", PrintKeys},
      {"--sent", PrintSent},
      {"--bytes", PrintBytes},
      {"--startup", PrintStartUp},
      {"--idle", PrintIdle},
      {"--memory", PrintMemory},
      {"--table",
       [](const Paths& p) {
         PrintBytes(p);
         PrintStartUp(p);
         PrintIdle(p);
         PrintMemory(p);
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
  std::fprintf(stderr, "usage: %s [--table|--bytes|--keys|--startup|--idle|--memory]\n", argv[0]);
  return 2;
}
