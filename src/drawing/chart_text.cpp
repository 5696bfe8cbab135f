#include "drawing/chart_text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "fretboard/report_layout.h"
#include "platform/version.h"

namespace korvu {

namespace {

constexpr std::size_t CellWidth = 4;

// The report marks the neck's frets 5, 7 and 12 as the screen does; under a
// capo the rows count from it, and the marks stay at the neck's own frets.
constexpr std::array<int, 3> MarkedFrets = {5, 7, 12};

std::string FretLabel(int fret, int capo) {
  const bool marked =
      std::find(MarkedFrets.begin(), MarkedFrets.end(), fret + capo) != MarkedFrets.end();
  return (fret < 10 ? " " : "") + std::to_string(fret) + (marked ? "*  " : "   ");
}

// The cells four columns wide, the last as wide as its name (two at least).
std::string RowText(const std::vector<ChartCell>& row) {
  std::string out(ReportMargin);
  for (std::size_t i = 0; i < row.size(); ++i) {
    std::string cell = row[i].Text.empty() ? std::string(".") : row[i].Text;
    const std::size_t width = i + 1 < row.size() ? CellWidth : 2;
    if (cell.size() < width) cell.append(width - cell.size(), ' ');
    out += cell;
  }
  return out;
}

std::string NeckLine(std::size_t strings, char c) {
  return std::string(ReportMargin) + std::string(CellWidth * (strings - 1) + 2, c);
}

class Lines {
 public:
  explicit Lines(int indent) : indent_(static_cast<std::size_t>(indent), ' ') {}
  void Put(std::string_view text) {
    if (!text.empty()) out_ += indent_;
    out_ += text;
    out_ += '\n';
  }
  std::string Done() { return std::move(out_); }

 private:
  std::string indent_;
  std::string out_;
};

}  // namespace

std::string ChartText(const Chart& c, int indent) {
  Lines out(indent);
  out.Put(ReportRule);
  out.Put(std::string(ReportHeading).append(platform::Version));
  out.Put(ReportRule);
  out.Put(std::string(TuningLabel).append(c.Tuning));
  if (c.Capo != 0) out.Put("Capo:      " + std::to_string(c.Capo));
  if (c.Notes) out.Put(std::string(NotesLabel).append(*c.Notes));
  if (c.Intervals) out.Put(std::string(IntervalsLabel).append(*c.Intervals));
  out.Put(c.Title);
  out.Put(ReportRule);
  out.Put("");
  const std::size_t strings = c.Rows[0].size();
  if (c.FirstFret == 1) {
    out.Put(RowText(c.Rows[0]));
    out.Put(NeckLine(strings, '='));
  } else {
    // A window's strings named above it, where the open row would stand.
    std::vector<ChartCell> names(strings);
    for (std::size_t i = 0; i < strings; ++i) names[i].Text = c.StringNames[i];
    out.Put(RowText(names));
    out.Put(NeckLine(strings, '-'));
  }
  for (int fret = c.FirstFret; fret <= c.LastFret; ++fret) {
    out.Put(FretLabel(fret, c.Capo) +
            RowText(c.Rows[static_cast<std::size_t>(fret)]).substr(ReportMargin.size()));
    out.Put(NeckLine(strings, '-'));
  }
  for (int i = 0; i < DiskTrailingLines; ++i) out.Put("");
  return out.Done();
}

}  // namespace korvu
