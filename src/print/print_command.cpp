/*
 * Builds one Chart in either of two ways and prints it as text or SVG: requests that MenusDrawIt
 * accepts go through the program state, the others straight to ChartFromTheory.
 */
#include "print/print_command.h"

#include "drawing/chart.h"
#include "drawing/chart_text.h"
#include "drawing/neck_picture.h"
#include "print/word_lists.h"

namespace korvu {

std::string PrintedChart(const State& startUp, const PrintRequest& r) {
  Chart chart;
  if (MenusDrawIt(r)) {
    // ComposeChart works on a copy, as the start-up state is const.
    State s = startUp;
    ComposeChart(s, r);
    chart = ChartFromState(s, r);
  } else {
    chart = ChartFromTheory(startUp, r);
  }
  return r.Svg ? NeckSvg(chart) : ChartText(chart, r.Indent);
}

PrintOutcome RunPrintCommand(std::span<const std::string_view> args, const StartUpState& startUp) {
  const ParsedPrint parsed = ParsePrintCommand(args);
  if (!parsed.Ok) return Refused("print", parsed.Error);
  if (parsed.Request.Help) return Written(PrintUsage());
  State s;
  startUp(s);
  return Written(PrintedChart(s, parsed.Request));
}

}  // namespace korvu
