// Letter case as the PC keyboard and its character set have it: only "a" to
// "z" and "A" to "Z" have another case; the accented letters above 127 do not.
#pragma once

namespace platform {

constexpr char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace platform
