#include "theory/words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korvu {
namespace {

// A chart's or a list's words as a POSIX shell splits the words of a command:
// quotes and backslashes as the shell reads them, nothing expanded.
TEST(CommandWords, SplitAsAShellSplitsWords) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {" \t \n", {}},
      {"key a minor", {"key", "a", "minor"}},
      {"  key\ta \n minor  ", {"key", "a", "minor"}},
      {"key a --tuning \"D A D G B E\"", {"key", "a", "--tuning", "D A D G B E"}},
      {"--tuning 'D A D G B E'", {"--tuning", "D A D G B E"}},
      {"--tuning=\"D A\"' D G'", {"--tuning=D A D G"}},
      {"chord e\\ 7", {"chord", "e 7"}},
      {"it\\'s", {"it's"}},
      {"\"\" ''", {"", ""}},
      {"a\"\"b", {"ab"}},
      // Within double quotes a backslash escapes only $ ` " \ and the line end.
      {"\"a\\\"b\\\\c\\d\\$e\"", {"a\"b\\c\\d$e"}},
      {"'a\\b\"c'", {"a\\b\"c"}},
      {"'a\\'", {"a\\"}},
      {"a\\\nb", {"ab"}},
      {"\"a\\\nb\"", {"ab"}},
      {"a\\", {"a\\"}},
      // Nothing is expanded: no variables, patterns, commands or home.
      {"$HOME * ~ `date` $(date) {a,b}", {"$HOME", "*", "~", "`date`", "$(date)", "{a,b}"}},
      {"\"$HOME *\"", {"$HOME *"}},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<SplitText> words = SplitWords(c.text, error);
    ASSERT_TRUE(words) << c.text << ": " << error;
    EXPECT_EQ(*words, c.words) << c.text;
    EXPECT_EQ(error, "") << c.text;
  }
  struct Open {
    std::string text;
    std::string error;
  };
  const std::vector<Open> open = {
      {"key a --tuning \"D A", "a double quote is left open"},
      {"\"", "a double quote is left open"},
      {"\"a\\\"", "a double quote is left open"},
      {"it's", "a single quote is left open"},
  };
  for (const Open& o : open) {
    std::string error;
    EXPECT_FALSE(SplitWords(o.text, error)) << o.text;
    EXPECT_EQ(error, o.error) << o.text;
  }
}

}  // namespace
}  // namespace korvu
