/*
 * Draws several charts, each given as a quoted command line, and lays them out together as SVG or
 * PNG on one page or as a PDF of several. The options go into one request; then each chart's text
 * is split into words, screened, drawn to SVG by the code of the command it names and measured
 * against the page. The finished drawings go together to the layout and then to the output step.
 * The state is loaded once and each chart starts from a copy of it, so no chart changes the next.
 * The first chart that fails ends the run with a refusal.
 */
#include "commands/sheet_command.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "commands/chords_command.h"
#include "commands/command_help.h"
#include "commands/command_outcome.h"
#include "commands/neck_options.h"
#include "commands/options.h"
#include "commands/picture_options.h"
#include "commands/progression_command.h"
#include "commands/shapes_command.h"
#include "drawing/chart.h"
#include "drawing/column_table.h"
#include "drawing/neck_picture.h"
#include "drawing/sheet_layout.h"
#include "drawing/svg.h"
#include "theory/chord_symbols.h"
#include "theory/chord_tones.h"
#include "theory/degrees.h"
#include "theory/tunings.h"

namespace korvu {

namespace {

// The pages --page names.
struct PageWord {
  std::string_view Word;
  const Page* Size;
};
// The words accepted for --page. The option's help, its completion values and the message in
// TakePage spell the same two words out by hand, so a new page has to be added there too.
constexpr std::array<PageWord, 2> Pages = {{{"a4", &A4}, {"letter", &Letter}}};
// What the command line asks for. The defaults here hold for each option not given, and Paper
// points at one of the shared page constants, which the request does not own.
struct SheetRequest {
  const Page* Paper = &A4;
  int Columns = DefaultColumns;
  bool Quiz = false;
  bool LeftHand = false;
  CommandWords Charts;
  PictureWords Picture;
};

// The word must match exactly, and a refused one leaves the page as it was, with the reason in
// error.
bool TakePage(SheetRequest& r, std::string_view value, std::string& error) {
  const auto page = std::find_if(Pages.begin(), Pages.end(),
                                 [value](const PageWord& p) { return p.Word == value; });
  if (page == Pages.end()) {
    error = "--page takes a4 or letter, not " + QuotedWord(value);
    return false;
  }
  r.Paper = page->Size;
  return true;
}
// The upper bound is the constant that the help and the completion also use, so the three agree.
// Columns changes only when a count comes back.
bool TakeColumns(SheetRequest& r, std::string_view value, std::string& error) {
  const std::optional<int> n = TakeCount({"--columns", "a number", 1, MaxColumns}, value, error);
  if (!n) return false;
  r.Columns = *n;
  return true;
}
// The line of --help that names a bound, made from it.
constexpr auto ColumnsHelp =
    Composed("at most N charts in a row, 1 to ", MaxColumns, " (", DefaultColumns, " by default)");

// Ties an option shared by the picture commands to this request's Picture field, so that --pdf,
// --png and --dpi all end up in one PictureWords.
template <PictureOption Option>
constexpr CommandOption<SheetRequest> Picture(std::string_view text) {
  return PictureOptionRow<SheetRequest, &SheetRequest::Picture, Option>(text);
}

// The one table behind parsing, --help and the completion's lists: a row added here reaches all
// three. The array's size is written out and has to grow with it.
constexpr std::array<CommandOption<SheetRequest>, 8> SheetOptions = {{
    {{"--page", "SIZE", "the page: a4 or letter (a4 by default)", WordValues("a4 letter")},
     TakePage},
    {{"--columns", "N", ColumnsHelp.View(), CountValues(1, MaxColumns)}, TakeColumns},
    {{"--quiz", {}, "every circle empty but the root's, for a student to fill in"},
     TakeFlag<SheetRequest, &SheetRequest::Quiz>},
    {{"--left-hand", {}, "every chart mirrored for a left hand, the lowest string on the right"},
     TakeFlag<SheetRequest, &SheetRequest::LeftHand>},
    Picture<PictureOption::Pdf>("a PDF document: as many pages as the charts fill"),
    Picture<PictureOption::Png>("the page as a PNG image"),
    Picture<PictureOption::Dpi>(DpiHelp.View()),
    HelpOption<SheetRequest>(),
}};

// A chart of korvu print, every circle but the tonic's emptied for a quiz.
CommandOutcome PrintChart(const CommandWords& words, const State& s, bool quiz) {
  const ParsedPrint parsed = ParsePrintCommand(words);
  if (!parsed.Ok) return Refused("print", parsed.Error);
  Chart chart;
  // ComposeChart changes the state it is given, so it works on a copy; ChartFromTheory makes its
  // own.
  if (MenusDrawIt(parsed.Request)) {
    State composed = s;
    ComposeChart(composed, parsed.Request);
    chart = ChartFromState(composed, parsed.Request);
  } else {
    chart = ChartFromTheory(s, parsed.Request);
  }
  // Done on the finished chart, so both ways of drawing get the same quiz. A view without a tonic,
  // such as the chromatic one, has no cell marked Tonic and so loses all its labels.
  for (std::vector<ChartCell>& row : chart.Rows) {
    for (ChartCell& cell : row) {
      if (quiz && !cell.Tonic) cell.Hollow = cell.Blank = true;
    }
  }
  return Written(NeckSvg(chart));
}

// One chart, its words as a shell splits them, as its own command draws it,
// as SVG.
CommandOutcome DrawChart(const CommandWords& chart, const SheetRequest& r, const State& s) {
  // The edits go to a copy because chart[0] is still needed below to tell which command was named,
  // after that word has been erased here.
  CommandWords words = chart;
  const auto given = [&words](std::string_view option) {
    return std::find(words.begin(), words.end(), option) != words.end();
  };
  // The words must not be empty; RunSheetCommand sees to that. A chart that names no command is
  // one of print: "key a minor" keeps all its words, while "print key a minor" loses the first,
  // and both go on as "key a minor --svg".
  const bool own = words[0] == "shapes" || words[0] == "chords" || words[0] == "progression";
  if (own || words[0] == "print") words.erase(words.begin());
  if (!given("--svg")) words.push_back("--svg");
  if (r.LeftHand && !given("--left-hand")) words.push_back("--left-hand");
  // The parser of print gets no --quiz word: PrintChart takes the quiz as an argument and empties
  // the circles itself. The other commands are given the option instead.
  if (!own) return PrintChart(words, s, r.Quiz);
  if (r.Quiz && !given("--quiz")) words.push_back("--quiz");
  // Stands in for the usual start-up, so the command draws from the state already loaded.
  const auto startUp = [&s](State& into) { into = s; };
  const int width = WidestOnPage(*r.Paper);
  if (chart[0] == "shapes") return ShapesPicture(words, startUp, SheetBoxes, width);
  // Only three names set own, so what is neither shapes nor chords here is a progression.
  return chart[0] == "chords" ? ChordsPicture(words, startUp, width)
                              : RunProgressionCommand(words, startUp);
}

// A chart's own --pdf, --png or --dpi, which only the sheet takes.
bool AsksForAFormat(std::string_view word) {
  // Tests the beginning of the word, so that a value joined to the option, as in --dpi=300, is
  // caught as well.
  return word.starts_with("--pdf") || word.starts_with("--png") || word.starts_with("--dpi");
}

// "chart 2 ('key a minor')": the chart a message is about, numbered from 1.
std::string ChartTyped(std::size_t at, std::string_view text) {
  return "chart " + std::to_string(at + 1) + " (" + QuotedWord(text) + ")";
}

// The limits are composed in from the constants that the code uses, so the help cannot fall behind
// when one changes.
constexpr auto SheetHead = Composed(
    "Usage: korvu sheet CHART... [OPTIONS]\n"
    "Charts on a page at one scale, as large as the page holds them with the\n"
    "smallest text at ",
    LeastPoints,
    " points or more: one SVG picture, or with --pdf a document of\n"
    "as many pages as they fill. Each CHART, one quoted argument, is a command\n"
    "line of korvu print (with or without the word print), korvu shapes, korvu\n"
    "chords or korvu progression, drawn as its picture; at most ",
    MaxCharts,
    ".\n"
    "Its words are split as a shell splits words, quotes and backslashes and all,\n"
    "and nothing expanded; a chart of shapes draws ",
    SheetBoxes,
    " unless its own --limit says,\n"
    "in rows as wide as the page.\n"
    "Each chart reads KORVU.DAT as its command does; sheet never writes the file.\n"
    "Charts that take more than one page are refused as SVG or PNG, and a chart\n"
    "taller than a page is refused.\n");

constexpr CommandHelp SheetHelp = {
    SheetHead.View(),
    SheetOptionTexts,
    {},
    "For example:\n"
    "  korvu sheet \"key a minor-pentatonic --from 5 --to 8\" \"chord e 7\" \\\n"
    "    \"shapes am --limit 3\" --quiz --pdf > quiz.pdf\n",
};

}  // namespace

std::vector<OptionText> SheetOptionTexts() {
  return OptionTextsOf<SheetRequest>(SheetOptions);
}

CommandOutcome RunSheetCommand(std::span<const std::string_view> args,
                               const StartUpState& startUp) {
  SheetRequest r;
  std::string error;
  const OptionsRead read =
      TakeChordCommandOptions<SheetRequest>(SheetOptions, args, r, r.Charts, error);
  // Comes before the charts are counted, so that --help works with no chart at all.
  if (read == OptionsRead::Help) return Written(SheetUsage());
  if (read == OptionsRead::Failed) return Refused("sheet", error);
  // Both ends are checked before any state is loaded: no charts and 25 are refused, 24 pass.
  if (r.Charts.empty() || r.Charts.size() > static_cast<std::size_t>(MaxCharts)) {
    return Refused("sheet", "sheet takes 1 to " + std::to_string(MaxCharts) +
                                " charts, each one quoted argument such as \"key a minor\"");
  }
  if (!CheckPicture(r.Picture, false, error)) return Refused("sheet", error);
  State s;
  startUp(s);
  std::vector<std::string> charts;
  for (std::size_t i = 0; i < r.Charts.size(); ++i) {
    const std::optional<SplitText> split = SplitWords(r.Charts[i], error);
    if (!split) return Refused("sheet", ChartTyped(i, r.Charts[i]) + ": " + error);
    const CommandWords words = WordViews(*split);
    // A chart of nothing but blanks has no words, and DrawChart reads the first one without
    // looking. The message gives only the number, as there is no text worth quoting.
    if (words.empty()) return Refused("sheet", "chart " + std::to_string(i + 1) + " is empty");
    // A chart's command would answer with its help, which is no picture.
    if (std::find_first_of(words.begin(), words.end(), HelpWords.begin(), HelpWords.end()) !=
        words.end()) {
      return Refused("sheet", ChartTyped(i, r.Charts[i]) + " asks for help, which is no chart");
    }
    // The layout below takes SVG text, so a chart may not choose another format for itself.
    if (std::any_of(words.begin(), words.end(), AsksForAFormat)) {
      return Refused("sheet", ChartTyped(i, r.Charts[i]) +
                                  " asks for a format of its own: the sheet takes --pdf or --png");
    }
    CommandOutcome chart = DrawChart(words, r, s);
    if (chart.Status != 0) {
      // Keeps the first line of the command's message and drops what stands before its first ": ",
      // since the sheet puts its own heading there. An error of "print: no such view" followed by
      // a second line becomes "no such view"; one without ": " keeps its whole first line.
      std::string why = chart.Err.substr(0, chart.Err.find('\n'));
      why = why.substr(why.find(": ") == std::string::npos ? 0 : why.find(": ") + 2);
      return Refused("sheet", ChartTyped(i, r.Charts[i]) + ": " + why);
    }
    charts.push_back(TextOf(chart.Out));
    // Checked chart by chart, before the layout, so that the refusal can name the chart that is
    // too tall.
    if (!FitsOnPage(*r.Paper, charts.back())) {
      return Refused("sheet", ChartTyped(i, r.Charts[i]) + " is taller than a page with its " +
                                  "smallest text at " + std::to_string(LeastPoints) +
                                  " pt; give it fewer shapes with --limit");
    }
  }
  std::vector<std::string> pages = SheetPages(*r.Paper, r.Columns, charts);
  // Only the number of pages after layout tells whether SVG or PNG will do, so this cannot be
  // checked along with the options.
  if (pages.size() > 1 && r.Picture.Format != PictureFormat::Pdf) {
    return Refused("sheet", "the charts take " + std::to_string(pages.size()) +
                                " pages with their smallest text at " +
                                std::to_string(LeastPoints) +
                                " pt; --pdf draws them all, or give fewer charts");
  }
  return PictureOutcome("sheet", r.Picture, std::move(pages));
}

std::string SheetUsage() {
  return UsageOf(SheetHelp);
}

}  // namespace korvu
