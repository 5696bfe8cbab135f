/*
 * Builds what a command returns: a success carries a writer and no error text, the other two
 * outcomes an error line and no writer.
 */
#include "commands/command_outcome.h"

#include <utility>

#include "drawing/column_table.h"

namespace korvu {

namespace {

std::string Complaint(std::string_view command, std::string_view why) {
  return "korvu " + std::string(command) + ": " + std::string(why) + "\n";
}

}  // namespace

CommandOutcome Written(std::string out) {
  return Streamed([text = std::move(out)](platform::TextSink& sink) { sink.Write(text); });
}

CommandOutcome Streamed(CommandOutput out) {
  return {0, std::move(out), {}};
}

CommandOutcome Refused(std::string_view command, std::string_view why) {
  return {2, {}, Complaint(command, why)};
}

CommandOutcome NoneFound(std::string_view command, std::string_view why) {
  return {1, {}, Complaint(command, why)};
}

CommandOutput ColumnTable(std::vector<std::vector<std::string>> rows) {
  // The closure owns the rows, since it runs after the function that made them has returned; the
  // inner lambda only borrows them during the write.
  return [rows = std::move(rows)](platform::TextSink& out) {
    WriteColumnTable(
        rows.size(), [&rows](std::size_t r, RowCells& cells) { cells = rows[r]; }, out);
  };
}

}  // namespace korvu
