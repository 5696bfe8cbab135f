// The options of a command: the table each command lists them in, their
// reader, and the counts they take.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "theory/words.h"

namespace korvu {

// A whole number from `low` to `high`, digits only, at most `digits` of them.
inline constexpr std::size_t CountDigits = 3;
std::optional<int> ParseCount(std::string_view value, int low, int high,
                              std::size_t digits = CountDigits);

// A count option's bounds, and what its message says it counts.
struct CountOption {
  std::string_view Name;
  std::string_view What;  // "a number of shapes"
  int Low;
  int High;
  std::size_t Digits = CountDigits;
};
// ParseCount, or none with the error "NAME takes WHAT from LOW to HIGH, not VALUE".
std::optional<int> TakeCount(const CountOption& option, std::string_view value, std::string& error);

// What an option's value may be, as the completion offers it: anything, a
// count from Low to High, the words given, or a list of the vocabulary.
enum class ValueKind { Any, Count, Words, Notes, Chords, Tunings };
struct OptionValues {
  ValueKind Kind = ValueKind::Any;
  int Low = 0;
  int High = 0;
  std::string_view Words;  // blank-separated: "a4 letter"
};
constexpr OptionValues CountValues(int low, int high) {
  return {ValueKind::Count, low, high, {}};
}
constexpr OptionValues WordValues(std::string_view words) {
  return {ValueKind::Words, 0, 0, words};
}
constexpr OptionValues ListValues(ValueKind kind) {
  return {kind, 0, 0, {}};
}

// An option as --help shows it: the name, the value it takes (empty for
// none) and what it does; and what the completion offers for the value.
struct OptionText {
  std::string_view Name;
  std::string_view Value;
  std::string_view Text;
  OptionValues Values{};
};

// One option of a command and what it does to the request; false with the
// error line set when the value is wrong. A row without Apply is listed but
// read elsewhere (korvu print's --chord, every command's --help).
template <typename Request>
struct CommandOption {
  OptionText Shown;
  bool (*Apply)(Request&, std::string_view value, std::string& error);
};

// An option without a value that sets a flag of the request, reached through
// one member or more: TakeFlag<R, &R::Svg>, TakeFlag<R, &R::Rules, &Rules::Quiz>.
template <typename Request, auto... Members>
bool TakeFlag(Request& request, std::string_view /*value*/, std::string& /*error*/) {
  (request.*....*Members) = true;
  return true;
}

// How a command's options stand among its words: an option is the prefix and
// a name after it (korvu print takes "-x" for an option, the chord commands
// take it for a word, a tab or a negative number); a help word where an
// option may stand ends the reading.
template <typename Request>
struct CommandSyntax {
  std::span<const CommandOption<Request>> Options;
  std::string_view Prefix = "--";
  std::span<const std::string_view> HelpWords = {};
};

enum class OptionsRead { Failed, Words, Help };

// Options anywhere among the words, each at most once, a value as the next
// word or after "="; the other words in `rest`.
template <typename Request>
OptionsRead TakeCommandOptions(const CommandSyntax<Request>& syntax,
                               std::span<const std::string_view> args, Request& request,
                               CommandWords& rest, std::string& error) {
  const std::span<const CommandOption<Request>> options = syntax.Options;
  std::vector<bool> seen(options.size(), false);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (std::find(syntax.HelpWords.begin(), syntax.HelpWords.end(), arg) !=
        syntax.HelpWords.end()) {
      return OptionsRead::Help;
    }
    if (arg.size() <= syntax.Prefix.size() || !arg.starts_with(syntax.Prefix)) {
      rest.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const auto option =
        std::find_if(options.begin(), options.end(),
                     [&](const CommandOption<Request>& o) { return o.Shown.Name == name; });
    if (option == options.end() || option->Apply == nullptr) {
      std::string list;
      for (const CommandOption<Request>& o : options)
        list += (list.empty() ? "" : ", ") + std::string(o.Shown.Name);
      error = "unknown option " + QuotedWord(name) + " (options: " + list + ")";
      return OptionsRead::Failed;
    }
    const auto at = static_cast<std::size_t>(option - options.begin());
    if (seen[at]) {
      error = std::string(name) + " is given twice";
      return OptionsRead::Failed;
    }
    seen[at] = true;
    const bool takesValue = !option->Shown.Value.empty();
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!takesValue) {
        error = std::string(name) + " takes no value";
        return OptionsRead::Failed;
      }
      value = arg.substr(equals + 1);
    } else if (takesValue) {
      if (i + 1 == args.size()) {
        error = std::string(name) + " needs a value";
        return OptionsRead::Failed;
      }
      value = args[++i];
    }
    if (!option->Apply(request, value, error)) return OptionsRead::Failed;
  }
  return OptionsRead::Words;
}

// Help at either word, wherever an option may stand.
inline constexpr std::array<std::string_view, 2> HelpWords = {"--help", "-h"};

// The row of --help in a command's table: listed with the others, read by
// the syntax's help words.
template <typename Request>
constexpr CommandOption<Request> HelpOption() {
  return {{"--help", {}, "this help (also -h)"}, nullptr};
}

// The chord commands' reading: options after "--", help at --help or -h.
template <typename Request>
OptionsRead TakeChordCommandOptions(std::span<const CommandOption<Request>> options,
                                    std::span<const std::string_view> args, Request& request,
                                    CommandWords& rest, std::string& error) {
  return TakeCommandOptions<Request>({options, "--", HelpWords}, args, request, rest, error);
}

// A table's options as --help lists them.
template <typename Request>
std::vector<OptionText> OptionTextsOf(std::span<const CommandOption<Request>> options) {
  std::vector<OptionText> texts;
  texts.reserve(options.size());
  for (const CommandOption<Request>& option : options) texts.push_back(option.Shown);
  return texts;
}

}  // namespace korvu
