// korvu chords: the triads and seventh chords of a key, with their numerals,
// symbols and notes spelled by the key, as text or as chord boxes.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "commands/command_outcome.h"
#include "commands/print_command.h"
#include "state/state.h"

namespace korvu {

// Its help: what it does, its options, what it reads and writes, how it ends.
std::string ChordsUsage();

// The options korvu chords takes, as --help lists them.
std::vector<OptionText> ChordsOptionTexts();

CommandOutcome RunChordsCommand(std::span<const std::string_view> args,
                                const StartUpState& startUp);
// The same, the boxes of a picture in a picture no wider than `maxWidth` (0:
// as wide as its row), as a sheet's chart.
CommandOutcome ChordsPicture(std::span<const std::string_view> args, const StartUpState& startUp,
                             int maxWidth);

}  // namespace korvu
