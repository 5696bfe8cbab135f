// The printer device: each report goes to the print spooler as one job, or,
// where there is none, into the file "PRN" in the working directory.
#pragma once

#include <spawn.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/files.h"

namespace platform {

class SpoolerPrinter final : public TextSink {
 public:
  explicit SpoolerPrinter(WorkDir& dir) : dir_(dir) {}
  ~SpoolerPrinter() override;
  SpoolerPrinter(const SpoolerPrinter&) = delete;
  SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;

  // Gets the spooler's hand-over ready; no file is made until something is printed.
  void Create(std::string_view name) override;
  void Write(std::string_view bytes) override;
  // One print job of what was written since the last one.
  void Flush() override;
  void Close() override;

 private:
  bool Spool();
  bool StageJob();
  void AppendToFallback();
  void Release();

  WorkDir& dir_;
  OutputBuffer<16384> job_;
  // The job is handed over as the spooler's standard input through a file in
  // memory, so a spooler that stops reading can neither block nor signal us.
  int jobFd_ = -1;
  bool prepared_ = false;
  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
};

}  // namespace platform
