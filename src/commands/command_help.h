// A command's help made from its table: the usage and what the command does,
// its options as its table lists them, its examples and how it ends, every
// line within the terminal's 80 columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/options.h"

namespace korvu {

// What a command's help says beside its options.
struct CommandHelp {
  std::string_view Head;  // the usage line and what the command does
  std::vector<OptionText> (*Options)();
  std::string_view NoneFound;  // what status 1 means; empty when it is never given
  std::string_view Tail;       // the examples
};

std::string UsageOf(const CommandHelp& help);

// The pieces a help is made of, for one that lists more than its options.
// "  --frets N         the last fret...": a word and its text, the text in its
// column, what does not fit going on under it.
std::string HelpLine(std::string_view word, std::string_view text);
// "--frets N": an option and the value it takes.
std::string OptionHead(const OptionText& option);
std::string OptionLines(const std::vector<OptionText>& options);
std::string ExitStatusLines(std::string_view noneFound);

}  // namespace korvu
