/*
 * Parses bounded whole numbers and words the error for those refused.
 */
#include "commands/options.h"

namespace korvu {

std::optional<int> ParseCount(std::string_view value, int low, int high, std::size_t digits) {
  // These tests keep std::stoi from throwing on empty or non-numeric text, and on overflow while
  // `digits` is at most 9. Signs are refused; 007 passes as 7 where three digits are allowed.
  if (value.empty() || value.size() > digits ||
      value.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const int n = std::stoi(std::string(value));
  if (n < low || n > high) return std::nullopt;
  return n;
}

std::optional<int> TakeCount(const CountOption& option, std::string_view value,
                             std::string& error) {
  const std::optional<int> n = ParseCount(value, option.Low, option.High, option.Digits);
  if (!n) {
    error = std::string(option.Name) + " takes " + std::string(option.What) + " from " +
            std::to_string(option.Low) + " to " + std::to_string(option.High) + ", not " +
            QuotedWord(value);
  }
  return n;
}

}  // namespace korvu
