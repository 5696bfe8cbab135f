// Bytes in memory as the settings reader's source.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/text_sink.h"

namespace korvu::test {

class BytesSource final : public platform::ByteSource {
 public:
  explicit BytesSource(std::string_view bytes) : bytes_(bytes) {}
  int Get() override {
    if (next_ == bytes_.size()) return -1;
    return static_cast<unsigned char>(bytes_[next_++]);
  }

 private:
  std::string_view bytes_;
  std::size_t next_ = 0;
};

}  // namespace korvu::test
