#include "commands/sheet_command.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "commands/chord_words.h"
#include "commands/chords_command.h"
#include "commands/shapes_command.h"
#include "commands/word_lists.h"
#include "drawing/chart.h"
#include "drawing/neck_picture.h"
#include "drawing/svg.h"

namespace korvu {

namespace {

// The page in tenths of a millimetre.
struct Page {
  std::string_view Word;
  int Width;
  int Height;
};
constexpr std::array<Page, 2> Pages = {{{"a4", 2100, 2970}, {"letter", 2159, 2794}}};
constexpr int Margin = 150;
constexpr int Gap = 60;
constexpr int MaxColumns = 4;
constexpr int MaxCharts = 24;

struct SheetRequest {
  const Page* Paper = Pages.data();
  int Columns = 2;
  bool Quiz = false;
  CommandWords Charts;
};

bool TakePage(SheetRequest& r, std::string_view value, std::string& error) {
  const auto page =
      std::find_if(Pages.begin(), Pages.end(), [value](const Page& p) { return p.Word == value; });
  if (page == Pages.end()) {
    error = "--page takes a4 or letter, not " + QuotedWord(value);
    return false;
  }
  r.Paper = &*page;
  return true;
}
bool TakeColumns(SheetRequest& r, std::string_view value, std::string& error) {
  const std::optional<int> n = TakeCount({"--columns", "a number", 1, MaxColumns}, value, error);
  if (!n) return false;
  r.Columns = *n;
  return true;
}
constexpr std::array<CommandOption<SheetRequest>, 4> SheetOptions = {{
    {{"--page", "SIZE", "the page: a4 or letter (a4 by default)", WordValues("a4 letter")},
     TakePage},
    {{"--columns", "N", "the charts in a row, 1 to 4 (2 by default)", CountValues(1, MaxColumns)},
     TakeColumns},
    {{"--quiz", {}, "every circle empty but the root's, for a student to fill in"},
     TakeFlag<SheetRequest, &SheetRequest::Quiz>},
    HelpOption<SheetRequest>(),
}};

// The shapes a sheet's chart draws unless its own --limit says.
constexpr int SheetBoxes = 12;

// A chart of korvu print, every circle but the tonic's emptied for a quiz.
PrintOutcome PrintChart(const CommandWords& words, const State& s, bool quiz) {
  const ParsedPrint parsed = ParsePrintCommand(words);
  if (!parsed.Ok) return Refused("print", parsed.Error);
  Chart chart;
  if (MenusDrawIt(parsed.Request)) {
    State composed = s;
    ComposeChart(composed, parsed.Request);
    chart = ChartFromState(composed, parsed.Request);
  } else {
    chart = ChartFromTheory(s, parsed.Request);
  }
  for (std::vector<ChartCell>& row : chart.Rows) {
    for (ChartCell& cell : row) {
      if (quiz && !cell.Tonic) cell.Hollow = cell.Blank = true;
    }
  }
  return Written(NeckSvg(chart));
}

// One chart, its words as a shell splits them, as its own command draws it,
// as SVG.
PrintOutcome DrawChart(const CommandWords& chart, const SheetRequest& r, const State& s) {
  CommandWords words = chart;
  const auto given = [&words](std::string_view option) {
    return std::find(words.begin(), words.end(), option) != words.end();
  };
  const bool own = words[0] == "shapes" || words[0] == "chords";
  if (own || words[0] == "print") words.erase(words.begin());
  if (!given("--svg")) words.push_back("--svg");
  if (!own) return PrintChart(words, s, r.Quiz);
  if (r.Quiz && !given("--quiz")) words.push_back("--quiz");
  const auto startUp = [&s](State& into) { into = s; };
  return chart[0] == "shapes" ? ShapesPicture(words, startUp, SheetBoxes)
                              : RunChordsCommand(words, startUp);
}

// Where a chart lies on the page, in its units.
struct Placement {
  int X;
  int Y;
  int Width;
  int Height;
};

// Our own writers' picture as a part of the page: its root element placed and
// sized, without its XML declaration; the rest goes on to the page as it comes.
class PlacedPicture final : public platform::TextSink {
 public:
  PlacedPicture(platform::TextSink& page, Placement at) : page_(page), at_(at) {}

  void Write(std::string_view bytes) override {
    if (placed_) {
      page_.Write(bytes);
      return;
    }
    head_ += bytes;
    const std::size_t open = head_.find("<svg ");
    const std::size_t close = head_.find('>', open);
    if (open == std::string::npos || close == std::string::npos) return;
    page_.Write(PlacedTag(head_.substr(open, close - open)));
    page_.Write(std::string_view(head_).substr(close));
    placed_ = true;
    head_ = std::string();
  }
  void EndReport() override {}

 private:
  // The root element's tag, without its ">": its size gives way to the place.
  std::string PlacedTag(std::string tag) const {
    for (const std::string_view attribute : {" width=\"", " height=\""}) {
      const std::size_t at = tag.find(attribute);
      if (at == std::string::npos) continue;
      const std::size_t end = tag.find('"', at + attribute.size());
      tag.erase(at, end + 1 - at);
    }
    return tag + " preserveAspectRatio=\"xMidYMin meet\" x=\"" + std::to_string(at_.X) + "\" y=\"" +
           std::to_string(at_.Y) + "\" width=\"" + std::to_string(at_.Width) + "\" height=\"" +
           std::to_string(at_.Height) + "\"";
  }

  platform::TextSink& page_;
  Placement at_;
  std::string head_;  // what came before the root element's tag was whole
  bool placed_ = false;
};

// Tenths of a millimetre as an SVG length: "210mm", "215.9mm".
std::string Millimetres(int tenths) {
  const std::string whole = std::to_string(tenths / 10);
  return (tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10)) + "mm";
}

// "chart 2 ('key a minor')": the chart a message is about, numbered from 1.
std::string ChartTyped(std::size_t at, std::string_view text) {
  return "chart " + std::to_string(at + 1) + " (" + QuotedWord(text) + ")";
}

void WriteSheet(const SheetRequest& r, const std::vector<PrintOutcome>& charts,
                platform::TextSink& out) {
  const Page& page = *r.Paper;
  const int count = static_cast<int>(charts.size());
  const int columns = std::min(r.Columns, count);
  const int rows = (count + columns - 1) / columns;
  const int cellWidth = (page.Width - 2 * Margin - (columns - 1) * Gap) / columns;
  const int cellHeight = (page.Height - 2 * Margin - (rows - 1) * Gap) / rows;
  out.Write(svg::Head(Millimetres(page.Width), Millimetres(page.Height), page.Width, page.Height,
                      "Worksheet"));
  for (int i = 0; i < count; ++i) {
    PlacedPicture placed(out, {.X = Margin + (i % columns) * (cellWidth + Gap),
                               .Y = Margin + (i / columns) * (cellHeight + Gap),
                               .Width = cellWidth,
                               .Height = cellHeight});
    charts[static_cast<std::size_t>(i)].Out(placed);
  }
  out.Write("</svg>\n");
}

}  // namespace

std::vector<OptionText> SheetOptionTexts() {
  return OptionTextsOf<SheetRequest>(SheetOptions);
}

PrintOutcome RunSheetCommand(std::span<const std::string_view> args, const StartUpState& startUp) {
  SheetRequest r;
  std::string error;
  const OptionsRead read =
      TakeChordCommandOptions<SheetRequest>(SheetOptions, args, r, r.Charts, error);
  if (read == OptionsRead::Help) return Written(SheetUsage());
  if (read == OptionsRead::Failed) return Refused("sheet", error);
  if (r.Charts.empty() || r.Charts.size() > static_cast<std::size_t>(MaxCharts)) {
    return Refused("sheet",
                   "sheet takes 1 to 24 charts, each one quoted argument such as \"key a minor\"");
  }
  State s;
  startUp(s);
  std::vector<PrintOutcome> charts;
  for (std::size_t i = 0; i < r.Charts.size(); ++i) {
    const std::optional<SplitText> split = SplitWords(r.Charts[i], error);
    if (!split) return Refused("sheet", ChartTyped(i, r.Charts[i]) + ": " + error);
    const CommandWords words = WordViews(*split);
    if (words.empty()) return Refused("sheet", "chart " + std::to_string(i + 1) + " is empty");
    // A chart's command would answer with its help, which is no picture.
    if (std::find_first_of(words.begin(), words.end(), HelpWords.begin(), HelpWords.end()) !=
        words.end()) {
      return Refused("sheet", ChartTyped(i, r.Charts[i]) + " asks for help, which is no chart");
    }
    PrintOutcome chart = DrawChart(words, r, s);
    if (chart.Status != 0) {
      std::string why = chart.Err.substr(0, chart.Err.find('\n'));
      why = why.substr(why.find(": ") == std::string::npos ? 0 : why.find(": ") + 2);
      return Refused("sheet", ChartTyped(i, r.Charts[i]) + ": " + why);
    }
    charts.push_back(std::move(chart));
  }
  return Streamed(
      [r, charts = std::move(charts)](platform::TextSink& out) { WriteSheet(r, charts, out); });
}

}  // namespace korvu
