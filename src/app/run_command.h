// A command of the command line over a directory: its settings file read as
// start-up reads it, only once the command's words are right.
#pragma once

#include <span>
#include <string_view>

#include "commands/commands.h"
#include "platform/files.h"

namespace korvu {

CommandOutcome RunCommand(CommandRunner run, std::span<const std::string_view> args,
                          platform::WorkDir& dir);

}  // namespace korvu
