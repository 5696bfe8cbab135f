// The words of a command line and the few ways the program writes text: one
// split, one join, one lower case, one trim, and a word quoted for a message.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

using CommandWords = std::vector<std::string_view>;

// `key a --tuning "D A D G B E"` -> key, a, --tuning, D A D G B E; `it\'s ''`
// -> it's and an empty word: the words of one argument as a POSIX shell reads
// a command's words, apart at blanks, with its quotes and backslashes, and
// nothing expanded (no variables, patterns or commands). None, with the error
// "a double quote is left open", for a quote never closed.
using SplitText = std::vector<std::string>;
std::optional<SplitText> SplitWords(std::string_view text, std::string& error);
// The split words as the readers of words take them.
CommandWords WordViews(const SplitText& words);
// {"c e", "g"} -> c, e, g: the words of every argument, each split as
// SplitWords splits it, so that a list may be one argument or several; none,
// with the error "'c e \"g': a double quote is left open", for a quote left open.
std::optional<SplitText> SplitEach(std::span<const std::string_view> args, std::string& error);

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

// "Bø" -> "B\xc3\xb8": what was typed, for a message in plain text,
// every byte outside printable ASCII written as \xNN.
std::string PlainText(std::string_view text);

// "\x1b[2J" -> "'\x1b[2J'": what was typed, quoted for a message, a byte a
// terminal could act on written as \xNN.
std::string QuotedWord(std::string_view text);

// 12 -> "twelve": a small number as a text says it.
inline constexpr std::array<std::string_view, 13> NumberWords = {
    "none",  "one",   "two",  "three", "four",   "five",  "six",
    "seven", "eight", "nine", "ten",   "eleven", "twelve"};
struct InWords {
  int Number;  // 0 to 12
};

// A text put together at compile time from literals, numbers and numbers in
// words, so that a help that names a bound is made from the constant the
// command checks: Composed("N blanks (", 0, " to ", MaxIndent, ")") is
// "N blanks (0 to 24)", Composed("up to ", InWords{MaxFreeNotes}) "up to twelve".
template <std::size_t N>
struct ComposedText {
  std::array<char, N> Chars{};
  std::size_t Size = 0;
  constexpr std::string_view View() const { return {Chars.data(), Size}; }
  constexpr void Add(std::string_view text) {
    for (const char c : text) Chars[Size++] = c;
  }
  constexpr void Add(int n) {
    if (n < 0) {
      Chars[Size++] = '-';
      n = -n;
    }
    std::array<char, 10> digits{};
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0);
    while (count > 0) Chars[Size++] = digits[--count];
  }
  constexpr void Add(InWords n) { Add(NumberWords[static_cast<std::size_t>(n.Number)]); }
};

// The room a part takes: a literal its characters, a number a sign and ten digits.
template <typename Part>
inline constexpr std::size_t ComposedRoom = 11;
template <std::size_t N>
inline constexpr std::size_t ComposedRoom<char[N]> = N - 1;
template <>
inline constexpr std::size_t ComposedRoom<InWords> = 6;  // "eleven", "twelve"

template <typename... Parts>
constexpr auto Composed(const Parts&... parts) {
  ComposedText<(ComposedRoom<Parts> + ... + 0)> text;
  (text.Add(parts), ...);
  return text;
}

}  // namespace korvu
