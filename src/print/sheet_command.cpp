/*
 * Sets up to 24 charts on one page: each argument is a command line of its own, drawn as SVG by
 * the command it names and then placed in a cell of the page's grid. DrawChart picks the command
 * and adds the options the sheet needs, Placed makes the finished picture a nested element, and
 * Sheet works out the grid. The settings are loaded once and each chart starts from that same
 * state, so one chart does not affect the next. The first chart that fails ends the command with a
 * message in place of a page.
 */
#include "print/sheet_command.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "drawing/chart.h"
#include "drawing/neck_picture.h"
#include "drawing/svg.h"
#include "print/chord_words.h"
#include "print/chords_command.h"
#include "print/progression_command.h"
#include "print/shapes_command.h"
#include "print/word_lists.h"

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
    {{"--page", "SIZE", "the page: a4 or letter (a4 by default)"}, TakePage},
    {{"--columns", "N", "the charts in a row, 1 to 4 (2 by default)"}, TakeColumns},
    {{"--quiz", {}, "every circle empty but the root's, for a student to fill in"},
     TakeFlag<SheetRequest, &SheetRequest::Quiz>},
    HelpOption<SheetRequest>(),
}};

// A chart of korvu print, every circle but the tonic's emptied for a quiz.
PrintOutcome PrintChart(const CommandWords& words, const State& s, bool quiz) {
  const ParsedPrint parsed = ParsePrintCommand(words);
  if (!parsed.Ok) return Refused("print", parsed.Error);
  Chart chart;
  if (MenusDrawIt(parsed.Request)) {
    // Composing changes the state, so it works on a copy and the next chart starts from the
    // settings again.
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

// The commands whose pictures a sheet takes as they draw them.
struct ChartCommand {
  std::string_view Word;
  PrintOutcome (*Run)(std::span<const std::string_view>, const StartUpState&);
};
constexpr std::array<ChartCommand, 3> ChartCommands = {{
    {"shapes", RunShapesCommand},
    {"chords", RunChordsCommand},
    {"progression", RunProgressionCommand},
}};

// One chart as its own command draws it, as SVG.
PrintOutcome DrawChart(std::string_view text, const SheetRequest& r, const State& s) {
  CommandWords words = SplitWords(text);
  const auto given = [&words](std::string_view option) {
    return std::find(words.begin(), words.end(), option) != words.end();
  };
  const auto* own = words.empty()
                        ? ChartCommands.end()
                        : std::find_if(ChartCommands.begin(), ChartCommands.end(),
                                       [&](const ChartCommand& c) { return c.Word == words[0]; });
  const bool drawnByOwn = own != ChartCommands.end();
  // A command's own name is taken off before its words are passed on. Any other first word stays,
  // as it belongs to the chart: "key a minor" goes to print whole, and "print key a minor" comes
  // to the same words.
  if (!words.empty() && (drawnByOwn || words[0] == "print")) words.erase(words.begin());
  // Only SVG can be set into the page, and an option already given is not added twice.
  if (!given("--svg")) words.push_back("--svg");
  if (!drawnByOwn) return PrintChart(words, s, r.Quiz);
  if (r.Quiz && !given("--quiz")) words.push_back("--quiz");
  // The command gets the sheet's state in place of a fresh read of the settings.
  const auto startUp = [&s](State& into) { into = s; };
  return own->Run(words, startUp);
}

// Our own writers' picture as a part of the page: its root element placed and
// sized, without its XML declaration.
std::string Placed(const std::string& svg, int x, int y, int width, int height) {
  // What stands before the root element is dropped, since an XML declaration may stand only at the
  // very start of a document.
  const std::size_t open = svg.find("<svg ");
  const std::size_t close = svg.find('>', open);
  std::string tag = svg.substr(open, close - open);
  // The old sizes go first, as XML allows an attribute only once in a tag. The space in front
  // keeps a name that merely ends in width from matching.
  for (const std::string_view attribute : {" width=\"", " height=\""}) {
    const std::size_t at = tag.find(attribute);
    if (at == std::string::npos) continue;
    const std::size_t end = tag.find('"', at + attribute.size());
    tag.erase(at, end + 1 - at);
  }
  // Scales the picture to fit inside its cell with its proportions kept, centred across and set
  // against the top.
  tag += " preserveAspectRatio=\"xMidYMin meet\" x=\"" + std::to_string(x) + "\" y=\"" +
         std::to_string(y) + "\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\"";
  return tag + svg.substr(close);
}

// Tenths of a millimetre as an SVG length: "210mm", "215.9mm".
std::string Millimetres(int tenths) {
  const std::string whole = std::to_string(tenths / 10);
  return (tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10)) + "mm";
}

// Needs at least one chart, as the column count divides. Five charts in two columns on a4 take (5
// + 1) / 2 = 3 rows, with cells (2100 - 300 - 60) / 2 = 870 wide and (2970 - 300 - 120) / 3 = 850
// high. The fourth, i = 3, stands at x = 150 + 930 = 1080 and y = 150 + 910 = 1060.
std::string Sheet(const SheetRequest& r, const std::vector<std::string>& charts) {
  const Page& page = *r.Paper;
  const int count = static_cast<int>(charts.size());
  // Fewer charts than columns share the whole width.
  const int columns = std::min(r.Columns, count);
  const int rows = (count + columns - 1) / columns;
  const int cellWidth = (page.Width - 2 * Margin - (columns - 1) * Gap) / columns;
  const int cellHeight = (page.Height - 2 * Margin - (rows - 1) * Gap) / rows;
  std::string out = svg::Head(Millimetres(page.Width), Millimetres(page.Height), page.Width,
                              page.Height, "Worksheet");
  for (int i = 0; i < count; ++i) {
    const int x = Margin + (i % columns) * (cellWidth + Gap);
    const int y = Margin + (i / columns) * (cellHeight + Gap);
    out += Placed(charts[static_cast<std::size_t>(i)], x, y, cellWidth, cellHeight);
  }
  return out + "</svg>\n";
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
  std::vector<std::string> charts;
  for (std::size_t i = 0; i < r.Charts.size(); ++i) {
    const CommandWords words = SplitWords(r.Charts[i]);
    // Refused here, as DrawChart would take no words for a chart of print.
    if (words.empty()) return Refused("sheet", "chart " + std::to_string(i + 1) + " is empty");
    // A chart's command would answer with its help, which is no picture.
    if (std::find_first_of(words.begin(), words.end(), HelpWords.begin(), HelpWords.end()) !=
        words.end()) {
      return Refused("sheet", "chart " + std::to_string(i + 1) + " (" + QuotedWord(r.Charts[i]) +
                                  ") asks for help, which is no chart");
    }
    PrintOutcome chart = DrawChart(r.Charts[i], r, s);
    if (chart.Status != 0) {
      // Keeps the first line of the message, without what stands before its first ": ". A line
      // without that mark stays whole.
      std::string why = chart.Err.substr(0, chart.Err.find('\n'));
      why = why.substr(why.find(": ") == std::string::npos ? 0 : why.find(": ") + 2);
      return Refused(
          "sheet", "chart " + std::to_string(i + 1) + " (" + QuotedWord(r.Charts[i]) + "): " + why);
    }
    charts.push_back(std::move(chart.Out));
  }
  return Written(Sheet(r, charts));
}

}  // namespace korvu
