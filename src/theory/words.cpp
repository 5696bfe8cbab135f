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

}  // namespace korvu
