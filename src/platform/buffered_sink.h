// Bytes gathered in memory and handed on a block at a time, so that a report
// written a few characters at a call costs the system a few writes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/text_sink.h"

namespace platform {

// Base is the sink the device is seen as: a TextSink, or the Printer.
template <class Base>
class BufferedSink : public Base {
 public:
  void Write(std::string_view bytes) final {
    while (!bytes.empty()) {
      if (used_ == buffer_.size()) HandOnPending();
      const std::size_t n = std::min(bytes.size(), buffer_.size() - used_);
      bytes.copy(buffer_.data() + used_, n);
      used_ += n;
      bytes.remove_prefix(n);
    }
  }

 protected:
  // Hands what is gathered to HandOn, when there is anything; a HandOn that
  // fails keeps it.
  void HandOnPending() {
    if (used_ == 0) return;
    HandOn(std::string_view(buffer_.data(), used_));
    used_ = 0;
  }
  void DropPending() { used_ = 0; }
  std::string_view Pending() const { return {buffer_.data(), used_}; }

 private:
  // One block of bytes, never empty, to the device.
  virtual void HandOn(std::string_view block) = 0;

  std::array<char, 4096> buffer_{};
  std::size_t used_ = 0;
};

}  // namespace platform
