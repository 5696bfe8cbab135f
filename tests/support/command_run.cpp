/*
 * Runs a command with the scratch directory as its working directory and keeps what it returns and
 * prints; the string overload only makes views and hands them to the span one.
 */
#include "support/command_run.h"

#include "app/run_command.h"
#include "platform/files.h"

namespace korvu::test {

CommandRun RunCommandIn(const ScratchDir& dir, CommandRunner run,
                        std::span<const std::string_view> args) {
  platform::WorkDir workDir(dir.Fd());
  return Ran(RunCommand(run, args, workDir));
}

CommandRun RunCommandIn(const ScratchDir& dir, CommandRunner run,
                        const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  return RunCommandIn(dir, run, views);
}

}  // namespace korvu::test
