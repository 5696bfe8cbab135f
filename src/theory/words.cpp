/*
 * Splits typed text into words by shell quoting rules and prepares text for messages. SplitWords
 * walks the text with a single index, which quotes and backslashes move past what they consume;
 * SplitEach runs it on one argument after another and puts the argument at fault before the error.
 * QuotedWord goes through PlainText, so bytes outside printable ASCII reach a message as hex
 * escapes.
 */
#include "theory/words.h"

#include "platform/letter_case.h"

namespace korvu {

namespace {

constexpr std::string_view Blanks = " \t\n";
// What a backslash keeps its meaning before within double quotes.
constexpr std::string_view QuotedEscapes = "$`\"\\\n";

}  // namespace

std::optional<SplitText> SplitWords(std::string_view text, std::string& error) {
  SplitText words;
  std::string word;
  bool inWord = false;  // a quote alone makes a word, an empty one
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (Blanks.find(c) != std::string_view::npos) {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has no specified value, so this makes it empty for the next word.
      word.clear();
      inWord = false;
    } else if (c == '\\' && i + 1 < text.size()) {
      // A backslash keeps the next character as it is; before a line end it
      // joins the lines. A last one stands for itself, as shells leave it.
      if (text[++i] != '\n') {
        word += text[i];
        inWord = true;
      }
    } else if (c == '\'') {
      // A backslash is plain text within single quotes, so the next quote closes them.
      const std::size_t close = text.find('\'', i + 1);
      if (close == std::string_view::npos) {
        error = "a single quote is left open";
        return std::nullopt;
      }
      word += text.substr(i + 1, close - i - 1);
      i = close;
      inWord = true;
    } else if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size() &&
            QuotedEscapes.find(text[i + 1]) != std::string_view::npos) {
          // The increment drops the backslash, and an escaped line end goes with it. Before other
          // characters, as in "a\b", the backslash stays.
          if (text[++i] == '\n') continue;
        }
        word += text[i];
      }
      // The loop stops at the closing quote or at the end of the text; the size means no quote was
      // found.
      if (i == text.size()) {
        error = "a double quote is left open";
        return std::nullopt;
      }
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

CommandWords WordViews(const SplitText& words) {
  return {words.begin(), words.end()};
}

std::optional<SplitText> SplitEach(std::span<const std::string_view> args, std::string& error) {
  SplitText words;
  for (const std::string_view arg : args) {
    std::optional<SplitText> split = SplitWords(arg, error);
    if (!split) {
      error.insert(0, QuotedWord(arg) + ": ");
      return std::nullopt;
    }
    words.insert(words.end(), split->begin(), split->end());
  }
  return words;
}

std::string LowerCased(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = platform::LowerCase(c);
  return out;
}

std::string Trimmed(std::string_view text) {
  // For blanks alone the search gives npos, and npos + 1 wraps to 0: the result is empty.
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string PlainText(std::string_view text) {
  constexpr std::string_view Hex = "0123456789abcdef";
  std::string out;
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
  return out;
}

std::string QuotedWord(std::string_view text) {
  return "'" + PlainText(text) + "'";
}

}  // namespace korvu
