// korvu name: every chord of the vocabulary a set of notes or a shape makes,
// the most likely first.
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
std::string NameUsage();

// The options korvu name takes, as --help lists them.
std::vector<OptionText> NameOptionTexts();

CommandOutcome RunNameCommand(std::span<const std::string_view> args, const StartUpState& startUp);

}  // namespace korvu
