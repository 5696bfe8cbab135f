// The printer device: each report goes to the print spooler as one job, or,
// where there is none, into the file "PRN" in the working directory.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/files.h"

namespace platform {

class SpoolerPrinter final : public TextSink {
 public:
  explicit SpoolerPrinter(WorkDir& dir) : dir_(dir) {}
  void Create(std::string_view name) override;
  void Write(std::string_view bytes) override;
  void Flush() override;  // hands the report written since the last one on
  void Close() override;

 private:
  WorkDir& dir_;
  std::array<char, 16384> job_{};
  std::size_t used_ = 0;
};

}  // namespace platform
