#include "commands/sheet_command.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "commands/chord_words.h"
#include "commands/chords_command.h"
#include "commands/picture_options.h"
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
// Clear of the edge a printer cannot reach, and between two charts.
constexpr int Margin = 100;
constexpr int Gap = 60;
constexpr int MaxColumns = 4;
constexpr int MaxCharts = 24;

// The charts share one scale, in CSS pixels of the page a pixel of a chart:
// at the least, the smallest type any picture sets prints at 6 points; at
// the most, twice the chart's own size; between, as large as one page holds.
constexpr double TenthsPerPixel = 254.0 / 96;
constexpr double LeastPoints = 6;
constexpr double PointsPerPixel = 0.75;
constexpr double ReadableScale = LeastPoints / PointsPerPixel / svg::LeastType;
constexpr double MostScale = 2;

struct SheetRequest {
  const Page* Paper = Pages.data();
  int Columns = 2;
  bool Quiz = false;
  CommandWords Charts;
  PictureWords Picture;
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
template <PictureOption Option>
constexpr CommandOption<SheetRequest> Picture(std::string_view text) {
  return PictureOptionRow<SheetRequest, &SheetRequest::Picture, Option>(text);
}

constexpr std::array<CommandOption<SheetRequest>, 7> SheetOptions = {{
    {{"--page", "SIZE", "the page: a4 or letter (a4 by default)", WordValues("a4 letter")},
     TakePage},
    {{"--columns", "N", "at most N charts in a row, 1 to 4 (2 by default)",
      CountValues(1, MaxColumns)},
     TakeColumns},
    {{"--quiz", {}, "every circle empty but the root's, for a student to fill in"},
     TakeFlag<SheetRequest, &SheetRequest::Quiz>},
    Picture<PictureOption::Pdf>("a PDF document: as many pages as the charts fill"),
    Picture<PictureOption::Png>("the page as a PNG image"),
    Picture<PictureOption::Dpi>("with --png: N pixels to the inch, 1 to 600 (96 by default)"),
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

// The widest a chart of boxes is drawn, in its pixels: as wide as the page
// holds at the least scale, so that its rows give way to fit.
int BoxesWidth(const Page& page) {
  return static_cast<int>((page.Width - 2 * Margin) / (ReadableScale * TenthsPerPixel));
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
  const int width = BoxesWidth(*r.Paper);
  return chart[0] == "shapes" ? ShapesPicture(words, startUp, SheetBoxes, width)
                              : ChordsPicture(words, startUp, width);
}

// A chart as its command drew it, and its size in its own pixels.
struct DrawnChart {
  std::string Svg;
  double Width = 0;
  double Height = 0;
};

// Our own writers' root element: `<svg ... width="480" height="610" ...>`.
double RootLength(std::string_view svg, std::string_view name) {
  const std::string attribute = " " + std::string(name) + "=\"";
  const std::size_t at = svg.find(attribute, svg.find("<svg ")) + attribute.size();
  return std::stod(std::string(svg.substr(at, svg.find('"', at) - at)));
}

DrawnChart Measured(std::string svg) {
  DrawnChart chart{.Svg = std::move(svg)};
  chart.Width = RootLength(chart.Svg, "width");
  chart.Height = RootLength(chart.Svg, "height");
  return chart;
}

// Where a chart lies, on which page, in tenths of a millimetre.
struct Placement {
  int Page = 0;
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
};

// The charts at one scale in rows of at most `columns`, as many to a row as
// its width holds, each row in the middle of the page; a page ends where the
// next row would run over its foot.
struct SheetLayout {
  std::vector<Placement> Charts;
  int Pages = 1;
};

SheetLayout LaidOut(const std::vector<DrawnChart>& charts, const Page& page, int columns,
                    double scale) {
  const double width = page.Width - 2 * Margin;
  const double height = page.Height - 2 * Margin;
  SheetLayout layout;
  std::size_t first = 0;  // the row's first chart
  double y = 0;
  while (first < charts.size()) {
    std::size_t end = first;
    double rowWidth = -Gap;
    double rowHeight = 0;
    while (end < charts.size() && static_cast<int>(end - first) < columns) {
      const double w = charts[end].Width * scale * TenthsPerPixel;
      if (end > first && rowWidth + Gap + w > width) break;
      rowWidth += Gap + w;
      rowHeight = std::max(rowHeight, charts[end].Height * scale * TenthsPerPixel);
      ++end;
    }
    if (y > 0 && y + rowHeight > height) {
      ++layout.Pages;
      y = 0;
    }
    double x = Margin + (width - rowWidth) / 2;
    for (std::size_t i = first; i < end; ++i) {
      const double w = charts[i].Width * scale * TenthsPerPixel;
      layout.Charts.push_back(
          {layout.Pages - 1, x, Margin + y, w, charts[i].Height * scale * TenthsPerPixel});
      x += w + Gap;
    }
    y += rowHeight + Gap;
    first = end;
  }
  return layout;
}

// The largest scale at which the charts fill one page, none below the least;
// at the least scale on as many pages as they need.
SheetLayout Fitted(const std::vector<DrawnChart>& charts, const Page& page, int columns) {
  double most = MostScale;
  for (const DrawnChart& chart : charts) {
    most = std::min({most, (page.Width - 2 * Margin) / (chart.Width * TenthsPerPixel),
                     (page.Height - 2 * Margin) / (chart.Height * TenthsPerPixel)});
  }
  most = std::max(most, ReadableScale);
  if (LaidOut(charts, page, columns, most).Pages == 1) return LaidOut(charts, page, columns, most);
  double low = ReadableScale;
  if (LaidOut(charts, page, columns, low).Pages > 1) return LaidOut(charts, page, columns, low);
  for (int step = 0; step < 30; ++step) {
    const double middle = (low + most) / 2;
    (LaidOut(charts, page, columns, middle).Pages == 1 ? low : most) = middle;
  }
  return LaidOut(charts, page, columns, low);
}

// A chart's picture as a part of the page: its root element placed and sized,
// without its XML declaration.
std::string Placed(const std::string& svg, const Placement& at) {
  const std::size_t open = svg.find("<svg ");
  const std::size_t close = svg.find('>', open);
  std::string tag = svg.substr(open, close - open);
  for (const std::string_view attribute : {" width=\"", " height=\""}) {
    const std::size_t from = tag.find(attribute);
    if (from == std::string::npos) continue;
    const std::size_t end = tag.find('"', from + attribute.size());
    tag.erase(from, end + 1 - from);
  }
  tag += " preserveAspectRatio=\"xMidYMin meet\"" + svg::Attribute("x", svg::Decimal(at.X)) +
         svg::Attribute("y", svg::Decimal(at.Y)) + svg::Attribute("width", svg::Decimal(at.Width)) +
         svg::Attribute("height", svg::Decimal(at.Height));
  return tag + svg.substr(close);
}

// Tenths of a millimetre as an SVG length: "210mm", "215.9mm".
std::string Millimetres(int tenths) {
  const std::string whole = std::to_string(tenths / 10);
  return (tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10)) + "mm";
}

// "chart 2 ('key a minor')": the chart a message is about, numbered from 1.
std::string ChartTyped(std::size_t at, std::string_view text) {
  return "chart " + std::to_string(at + 1) + " (" + QuotedWord(text) + ")";
}

// Each page a picture of its own, of the paper's size; the page rule gives a
// browser the size, which it takes from the style sheet and not the picture.
std::vector<std::string> SheetPages(const Page& page, const std::vector<DrawnChart>& charts,
                                    const SheetLayout& layout) {
  const std::string width = Millimetres(page.Width);
  const std::string height = Millimetres(page.Height);
  std::vector<std::string> pages;
  for (int p = 0; p < layout.Pages; ++p) {
    std::string out = svg::Head(width, height, page.Width, page.Height, "Worksheet") +
                      "<style>@page { size: " + width + " " + height + "; margin: 0 }</style>\n";
    for (std::size_t i = 0; i < charts.size(); ++i) {
      if (layout.Charts[i].Page == p) out += Placed(charts[i].Svg, layout.Charts[i]);
    }
    pages.push_back(out + "</svg>\n");
  }
  return pages;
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
  if (!CheckPicture(r.Picture, false, error)) return Refused("sheet", error);
  State s;
  startUp(s);
  std::vector<DrawnChart> charts;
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
    if (std::any_of(words.begin(), words.end(), [](std::string_view word) {
          return word.starts_with("--pdf") || word.starts_with("--png") ||
                 word.starts_with("--dpi");
        })) {
      return Refused("sheet", ChartTyped(i, r.Charts[i]) +
                                  " asks for a format of its own: the sheet takes --pdf or --png");
    }
    PrintOutcome chart = DrawChart(words, r, s);
    if (chart.Status != 0) {
      std::string why = chart.Err.substr(0, chart.Err.find('\n'));
      why = why.substr(why.find(": ") == std::string::npos ? 0 : why.find(": ") + 2);
      return Refused("sheet", ChartTyped(i, r.Charts[i]) + ": " + why);
    }
    charts.push_back(Measured(TextOf(chart.Out)));
    if (charts.back().Height * ReadableScale * TenthsPerPixel > r.Paper->Height - 2 * Margin) {
      return Refused("sheet", ChartTyped(i, r.Charts[i]) +
                                  " is taller than a page with its smallest text at 6 pt; "
                                  "give it fewer shapes with --limit");
    }
  }
  const SheetLayout layout = Fitted(charts, *r.Paper, r.Columns);
  if (layout.Pages > 1 && r.Picture.Format != PictureFormat::Pdf) {
    return Refused("sheet", "the charts take " + std::to_string(layout.Pages) +
                                " pages with their smallest text at 6 pt; --pdf draws them all, "
                                "or give fewer charts");
  }
  return PictureOutcome("sheet", r.Picture, SheetPages(*r.Paper, charts, layout));
}

}  // namespace korvu
