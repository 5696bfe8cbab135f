// A command of the command line run in-process over a scratch directory: the
// settings file read from there, as the program reads the working directory's.
// The tests of the commands and the fuzzers of their command lines run them so.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/command_words.h"
#include "support/scratch_dir.h"

namespace korvu::test {

using CommandRunner = PrintOutcome (*)(std::span<const std::string_view>, const StartUpState&);

PrintOutcome RunCommandIn(const ScratchDir& dir, CommandRunner run,
                          std::span<const std::string_view> args);
PrintOutcome RunCommandIn(const ScratchDir& dir, CommandRunner run,
                          const std::vector<std::string>& args);

}  // namespace korvu::test
