// The printer device: each report goes to the print spooler as one job, or,
// where there is none, into the file "PRN" in the working directory. A "PRN"
// that cannot take the report, or that is the settings file under another
// name, is refused, never the end of the run.
#pragma once

#include <spawn.h>

#include <chrono>
#include <string_view>

#include "platform/buffered_sink.h"
#include "platform/files.h"
#include "platform/text_sink.h"

namespace platform {

// How long the spooler may take over one job before it is ended and the job
// goes to "PRN" instead: a stuck spooler never holds the program.
inline constexpr std::chrono::milliseconds SpoolerTimeLimit = std::chrono::seconds(5);

class SpoolerPrinter final : public BufferedSink<Printer> {
 public:
  explicit SpoolerPrinter(WorkDir& dir, std::chrono::milliseconds limit = SpoolerTimeLimit)
      : dir_(dir), limit_(limit) {}
  ~SpoolerPrinter() override;
  SpoolerPrinter(const SpoolerPrinter&) = delete;
  SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;

  // Gets the spooler's hand-over ready.
  void Prepare(std::string_view settingsFile) override;
  // One print job of what was written since the last one, however long.
  void EndReport() override;
  PrintOutcome LastReport() const override { return outcome_; }
  void Close() override;

 private:
  // To the job, or to "PRN" when there is no hand-over.
  void HandOn(std::string_view block) override;
  bool Spool();
  void AppendToFallback(int from);
  void Release();

  WorkDir& dir_;
  std::chrono::milliseconds limit_;
  PathName settingsFile_{};
  bool hasJob_ = false;
  PrintOutcome outcome_{};
  // The job is gathered in, and handed over as the spooler's standard input
  // through, a file in memory, so a spooler that stops reading can neither
  // block nor signal us. Without one the job goes to "PRN" as it is written.
  int jobFd_ = -1;
  bool prepared_ = false;
  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
};

}  // namespace platform
