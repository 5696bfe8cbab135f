// korvu print with every option in play against cat writing the same bytes
// from a file: each run a fresh process with standard output to /dev/null,
// in an empty directory (no settings file), the median of many. The README's
// worksheet as a PDF against its SVG piped through rsvg-convert, the
// renderer alone. And the widest chord search there is, as lines, as boxes
// and on a full sheet: its time and the peak resident memory of its process.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/table.h"
#include "support/scratch_dir.h"

namespace {

using korvu::bench::PrintRow;
using korvu::bench::Verdict;

constexpr int Runs = 101;
constexpr double TargetRatio = 2.0;

struct Chart {
  const char* Figure;
  std::vector<std::string> Args;  // after "print"
};

// Every option of the chart's output in play at once.
const std::array<Chart, 2> Charts = {{
    {"korvu print text, every option / cat",
     {"key", "ab", "harmonic", "--spell", "key", "--degrees", "--tuning", "7-string", "--capo", "2",
      "--frets", "22", "--from", "1", "--to", "22", "--indent", "4"}},
    {"korvu print --svg, every option / cat",
     {"chord", "F#m7b5", "--svg", "--degrees", "--spell", "key", "--tuning", "8-string", "--capo",
      "3", "--frets", "21", "--from", "2", "--to", "21"}},
}};

// The README's worksheet, drawn by the program's own renderer against the
// same SVG drawn by librsvg's command: the floor.
const std::vector<std::string> Worksheet = {
    "sheet",          "key a minor-pentatonic --from 5 --to 8",
    "chord e 7",      "shapes am --limit 3",
    "chords c major", "--quiz"};
constexpr int WorksheetRuns = 31;
constexpr double TargetPdfRatio = 1.2;

constexpr int SearchRuns = 3;
constexpr long TargetPeakKb = 65536;

// The widest search: eight strings, every fret, the widest span, inner mutes
// and inversions; a quarter of a million shapes of a six-tone chord.
const std::vector<std::string> WidestSearch = {"shapes",  "cmaj13", "--tuning",      "8-string",
                                               "--span",  "6",      "--inner-mutes", "--inversions",
                                               "--frets", "24"};

struct Search {
  const char* Figure;
  std::vector<std::string> Args;  // after the binary
};

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

std::vector<Search> Searches() {
  std::vector<std::string> boxes = WidestSearch;
  boxes.insert(boxes.end(), {"--svg", "--names"});
  std::vector<std::string> sheet = {"sheet"};
  const int charts = 24;
  for (int i = 0; i < charts; ++i) sheet.push_back(Joined(WidestSearch));
  sheet.emplace_back("--pdf");
  return {{"widest search, lines", WidestSearch},
          {"widest search, --svg --names", boxes},
          {"widest search, a sheet of 24 charts --pdf", sheet}};
}

// One run of the command, standard output to `out`: its wall time in
// microseconds and its peak resident set in KB.
struct Measured {
  double Us = 0;
  long PeakKb = 0;
};

Measured MeasuredRun(const std::vector<std::string>& command, const char* out) {
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot run " + command[0]);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(command[0] + " failed");
  }
  return {std::chrono::duration<double, std::micro>(end - start).count(), usage.ru_maxrss};
}

double TimedRun(const std::vector<std::string>& command, const char* out) {
  return MeasuredRun(command, out).Us;
}

// The medians of the two commands, run in turn so that the load of the
// machine weighs on both alike.
std::pair<double, double> Medians(const std::vector<std::string>& first,
                                  const std::vector<std::string>& second, int runs = Runs) {
  std::vector<double> a, b;
  for (int run = 0; run < runs; ++run) {
    a.push_back(TimedRun(first, "/dev/null"));
    b.push_back(TimedRun(second, "/dev/null"));
  }
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return {a[static_cast<std::size_t>(runs / 2)], b[static_cast<std::size_t>(runs / 2)]};
}

// A word for sh -c, in single quotes.
std::string Quoted(const std::string& word) {
  std::string out = "'";
  for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

template <typename... Values>
std::string Format(const char* format, Values... values) {
  std::array<char, 160> text{};
  std::snprintf(text.data(), text.size(), format, values...);
  return text.data();
}

}  // namespace

int main(int /*argc*/, char** argv) {
  try {
    const korvu::test::ScratchDir dir;
    if (chdir(dir.Path().c_str()) != 0) throw std::runtime_error("cannot enter the directory");
    for (const Chart& chart : Charts) {
      std::vector<std::string> korvu = {KORVU_BINARY, "print"};
      korvu.insert(korvu.end(), chart.Args.begin(), chart.Args.end());
      TimedRun(korvu, "chart.out");
      std::ifstream in("chart.out", std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), {}};
      const auto [printed, catted] = Medians(korvu, {"cat", "chart.out"});
      const double ratio = printed / catted;
      PrintRow(chart.Figure,
               Format("%.2f = %.0f us / %.0f us, %zu B", ratio, printed, catted, bytes.size()),
               "< 2", Verdict(ratio < TargetRatio), std::string(argv[0]));
    }
    // Information: what starting the program costs before any chart, the
    // floor under the rows above.
    const auto [started, catted] = Medians({KORVU_BINARY, "--version"}, {"cat", "chart.out"});
    PrintRow("korvu --version / cat, the start alone",
             Format("%.2f = %.0f us / %.0f us", started / catted, started, catted), "", "",
             std::string(argv[0]));
    std::vector<std::string> pdf = {KORVU_BINARY};
    pdf.insert(pdf.end(), Worksheet.begin(), Worksheet.end());
    std::string piped = Quoted(KORVU_BINARY);
    for (const std::string& word : Worksheet) piped += " " + Quoted(word);
    piped += " | rsvg-convert -f pdf";
    pdf.emplace_back("--pdf");
    const auto [drawn, converted] = Medians(pdf, {"sh", "-c", piped}, WorksheetRuns);
    PrintRow("README's sheet --pdf / | rsvg-convert",
             Format("%.2f = %.0f us / %.0f us", drawn / converted, drawn, converted), "< 1.2",
             Verdict(drawn / converted < TargetPdfRatio), std::string(argv[0]));
    // The median time and the highest peak of a few runs.
    for (const Search& search : Searches()) {
      std::vector<std::string> korvu = {KORVU_BINARY};
      korvu.insert(korvu.end(), search.Args.begin(), search.Args.end());
      std::vector<double> times;
      long peak = 0;
      for (int run = 0; run < SearchRuns; ++run) {
        const Measured m = MeasuredRun(korvu, "search.out");
        times.push_back(m.Us);
        peak = std::max(peak, m.PeakKb);
      }
      std::sort(times.begin(), times.end());
      struct stat written {};
      stat("search.out", &written);
      PrintRow(search.Figure,
               Format("%.2f s, %ld KB peak, %lld B written", times[SearchRuns / 2] / 1e6, peak,
                      static_cast<long long>(written.st_size)),
               "< 65536 KB", Verdict(peak < TargetPeakKb),
               "/usr/bin/time -v korvu " + (search.Args[0] == "sheet"
                                                ? "sheet \"" + Joined(WidestSearch) + "\" ... (24)"
                                                : Joined(search.Args)));
    }
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
    return 1;
  }
}
