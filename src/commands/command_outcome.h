// What a command ends with: its status, what it writes on standard output
// and what on standard error.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_sink.h"
#include "state/state.h"

namespace korvu {

// What a command writes on standard output, run once the command knows it
// succeeds: it writes the text as it makes it, so that a long answer takes
// no more memory than a short one.
using CommandOutput = std::function<void(platform::TextSink& out)>;

struct CommandOutcome {
  int Status = 0;
  CommandOutput Out;  // for standard output: none unless Status is 0
  std::string Err;    // for standard error
};

// Fills a state with the values start-up leaves, the settings file's.
using StartUpState = std::function<void(State&)>;

// Status 0 and the text for standard output, made already.
CommandOutcome Written(std::string out);
// Status 0 and what writes standard output.
CommandOutcome Streamed(CommandOutput out);
// Status 2, a wrong command line: one line on standard error naming the
// command ("korvu shapes: ..."), nothing on standard output.
CommandOutcome Refused(std::string_view command, std::string_view why);
// Status 1: the command line was right, but there is nothing to show.
CommandOutcome NoneFound(std::string_view command, std::string_view why);

// Rows made already, written as a column table (WriteColumnTable).
CommandOutput ColumnTable(std::vector<std::vector<std::string>> rows);

}  // namespace korvu
