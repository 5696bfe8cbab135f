// A command of the command line run in-process over a scratch directory, the
// settings file read from there as the program reads the working directory's,
// and ended as the program ends it: its status, and what it writes on
// standard output and standard error, kept in memory. The tests of the
// commands and the fuzzers of their command lines run them so.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/commands.h"
#include "platform/text_sink.h"
#include "support/scratch_dir.h"

namespace korvu::test {

struct CommandRun {
  int Status = 0;
  std::string Out;
  std::string Err;
};

// Standard output in memory.
class TextBuffer final : public platform::TextSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  void EndReport() override {}

  std::string text;
};

// The outcome's output written out, as main writes it.
inline CommandRun Ran(const CommandOutcome& outcome) {
  CommandRun run{outcome.Status, {}, outcome.Err};
  if (outcome.Out) {
    TextBuffer out;
    outcome.Out(out);
    run.Out = std::move(out.text);
  }
  return run;
}

CommandRun RunCommandIn(const ScratchDir& dir, CommandRunner run,
                        std::span<const std::string_view> args);
CommandRun RunCommandIn(const ScratchDir& dir, CommandRunner run,
                        const std::vector<std::string>& args);

}  // namespace korvu::test
