/*
 * Runs a command, handing it a function that loads the start-up state when called.
 */
#include "app/run_command.h"

#include "app/main_menu.h"

namespace korvu {

CommandOutcome RunCommand(CommandRunner run, std::span<const std::string_view> args,
                          platform::WorkDir& dir) {
  return run(args, [&dir](State& s) { SetStartUpValues(s, dir); });
}

}  // namespace korvu
