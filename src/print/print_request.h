// The words of korvu print turned into a request, without any program state.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/chart_request.h"
#include "fretboard/report_layout.h"
#include "print/command_words.h"
#include "print/neck_options.h"

namespace korvu {

struct ParsedPrint {
  bool Ok = false;
  PrintRequest Request;
  std::string Error;  // when not Ok: one line, without the command's name and the line end
};

// The arguments after "print".
ParsedPrint ParsePrintCommand(std::span<const std::string_view> args);

// The options korvu print takes, as --help lists them.
std::vector<OptionText> PrintOptionTexts();

// The views' words: key, chord, notes, formula.
std::span<const std::string_view> PrintViewWords();

}  // namespace korvu
