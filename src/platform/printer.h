// The printer device: each report goes to the print spooler as one job, or,
// where there is none, into the file "PRN" in the working directory.
#pragma once

#include <spawn.h>

#include <chrono>
#include <string_view>

#include "platform/files.h"

namespace platform {

// How long the spooler may take over one job before it is ended and the job
// goes to "PRN" instead: a stuck spooler never holds the program.
inline constexpr std::chrono::milliseconds SpoolerTimeLimit = std::chrono::seconds(5);

class SpoolerPrinter final : public TextSink {
 public:
  explicit SpoolerPrinter(WorkDir& dir, std::chrono::milliseconds limit = SpoolerTimeLimit)
      : dir_(dir), limit_(limit) {}
  ~SpoolerPrinter() override;
  SpoolerPrinter(const SpoolerPrinter&) = delete;
  SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;

  // Gets the spooler's hand-over ready; no file is made until something is printed.
  void Create(std::string_view name) override;
  void Write(std::string_view bytes) override;
  // One print job of what was written since the last one, however long.
  void Flush() override;
  void Close() override;

 private:
  void Stage();
  bool Spool();
  void AppendToFallback(int from);
  void Release();

  WorkDir& dir_;
  std::chrono::milliseconds limit_;
  OutputBuffer<4096> pending_;
  bool hasJob_ = false;
  // The job is gathered in, and handed over as the spooler's standard input
  // through, a file in memory, so a spooler that stops reading can neither
  // block nor signal us. Without one the job goes to "PRN" as it is written.
  int jobFd_ = -1;
  bool prepared_ = false;
  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
};

}  // namespace platform
