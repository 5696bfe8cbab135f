// The words of a command line and the few ways the program writes text: one
// split, one join, one lower case, one trim, and a word quoted for a message.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

// {"Minor", "(Harmonic)"} -> "Minor (Harmonic)": the words one blank apart, or
// `between` apart.
template <typename Words>
std::string JoinedWords(const Words& words, std::string_view between = " ") {
  std::string out;
  for (const auto& word : words) {
    if (!out.empty()) out += between;
    out += word;
  }
  return out;
}

// "Key" -> "key": "A" to "Z" in lower case, every other byte as it is.
std::string LowerCased(std::string_view text);

// "C " -> "C": the blanks at the end gone.
std::string Trimmed(std::string_view text);

// "\x1b[2J" -> "'\x1b[2J'": what was typed, quoted for a message, a byte a
// terminal could act on written as \xNN.
std::string QuotedWord(std::string_view text);

}  // namespace korvu
