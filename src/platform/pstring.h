// Fixed-capacity strings with a length and a maximum, positions counted from 1.
// Assigning or appending past the maximum keeps only what fits, so every string
// of the program has a known size and nothing is allocated while it runs.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace platform {

template <int N>
class PString {
  static_assert(N > 0 && N < 256);

 public:
  constexpr PString() = default;
  constexpr PString(std::string_view s) { Assign(s); }  // NOLINT: implicit by design

  static constexpr int Max() { return N; }
  constexpr int Length() const { return length_; }
  constexpr bool Empty() const { return length_ == 0; }

  // Characters past the old length keep what they held, as a length byte would.
  constexpr void SetLength(int n) { length_ = static_cast<unsigned char>(std::clamp(n, 0, N)); }

  // Any position up to the maximum may be addressed; outside it is a program fault.
  constexpr char& operator[](int pos) {
    Check(pos);
    return data_[pos - 1];
  }
  constexpr char operator[](int pos) const {
    Check(pos);
    return data_[pos - 1];
  }

  constexpr std::string_view View() const { return {data_.data(), static_cast<size_t>(length_)}; }
  constexpr operator std::string_view() const { return View(); }  // NOLINT

  constexpr void Assign(std::string_view s) {
    const int n = std::min<int>(static_cast<int>(s.size()), N);
    std::copy_n(s.data(), n, data_.begin());
    length_ = static_cast<unsigned char>(n);
  }
  constexpr PString& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }

  constexpr void Append(std::string_view s) {
    const int n = std::min<int>(static_cast<int>(s.size()), N - length_);
    std::copy_n(s.data(), n, data_.begin() + length_);
    length_ = static_cast<unsigned char>(length_ + n);
  }
  constexpr void Append(char c) { Append(std::string_view(&c, 1)); }

  // Inserts before position pos (1 to Length()+1); what is pushed past the maximum is lost.
  constexpr void Insert(std::string_view s, int pos) {
    if (pos < 1 || pos > length_ + 1) return;
    std::array<char, N> tail{};
    const int tailLength = length_ - (pos - 1);
    std::copy_n(data_.begin() + (pos - 1), tailLength, tail.begin());
    length_ = static_cast<unsigned char>(pos - 1);
    Append(s);
    Append(std::string_view(tail.data(), static_cast<size_t>(tailLength)));
  }

  // Removes up to count characters from position pos; positions outside the text remove nothing.
  constexpr void Delete(int pos, int count) {
    if (pos < 1 || pos > length_ || count <= 0) return;
    const int n = std::min(count, length_ - pos + 1);
    std::copy(data_.begin() + (pos - 1 + n), data_.begin() + length_, data_.begin() + (pos - 1));
    length_ = static_cast<unsigned char>(length_ - n);
  }

  // Position of the first occurrence of s, or 0 when there is none (or s is empty).
  constexpr int Pos(std::string_view s) const {
    if (s.empty()) return 0;
    const size_t at = View().find(s);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
  }

  // The count characters from position pos, cut at the end of the text.
  constexpr std::string_view Copy(int pos, int count) const {
    if (pos < 1 || pos > length_ || count <= 0) return {};
    return View().substr(static_cast<size_t>(pos - 1), static_cast<size_t>(count));
  }

  friend constexpr bool operator==(const PString& a, std::string_view b) { return a.View() == b; }

 private:
  static constexpr void Check(int pos) {
    if (pos < 1 || pos > N) std::abort();
  }

  std::array<char, N> data_{};
  unsigned char length_ = 0;
};

}  // namespace platform
