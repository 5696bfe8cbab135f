// korvu print: one chart on standard output, as the lines of the disk report
// or as an SVG picture of the neck, from the command line and the settings file.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "print/command_words.h"
#include "print/print_request.h"
#include "state/state.h"

namespace korvu {

// The chart of the request over the values start-up leaves, as the request
// wants it on standard output: the text with line feeds and the indent, or
// the SVG picture.
std::string PrintedChart(const State& startUp, const PrintRequest& request);

// The whole command: the words first, then the chart over the values `startUp`
// leaves, which is where the program reads its settings file (read, never
// written; a failed read throws platform::RunTimeError). A wrong command line
// or a call for help never reaches `startUp`.
PrintOutcome RunPrintCommand(std::span<const std::string_view> args, const StartUpState& startUp);

}  // namespace korvu
