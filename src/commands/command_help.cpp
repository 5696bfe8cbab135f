#include "commands/command_help.h"

#include <array>

#include "drawing/column_table.h"

namespace korvu {

namespace {

// What every command's help ends with: what it writes and how it ends. The
// status of "nothing found" is only for the commands that can find nothing.
struct ExitStatus {
  std::string_view Status;
  std::string_view Text;
};
constexpr std::array<ExitStatus, 4> ExitStatuses = {{
    {"0", "the answer, or this help, on standard output"},
    {"2",
     "a wrong command line: one line on standard error naming what is wrong, "
     "nothing on standard output"},
    {"1-255",
     "a run-time error, KORVU.DAT unreadable, memory short or standard output not "
     "written (a full disk, a closed descriptor, a reader gone while SIGPIPE is "
     "ignored): the system's error number, one line on standard error"},
    {"141",
     "standard output's reader gone, SIGPIPE at its default: the command ends "
     "there with no message, as any filter does"},
}};

constexpr std::size_t HelpColumns = 80;
constexpr std::size_t HelpTextColumn = 20;  // where the text after a word or option starts

// A line of the help within the terminal's width: what does not fit goes on
// at a blank to the next lines, under the text's column.
std::string Fitted(std::string line) {
  std::string out;
  while (Columns(line) > HelpColumns) {
    std::size_t cut = std::string::npos;
    for (std::size_t at = line.find(' ', HelpTextColumn);
         at != std::string::npos && Columns(line.substr(0, at)) <= HelpColumns;
         at = line.find(' ', at + 1)) {
      cut = at;
    }
    if (cut == std::string::npos) break;  // a word wider than the line stands as it is
    out += line.substr(0, cut) + "\n";
    line = std::string(HelpTextColumn, ' ') + line.substr(cut + 1);
  }
  return out + line + "\n";
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text + " ";
}

}  // namespace

std::string HelpLine(std::string_view word, std::string_view text) {
  return Fitted("  " + Padded(std::string(word), HelpTextColumn - 3) + std::string(text));
}

std::string OptionHead(const OptionText& o) {
  return std::string(o.Name) + (o.Value.empty() ? "" : " " + std::string(o.Value));
}

std::string OptionLines(const std::vector<OptionText>& options) {
  std::string out = "\nOPTIONS:\n";
  for (const OptionText& o : options) {
    out += HelpLine(OptionHead(o), o.Text);
  }
  return out;
}

std::string ExitStatusLines(std::string_view noneFound) {
  std::string out = "\nExit status:\n";
  for (const ExitStatus& e : ExitStatuses) {
    out += HelpLine(e.Status, e.Text);
    if (e.Status == "0" && !noneFound.empty()) {
      out += HelpLine(
          "1", std::string(noneFound) + ": one line on standard error, nothing on standard output");
    }
  }
  return out;
}

std::string UsageOf(const CommandHelp& help) {
  return std::string(help.Head) + OptionLines(help.Options()) + "\n" + std::string(help.Tail) +
         ExitStatusLines(help.NoneFound);
}

}  // namespace korvu
