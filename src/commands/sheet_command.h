// korvu sheet: several charts of korvu print, shapes and chords laid out on
// one A4 or Letter page as one SVG picture, optionally as a quiz.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "commands/command_outcome.h"
#include "commands/print_command.h"
#include "state/state.h"

namespace korvu {

// The most charts a sheet holds, and in how many columns at most.
inline constexpr int MaxCharts = 24;
inline constexpr int MaxColumns = 4;
inline constexpr int DefaultColumns = 2;
// The shapes a sheet's chart draws unless its own --limit says.
inline constexpr int SheetBoxes = 12;

// Its help: what it does, its options, what it reads and writes, how it ends.
std::string SheetUsage();

// The options korvu sheet takes, as --help lists them.
std::vector<OptionText> SheetOptionTexts();

CommandOutcome RunSheetCommand(std::span<const std::string_view> args, const StartUpState& startUp);

}  // namespace korvu
