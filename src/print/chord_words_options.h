// The template of TakeCommandOptions, included by chord_words.h.
#pragma once

#include <algorithm>
#include <vector>

namespace korvu {

// Goes through args once, applying options as they come and collecting the other words in rest in
// their order. A failure stops at once, and request and rest keep what earlier arguments put
// there, so both are of use only after true.
template <typename Request>
bool TakeCommandOptions(std::span<const CommandOption<Request>> options,
                        std::span<const std::string_view> args, Request& request,
                        CommandWords& rest, std::string& error) {
  std::vector<bool> seen(options.size(), false);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // A negative number or a lone "-" is a word, as are shapes such as "-".
    if (arg.size() < 3 || !arg.starts_with("--")) {
      rest.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    // Without "=", equals is npos and the name is the whole argument.
    const std::string_view name = arg.substr(0, equals);
    const auto option =
        std::find_if(options.begin(), options.end(),
                     [&](const CommandOption<Request>& o) { return o.Name == name; });
    if (option == options.end()) {
      std::string list;
      for (const CommandOption<Request>& o : options)
        list += (list.empty() ? "" : ", ") + std::string(o.Name);
      error = "unknown option " + QuotedWord(name) + " (options: " + list + ")";
      return false;
    }
    const auto at = static_cast<std::size_t>(option - options.begin());
    // The flags follow the order of options, so "--name=value" and "--name value" count as the
    // same option.
    if (seen[at]) {
      error = std::string(name) + " is given twice";
      return false;
    }
    seen[at] = true;
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!option->TakesValue) {
        error = std::string(name) + " takes no value";
        return false;
      }
      value = arg.substr(equals + 1);
    } else if (option->TakesValue) {
      if (i + 1 == args.size()) {
        error = std::string(name) + " needs a value";
        return false;
      }
      // The next argument is taken whatever it looks like, even with leading hyphens, and the
      // increment keeps it from being read again as a word or an option.
      value = args[++i];
    }
    if (!option->Apply(request, value, error)) return false;
  }
  return true;
}

}  // namespace korvu
