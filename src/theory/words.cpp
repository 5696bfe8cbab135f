#include "theory/words.h"

#include "platform/letter_case.h"

namespace korvu {

std::string LowerCased(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = platform::LowerCase(c);
  return out;
}

std::string Trimmed(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string QuotedWord(std::string_view text) {
  constexpr std::string_view Hex = "0123456789abcdef";
  std::string out = "'";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= ' ' && byte <= '~') {
      out += c;
    } else {
      out += "\\x";
      out += Hex[byte / 16];
      out += Hex[byte % 16];
    }
  }
  return out + "'";
}

}  // namespace korvu
