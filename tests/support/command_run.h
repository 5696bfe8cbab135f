// A command of the command line as the program ends it: its status, and what
// it writes on standard output and standard error, kept in memory.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/text_sink.h"
#include "print/command_words.h"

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
inline CommandRun Ran(const PrintOutcome& outcome) {
  CommandRun run{outcome.Status, {}, outcome.Err};
  if (outcome.Out) {
    TextBuffer out;
    outcome.Out(out);
    run.Out = std::move(out.text);
  }
  return run;
}

}  // namespace korvu::test
