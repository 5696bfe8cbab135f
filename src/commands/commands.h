// The commands of the command line: the word that names each, and the
// function that answers it.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "commands/chords_command.h"
#include "commands/command_outcome.h"
#include "commands/name_command.h"
#include "commands/print_command.h"
#include "commands/shapes_command.h"
#include "commands/sheet_command.h"

namespace korvu {

// The words after the command's own; startUp fills a state with the values
// start-up leaves, the settings file's, and is called only once the words
// are right.
using CommandRunner = CommandOutcome (*)(std::span<const std::string_view> args,
                                         const StartUpState& startUp);

struct Command {
  std::string_view Word;
  CommandRunner Run;
};

// The commands that write a chart, a list or a picture without a terminal.
inline constexpr std::array Commands = {
    Command{"print", RunPrintCommand}, Command{"shapes", RunShapesCommand},
    Command{"name", RunNameCommand},   Command{"chords", RunChordsCommand},
    Command{"sheet", RunSheetCommand},
};

// The command a word names; null for none.
constexpr const Command* CommandOf(std::string_view word) {
  for (const Command& command : Commands) {
    if (command.Word == word) return &command;
  }
  return nullptr;
}

}  // namespace korvu
