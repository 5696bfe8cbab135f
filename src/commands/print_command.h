// korvu print: one chart on standard output, as the lines of the disk report
// or as a picture of the neck (SVG, PDF or PNG), from the command line and the
// settings file.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_outcome.h"
#include "commands/midi_options.h"
#include "commands/neck_options.h"
#include "commands/options.h"
#include "commands/picture_options.h"
#include "drawing/chart_request.h"
#include "fretboard/report_layout.h"
#include "state/state.h"

namespace korvu {

struct ParsedPrint {
  bool Ok = false;
  PrintRequest Request;
  std::string Error;  // when not Ok: one line, without the command's name and the line end
  bool Help = false;  // --help or -h: the words after it are not read
  MidiWords Midi;
  std::vector<int> TuningPitches;  // a named tuning's, C4 = 60; empty for names alone
  PictureWords Picture;
};

// The arguments after "print": its words turned into a request, without any
// program state.
ParsedPrint ParsePrintCommand(std::span<const std::string_view> args);

// Its help: the views, the options, the types and tunings, how it ends.
std::string PrintUsage();

// The options korvu print takes, as --help lists them.
std::vector<OptionText> PrintOptionTexts();

// The views' words: key, chord, notes, formula.
std::span<const std::string_view> PrintViewWords();

// The chart of the request over the values start-up leaves, as the request
// wants it on standard output: the text with line feeds and the indent, or
// the SVG picture.
std::string PrintedChart(const State& startUp, const PrintRequest& request);

// The whole command: the words first, then the chart over the values `startUp`
// leaves, which is where the program reads its settings file (read, never
// written; a failed read throws platform::RunTimeError). A wrong command line
// or a call for help never reaches `startUp`.
CommandOutcome RunPrintCommand(std::span<const std::string_view> args, const StartUpState& startUp);

}  // namespace korvu
