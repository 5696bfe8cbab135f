// korvu sheet: several charts of korvu print, shapes and chords laid out on
// one A4 or Letter page as one SVG picture, optionally as a quiz.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "commands/print_command.h"
#include "state/state.h"

namespace korvu {

// The options korvu sheet takes, as --help lists them.
std::vector<OptionText> SheetOptionTexts();

PrintOutcome RunSheetCommand(std::span<const std::string_view> args, const StartUpState& startUp);

}  // namespace korvu
